#include "game/weapons/arsenal_fixture.h"

namespace qz {

// The turrets, the electric weapons, the harpoon and the crossbow.
INSTANTIATE_TEST_SUITE_P(Machines, ArsenalTest,
                         testing::Values(ArsenalCase{"parts/machines/mortar", "scrappy", "upper_1", 6},
                                         ArsenalCase{"parts/machines/stormcoil", "scrappy", "upper_1", 3.5f},
                                         ArsenalCase{"parts/machines/whaler", "scrappy", "upper_1", 7},
                                         ArsenalCase{"parts/machines/shock_prod", "dozer", "front", 0},
                                         ArsenalCase{"parts/machines/quarrel", "scrappy", "upper_1", 7}),
                         ArsenalCaseName);

}  // namespace qz
