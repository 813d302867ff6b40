#include "game/weapons/arsenal_fixture.h"

namespace qz {

// Arms, cutters, grippers and shields: they hurt by touching, so the robot rams its target.
INSTANTIATE_TEST_SUITE_P(Melee, ArsenalTest,
                         testing::Values(ArsenalCase{"parts/melee/smasher", "scrappy", "upper_1", 0}), ArsenalCaseName);

}  // namespace qz
