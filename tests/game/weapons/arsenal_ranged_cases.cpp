#include "game/weapons/arsenal_fixture.h"

namespace qz {

// The special guns, each on the turret of the starting body, at a gap within its reach.
INSTANTIATE_TEST_SUITE_P(SpecialGuns, ArsenalTest,
                         testing::Values(ArsenalCase{"parts/specials/orb_cannon", "scrappy", "upper_1", 7},
                                         ArsenalCase{"parts/specials/salvo", "scrappy", "upper_1", 8},
                                         ArsenalCase{"parts/specials/scorcher", "scrappy", "upper_1", 3},
                                         ArsenalCase{"parts/specials/dragon", "scrappy", "upper_1", 3},
                                         ArsenalCase{"parts/specials/sweeper", "scrappy", "upper_1", 6},
                                         ArsenalCase{"parts/specials/rocket_pod", "scrappy", "upper_1", 7},
                                         ArsenalCase{"parts/specials/bombard", "scrappy", "upper_1", 6},
                                         ArsenalCase{"parts/specials/nuker", "scrappy", "upper_1", 6}),
                         ArsenalCaseName);

}  // namespace qz
