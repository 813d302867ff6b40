#pragma once

#include "game/foundation/ranges/range_variable.h"

namespace qz {

/// One progress for all who hold this asset, made when it is first needed. It starts at the range's minimum.
template <class T>
class RangeProgressSO : public Asset {
 public:
  const std::shared_ptr<RangeProgress<T>>& rangeProgress() {
    if (!m_RangeProgress) m_RangeProgress = CreateRangeProgress();
    return m_RangeProgress;
  }

 protected:
  virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress() {
    return m_RangeVariable->CreateRangeProgress(m_RangeVariable->minValue());
  }

  Ref<RangeVariable<T>> m_RangeVariable;

 private:
  ENGINE_GENERIC_TYPE(RangeProgressSO, Asset) { REQUIRED(m_RangeVariable); }

  std::shared_ptr<RangeProgress<T>> m_RangeProgress;
};

class RangeFloatProgressSO : public RangeProgressSO<float> {
  ENGINE_TYPE(RangeFloatProgressSO, RangeProgressSO<float>);
};

class RangeIntProgressSO : public RangeProgressSO<int> {
  ENGINE_TYPE(RangeIntProgressSO, RangeProgressSO<int>);
};

/// A shared fractional progress that survives restarts.
class RangePPrefFloatProgressSO : public RangeFloatProgressSO {
 public:
  /// The stored value the progress mirrors.
  const Ref<PPrefFloatVariable>& persistentValue() const { return m_PersistentValue; }

 private:
  ENGINE_TYPE(RangePPrefFloatProgressSO, RangeFloatProgressSO);
  std::shared_ptr<RangeProgress<float>> CreateRangeProgress() override;

  Ref<PPrefFloatVariable> m_PersistentValue;
};

/// A shared count that survives restarts.
class RangePPrefIntProgressSO : public RangeIntProgressSO {
  ENGINE_TYPE(RangePPrefIntProgressSO, RangeIntProgressSO);
  std::shared_ptr<RangeProgress<int>> CreateRangeProgress() override;

  Ref<PPrefIntVariable> m_PersistentValue;
};

}  // namespace qz
