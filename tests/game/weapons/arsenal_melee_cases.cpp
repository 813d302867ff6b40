#include "game/weapons/arsenal_fixture.h"

namespace qz {

// Arms, cutters, grippers and shields: they hurt by touching, so the robot rams its target.
INSTANTIATE_TEST_SUITE_P(Melee, ArsenalTest,
                         testing::Values(ArsenalCase{"parts/melee/smasher", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/blade_storm", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/flat_hammer", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/gripper", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/pincers", "dozer", "front", 0},
                                         ArsenalCase{"parts/melee/lifter", "dozer", "front", 0},
                                         ArsenalCase{"parts/melee/puncher", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/spinner", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/swing_spinner", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/multi_spinner", "dozer", "front", 0},
                                         ArsenalCase{"parts/melee/disc", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/chainsaw", "scrappy", "upper_1", 0},
                                         ArsenalCase{"parts/melee/shield", "dozer", "front", 0, false}),
                         ArsenalCaseName);

}  // namespace qz
