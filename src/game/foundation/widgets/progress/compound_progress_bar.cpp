#include "game/foundation/widgets/progress/compound_progress_bar.h"

namespace qz {

ENGINE_DESCRIBE(CompoundProgressBar) { FIELD(m_ProgressBars); }

// Each bar's own `Init` has shown the value as that bar shows it (inverted or not), which is left in place.
void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<int>> progress) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->Init(progress);
  Bind(m_MinMaxIntProgress, std::move(progress), false);
}

void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->Init(progress);
  Bind(m_MinMaxFloatProgress, std::move(progress), false);
}

void CompoundProgressBar::SetValueImmediately(int value) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValueImmediately(value);
}

void CompoundProgressBar::SetValueImmediately(float value) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValueImmediately(value);
}

void CompoundProgressBar::SetValue(int oldValue, int value, float animationDuration) {
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValue(oldValue, value, animationDuration);
}

void CompoundProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValue(oldValue, value, animationDuration);
}

}  // namespace qz
