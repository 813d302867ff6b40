/*
 * Keeps a value within limits and shows it by moving anchors or filling an image. A finger's place
 * becomes a share of the track in FollowFinger, which the derived class's Follow turns into a
 * value for SetValue. Both setters pass through Limited and then ShowValue, and only SetValue
 * tells listeners.
 */
#include "engine/ui/controls/slider.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/graphics/image.h"

namespace engine {

ENGINE_DESCRIBE(TrackControl) {
  FIELD_AS(handleRect_, "handle");
  FIELD_AS(direction_, "direction");
  FIELD_AS(value_, "value");
  FIELD(onChanged);
  ACTION(SetValue);
}

void TrackControl::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after limiting, so pushing against a limit raises nothing.
  if (value_ != before) onChanged.Raise(float(value_));
}

void TrackControl::SetValueSilently(float value) {
  // NaN would pass through clamping and differ even from itself; as minus infinity it ends at the
  // lower limit.
  value_ = Limited(std::isnan(value) ? -kInfinity : value);
  ShowValue();
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  FollowFinger(event, true);
}

void TrackControl::OnDrag(const PointerEvent& event) { FollowFinger(event, false); }

void TrackControl::OnEnable() {
  Base::OnEnable();
  SetValueSilently(value_);
}

void TrackControl::Span(UiRect& rect, float from, float to) const {
  Vec2 min = rect.anchorMin(), max = rect.anchorMax();
  // Running backwards mirrors the span: 0 to 0.3 becomes 0.7 to 1. The other axis keeps its
  // anchors.
  min[Axis()] = RunsBackwards() ? 1.f - to : from;
  max[Axis()] = RunsBackwards() ? 1.f - from : to;
  rect.SetAnchors(min, max);
}

void TrackControl::FollowFinger(const PointerEvent& event, bool landed) {
  if (!CanBeUsed()) return;
  const Ref<UiRect> rider = Rider();
  const Ref<UiRect> track = rider && rider != rect() ? rider->object()->Parent()->GetInParents<UiRect>() : rect();
  const std::optional<Vec2> local = track->ScreenToLocal(event.position);
  const Rect area = track->LocalRect();
  if (!local || area.Size()[Axis()] <= 0.f) return;
  // May lie outside 0 to 1 when the finger leaves the track; Limited deals with that later.
  const float share = ((*local - area.Min()) / area.Size())[Axis()];
  Follow(RunsBackwards() ? 1.f - share : share, landed);
}

UiAxis TrackControl::Axis() const {
  return direction_ == TrackDirection::Right || direction_ == TrackDirection::Left ? kHorizontal : kVertical;
}

bool TrackControl::RunsBackwards() const {
  return direction_ == TrackDirection::Left || direction_ == TrackDirection::Down;
}

ENGINE_DESCRIBE(Slider) {
  FIELD_AS(fill_, "fill");
  FIELD_AS(min_, "min");
  FIELD_AS(max_, "max");
  FIELD_AS(wholeNumbers_, "wholeNumbers");
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Even when the value still fits, this redraws it, because its share of the new range may
  // differ.
  SetValue(value());
}

float Slider::Limited(float value) const { return Clamp(wholeNumbers_ ? Round(value) : value, min_, max_); }

void Slider::ShowValue() {
  const float share = normalizedValue();
  if (handleRect()) Span(*handleRect(), share, share);
  if (!fill_) return;
  if (const Ref<Image> image = fill_->Get<Image>(); image && image->fill() != ImageFill::None) {
    image->SetFillAmount(share);
  } else {
    Span(*fill_, 0.f, share);
  }
}

ENGINE_DESCRIBE(Scrollbar) { FIELD_AS(handleSize_, "handleSize"); }

void Scrollbar::SetHandleSize(float share) {
  handleSize_ = Clamp01(share);
  ShowValue();
}

void Scrollbar::ShowValue() {
  // The handle's start travels only the part it leaves free: at size 0.2 and value 0.5 it spans
  // 0.4 to 0.6.
  const float start = value() * (1.f - handleSize_);
  if (handleRect()) Span(*handleRect(), start, start + handleSize_);
}

void Scrollbar::Follow(float share, bool landed) {
  const float travel = 1.f - handleSize_;
  if (landed) {
    // Landing on the handle keeps the finger's offset, so the value does not jump. Landing beside
    // it centres the handle: at size 0.2, a finger at 0.9 gets grip 0.1 and value 0.8 / 0.8 = 1.
    grip_ = share - value() * travel;
    if (grip_ < 0.f || grip_ > handleSize_) grip_ = handleSize_ / 2.f;
  }
  if (travel > 0.f) SetValue((share - grip_) / travel);
}

}  // namespace engine
