/*
 * Describes the progress assets; the two with a stored value also build a progress from the range
 * of `m_RangeVariable` and the variable in `m_PersistentValue`.
 */
#include "game/foundation/ranges/range_progress_so.h"

namespace qz {

ENGINE_DESCRIBE(RangeFloatProgressSO) {}
ENGINE_DESCRIBE(RangeIntProgressSO) {}

ENGINE_DESCRIBE(RangePPrefFloatProgressSO) { REQUIRED(m_PersistentValue); }

// Each call makes a new progress, and all of them follow the same variable.
std::shared_ptr<RangeProgress<float>> RangePPrefFloatProgressSO::CreateRangeProgress() {
  return std::make_shared<RangePersistentFloatProgress>(m_RangeVariable->rangeValue(), m_PersistentValue);
}

ENGINE_DESCRIBE(RangePPrefIntProgressSO) { REQUIRED(m_PersistentValue); }

std::shared_ptr<RangeProgress<int>> RangePPrefIntProgressSO::CreateRangeProgress() {
  return std::make_shared<RangePersistentIntProgress>(m_RangeVariable->rangeValue(), m_PersistentValue);
}

}  // namespace qz
