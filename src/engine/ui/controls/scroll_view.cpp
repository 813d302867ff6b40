/*
 * Turns drags, wheel turns and scrollbar changes into shifts of the content's anchored position,
 * and lets released content coast or spring back. The limits come from ViewBounds and
 * ContentBounds, both in the space of the content's parent, and Overshoot makes of them the
 * correction that drags, the wheel and coasting apply. OnLateFrame flushes layout, updates the
 * velocity, notes the position for the next measurement and then lets Report feed the bars and
 * listeners. Bars answer through SetNormalized, so Report sets them silently to avoid a loop.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout.h"

namespace engine {

ENGINE_DESCRIBE(ScrollView) {
  SHORT_FORM(content);
  FIELD_AS(content_, "content").required = true;
  FIELD_AS(viewport_, "viewport");
  FIELD_AS(horizontalBar_, "horizontalBar");
  FIELD_AS(verticalBar_, "verticalBar");
  FIELD(horizontal);
  FIELD(vertical);
  FIELD(locked);
  FIELD(edge);
  FIELD(inertia);
  FIELD(deceleration);
  FIELD(elasticity);
  FIELD(wheelStep);
  FIELD(onScrolled);
  ACTION(OnBeginDrag);
  ACTION(OnDrag);
  ACTION(OnEndDrag);
  ACTION(SetHorizontalPosition);
  ACTION(SetVerticalPosition);
}

namespace {

constexpr UiAxis kAxes[] = {kHorizontal, kVertical};
constexpr float kRestSpeed = 4.f;
constexpr float kNearEnough = 0.01f;
/// How fast the measured speed follows the finger's, per second.
constexpr float kSpeedResponse = 20.f;

/// How far content follows a finger that pulls it `pull` beyond its end: never as far as the view is long.
float Stretched(float pull, float viewLength) {
  constexpr float kGive = 0.55f;
  return viewLength > 0.f ? Sign(pull) * viewLength * (1.f - 1.f / (std::abs(pull) * kGive / viewLength + 1.f)) : 0.f;
}

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  const Rect view = ViewBounds(), all = ContentBounds();
  const Vec2 hidden = all.Size() - view.Size();
  Vec2 position;
  for (const UiAxis axis : kAxes) {
    const float before = (view.Min() - all.Min())[axis];
    // With 300 units of content in a view of 100, 200 are hidden; a content edge 50 below the
    // view's gives 50 / 200 = 0.25. With nothing hidden the division would fail, so the pivot
    // stands in.
    position[axis] = hidden[axis] > kNearEnough ? before / hidden[axis] : content_->pivot()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const UiAxis axis : kAxes) SetNormalized(axis, position[axis]);
}

void ScrollView::SetNormalized(UiAxis axis, float position) {
  FlushLayout();
  const Rect view = ViewBounds(), all = ContentBounds();
  Vec2 shift;
  // Solves normalizedPosition for the content's lower edge. The position is not clamped, so values
  // outside 0 to 1 place the content beyond its ends.
  shift[axis] = (view.Min() - (all.Size() - view.Size()) * position - all.Min())[axis];
  Shift(shift);
  velocity[axis] = 0.f;
}

void ScrollView::OnPrepareDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = FingerPosition(event);
  if (locked || !IsRunning() || !finger) return;
  finger_ = event.finger;
  // OnDrag aims at finger plus grip, an absolute target, so skipped or limited moves do not add up
  // to drift.
  grip_ = content_->anchoredPosition() - *finger;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = FingerPosition(event);
  if (locked || finger_ != event.finger || !finger) return;
  Vec2 shift = *finger + grip_ - content_->anchoredPosition();
  const Vec2 back = Overshoot(shift);
  for (const UiAxis axis : kAxes) {
    // Adding `back` stops the content exactly at its end. The elastic case then lets out part of
    // the excess: `back` points inwards, so subtracting moves outwards. A pull of 100 beyond the
    // end of a view 100 long shows as about 35.
    shift[axis] = Scrolls(axis) ? shift[axis] + back[axis] : 0.f;
    if (edge == ScrollEdge::Elastic) shift[axis] -= Stretched(back[axis], ViewBounds().Size()[axis]);
  }
  Shift(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  // Does not ask for `locked`: a view locked in mid-drag would otherwise keep its finger, and so
  // neither coast nor take the wheel.
  if (finger_ == event.finger) finger_.reset();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  return !locked && Scrolls(std::abs(direction.x) > std::abs(direction.y) ? kHorizontal : kVertical);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (locked || IsDragging()) return;
  Vec2 shift = -event.wheel * wheelStep;
  // A view that only scrolls sideways takes the vertical wheel too. This must come before x is
  // cleared for views that do not scroll sideways.
  if (!vertical) shift = {shift.x - shift.y, 0.f};
  if (!horizontal) shift.x = 0.f;
  StopMovement();
  Shift(shift + Overshoot(shift));
}

void ScrollView::OnEnable() {
  Base::OnEnable();
  if (horizontalBar_) horizontalBar_->onChanged.Add(this, &ScrollView::SetHorizontalPosition);
  if (verticalBar_) verticalBar_->onChanged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
  if (horizontalBar_) horizontalBar_->onChanged.RemoveAll(this);
  if (verticalBar_) verticalBar_->onChanged.RemoveAll(this);
  finger_.reset();
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content_) return;
  FlushLayout();
  // A frame of no length would divide by zero below.
  if (const float seconds = Time::RealDelta(); seconds > 0.f) {
    if (IsDragging()) {
      // Smoothed, so that one uneven frame does not decide the speed at release. At 60 frames a
      // second each frame takes a third of the difference.
      velocity = Lerp(velocity, (content_->anchoredPosition() - lastPosition_) / seconds, seconds * kSpeedResponse);
    } else {
      Coast(seconds);
    }
  }
  lastPosition_ = content_->anchoredPosition();
  Report();
}

void ScrollView::Coast(float seconds) {
  const Vec2 back = Overshoot();
  Vec2 shift;
  for (const UiAxis axis : kAxes) {
    float& speed = velocity[axis];
    if (edge == ScrollEdge::Elastic && std::abs(back[axis]) > kNearEnough) {
      // The spring starts with the speed the content already has, so a fling runs on past the end
      // before it turns.
      shift[axis] = SmoothDamp(0.f, back[axis], speed, elasticity, seconds);
      // The spring only creeps up to its goal, so the last half unit is taken in one step once it
      // is slow.
      if (std::abs(back[axis] - shift[axis]) < 0.5f && std::abs(speed) < 5.f * kRestSpeed) {
        shift[axis] = back[axis];
        speed = 0.f;
      }
    } else {
      // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 is 135
      // after one second, however many frames that took.
      speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(deceleration, seconds) : 0.f;
      shift[axis] = speed * seconds;
    }
  }
  if (edge == ScrollEdge::Clamped) shift += Overshoot(shift);
  Shift(shift);
}

Rect ScrollView::ViewBounds() const {
  const Ref<SceneObject> space = content_->object()->Parent();
  return viewport()->object() == space ? viewport()->LocalRect() : viewport()->BoundsIn(*space);
}

Rect ScrollView::ContentBounds() const {
  const Rect own = content_->BoundsIn(*content_->object()->Parent());
  // Pads small content to the view's size, shared out by the pivot. Content of 60 in a view of 100
  // gets 20 on both sides at pivot 0.5, or all 40 below at pivot 1. Overshoot relies on this, as
  // its lower limit would otherwise exceed its upper one.
  const Vec2 lack = glm::max(ViewBounds().Size() - own.Size(), Vec2(0.f));
  return Rect::FromMinMax(own.Min() - lack * content_->pivot(), own.Max() + lack * (1.f - content_->pivot()));
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  Vec2 back;
  if (edge == ScrollEdge::Free) return back;
  const Rect view = ViewBounds(), all = ContentBounds();
  for (const UiAxis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    // The content may move until one of its edges meets the view's. For a view from 0 to 100 and
    // content from 20 to 220 the range is -120 to -20, so an unmoved content has to go back by
    // -20.
    back[axis] = Clamp(shift[axis], (view.Max() - all.Max())[axis], (view.Min() - all.Min())[axis]) - shift[axis];
  }
  return back;
}

void ScrollView::Shift(Vec2 by) {
  if (Length(by) > kNearEnough) content_->SetAnchoredPosition(content_->anchoredPosition() + by);
}

std::optional<Vec2> ScrollView::FingerPosition(const PointerEvent& event) const {
  return viewport()->ScreenToLocal(event.position);
}

void ScrollView::Report() {
  const Rect view = ViewBounds(), all = ContentBounds();
  if (view == reportedView_ && all == reportedContent_) return;
  reportedView_ = view;
  reportedContent_ = all;

  const Vec2 position = normalizedPosition();
  // Stretching shortens the handle: with a view of 100, content of 400 and an overshoot of 20 it
  // is 80 / 400 = 0.2, not 0.25.
  const Vec2 inView = (view.Size() - glm::abs(Overshoot())) / glm::max(all.Size(), Vec2(1.f));
  for (const UiAxis axis : kAxes) {
    const Ref<Scrollbar> bar = axis == kHorizontal ? horizontalBar_ : verticalBar_;
    if (!bar) continue;
    bar->SetHandleSize(inView[axis]);
    bar->SetValueSilently(position[axis]);
  }
  onScrolled.Raise(position);
}

}  // namespace engine
