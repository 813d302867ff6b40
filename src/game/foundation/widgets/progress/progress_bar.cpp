/*
 * Connects a bar to a shared progress and supplies the timing that concrete bars draw with. Init
 * binds the progress and shows its value; later changes arrive at the subclass's OnValueChanged,
 * which can ask for a duration and start an animation. The one animation handle is shared by these
 * paths, so a new animation has to stop the one before it.
 */
#include "game/foundation/widgets/progress/progress_bar.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(ProgressBarConfig) {
  FIELD(showByDefault);
  FIELD(modifiedAnimationDuration);
  FIELD(inverseAnimationDuration);
  FIELD(inverseValue);
  FIELD(animationDuration);
}

ENGINE_DESCRIBE(ProgressBar) {
  FIELD(m_Config);
  FIELD(m_RangeValueType);
  FIELD(m_RangeIntProgressSO).Note("Bound when m_RangeValueType is Int.");
  FIELD(m_RangeFloatProgressSO).Note("Bound when m_RangeValueType is Float.");
}

ENGINE_DESCRIBE(RoundedProgressBar) {
  REQUIRED(m_FillImage);
  ACTION(SetFillAmount);
}

void ProgressBar::OnCreate() {
  if (m_RangeValueType == RangeValueType::Int && m_RangeIntProgressSO) {
    Init(m_RangeIntProgressSO->rangeProgress());
  } else if (m_RangeValueType == RangeValueType::Float && m_RangeFloatProgressSO) {
    Init(m_RangeFloatProgressSO->rangeProgress());
  }
  object()->SetActive(m_Config.showByDefault);
}

// Binding null removes this bar from the listeners; the progress is shared and may outlive it.
void ProgressBar::OnDestroy() {
  Bind(m_MinMaxIntProgress, nullptr, false);
  Bind(m_MinMaxFloatProgress, nullptr, false);
}

void ProgressBar::Init(std::shared_ptr<RangeProgress<int>> progress) {
  // Bound before showing, since a subclass may read the range from the slot while it draws. The
  // progress must not be null, as it is dereferenced next. With a maximum of 10, a value of 3
  // shows as 7 when inverted.
  Bind(m_MinMaxIntProgress, std::move(progress), true);
  const auto& bound = *m_MinMaxIntProgress;
  SetValueImmediately(m_Config.inverseValue ? bound.maxValue() - bound.value() : bound.value());
}

void ProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
  Bind(m_MinMaxFloatProgress, std::move(progress), true);
  const auto& bound = *m_MinMaxFloatProgress;
  SetValueImmediately(m_Config.inverseValue ? bound.maxValue() - bound.value() : bound.value());
}

Ref<UiRect> ProgressBar::rectTransform() {
  if (!m_RectTransform) m_RectTransform = UiRect::Of(object());
  return m_RectTransform;
}

// With 2 seconds configured and a fraction of 0.25 this gives 0.5, or 1.5 when inverted.
float ProgressBar::AnimationDurationFor(float fraction) const {
  float duration = m_Config.animationDuration;
  if (m_Config.modifiedAnimationDuration) duration *= m_Config.inverseAnimationDuration ? 1.f - fraction : fraction;
  return duration;
}

Routine ProgressBar::LerpFactor(float duration, std::function<void(float)> callback) {
  float elapsed = 0.f;
  callback(duration > 0.f ? elapsed / duration : 1.f);
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // May pass 1 on the last frame: 0.2 second frames over 0.5 seconds give 0.4, 0.8 and 1.2.
    // Callers therefore clamp, and the call after the loop lands on the end.
    callback(elapsed / duration);
  }
  callback(1.f);
}

void ProgressBar::Animate(float from, float to, float duration, std::function<void(float)> show) {
  StopAnimation();
  m_Animation = Start(
      LerpFactor(duration, [from, to, show = std::move(show)](float t) { show(from + (to - from) * Clamp01(t)); }));
}

// Read back from the right anchor, which is the only place the fraction is kept.
float RoundedProgressBar::fillAmount() const { return UiRect::Of(m_FillImage->object())->anchorMax().x; }

void RoundedProgressBar::SetFillAmount(float fraction) {
  const Ref<UiRect> fill = UiRect::Of(m_FillImage->object());
  fill->SetAnchorMax({Clamp01(fraction), fill->anchorMax().y});
  fill->SetAnchoredPosition({0.f, 0.f});
}

}  // namespace qz
