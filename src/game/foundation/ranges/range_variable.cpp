/*
 * Describes the five concrete range assets, which add no fields to their template bases.
 */
#include "game/foundation/ranges/range_variable.h"

namespace qz {

ENGINE_DESCRIBE(RangeFloatVariable) {}
ENGINE_DESCRIBE(RangeIntVariable) {}
ENGINE_DESCRIBE(RangeVector3Variable) {}
ENGINE_DESCRIBE(RangePPrefFloatVariable) {}
ENGINE_DESCRIBE(RangePPrefIntVariable) {}

}  // namespace qz
