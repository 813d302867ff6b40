#include "game/foundation/widgets/progress/compound_progress_bar.h"

#include <algorithm>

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

// A change shown at once goes to each bar as such, so that each also ends the animation it may be running.
void CompoundProgressBar::SetValue(int oldValue, int value, float animationDuration) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValue(oldValue, value, std::max(animationDuration, 0.f));
}

void CompoundProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  for (const Ref<ProgressBar>& bar : m_ProgressBars) bar->SetValue(oldValue, value, std::max(animationDuration, 0.f));
}

}  // namespace qz
