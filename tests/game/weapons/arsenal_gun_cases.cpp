#include "game/weapons/arsenal_fixture.h"

namespace qz {

// The guns that every robot starts with.
INSTANTIATE_TEST_SUITE_P(Guns, ArsenalTest,
                         testing::Values(ArsenalCase{"parts/guns/pea_shooter", "scrappy", "upper_1", 7},
                                         ArsenalCase{"parts/guns/blowtorch", "dozer", "front", 3.5f}),
                         ArsenalCaseName);

}  // namespace qz
