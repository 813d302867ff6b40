#pragma once

#include <vector>

#include "game/foundation/widgets/progress/progress_bar.h"

namespace qz {

/// Several bars that show one progress, each in its own way.
class CompoundProgressBar : public ProgressBar {
 public:
  /// Binds every listed bar, each of which then listens and shows the value in its own terms.
  void Init(std::shared_ptr<RangeProgress<int>> progress) override;
  void Init(std::shared_ptr<RangeProgress<float>> progress) override;
  void SetValueImmediately(int value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int oldValue, int value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;

 protected:
  // The listed bars listen for themselves.
  void OnValueChanged(const ValueDataChanged<int>&) override {}
  void OnValueChanged(const ValueDataChanged<float>&) override {}

 private:
  ENGINE_TYPE(CompoundProgressBar, ProgressBar);

  std::vector<Ref<ProgressBar>> m_ProgressBars;
};

}  // namespace qz
