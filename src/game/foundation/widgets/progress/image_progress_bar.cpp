#include "game/foundation/widgets/progress/image_progress_bar.h"

#include <cmath>

#include "engine/ui/graphics/image.h"

namespace qz {

ENGINE_DESCRIBE(FillImageProgressBar) {
  FIELD(m_Color);
  REQUIRED(m_ProgressImage);
}
ENGINE_DESCRIBE(ImageProgressBar) {}
ENGINE_DESCRIBE(SlicedFilledProgressBar) {}

void FillImageProgressBar::ShowFill(float fraction) {
  m_ProgressImage->SetFillAmount(fraction);
  m_ProgressImage->SetColor(m_Color.Evaluate(m_ProgressImage->fillAmount()));
}

// Without a bound progress there is no range to show a value in.
void FillImageProgressBar::SetValueImmediately(int value) {
  if (intProgress()) ShowFill(intProgress()->CalcInverseLerpValue(value));
}

void FillImageProgressBar::SetValueImmediately(float value) {
  if (floatProgress()) ShowFill(floatProgress()->CalcInverseLerpValue(value));
}

void FillImageProgressBar::SetValue(int oldValue, int value, float animationDuration) {
  StopAnimation();
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  Animate(float(oldValue), float(value), animationDuration,
          [this](float shown) { SetValueImmediately(static_cast<int>(std::trunc(shown))); });
}

void FillImageProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  StopAnimation();
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  Animate(oldValue, value, animationDuration, [this](float shown) { SetValueImmediately(shown); });
}

// The animation starts from what the bar shows now, so an interrupted one goes on smoothly. The fill stands for the
// value shown, which with `inverseValue` is the maximum less the data value, as the target is.
void FillImageProgressBar::OnValueChanged(const ValueDataChanged<int>& change) {
  const auto& progress = *intProgress();
  const int start = progress.CalcInterpolatedValue(m_ProgressImage->fillAmount());
  const int target = config().inverseValue ? progress.maxValue() - change.newValue : change.newValue;
  SetValue(start, target, AnimationDurationFor(progress.inverseLerpValue()));
}

void FillImageProgressBar::OnValueChanged(const ValueDataChanged<float>& change) {
  const auto& progress = *floatProgress();
  const float start = progress.CalcInterpolatedValue(m_ProgressImage->fillAmount());
  const float target = config().inverseValue ? progress.maxValue() - change.newValue : change.newValue;
  SetValue(start, target, AnimationDurationFor(progress.inverseLerpValue()));
}

}  // namespace qz
