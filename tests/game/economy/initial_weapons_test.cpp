/*
 * Spawns the component with one pack after another and reads the static flag that it sets from the
 * pack's items.
 */
#include "game/economy/shop/initial_weapons_ab_test.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

using InitialWeaponsTest = FoundationTest;

TEST_F(InitialWeaponsTest, TheTestIsOnWhenTheFirstPackGivesNoFrontWeapon) {
  WriteContent("data/test/packs.yaml", R"(
is: ShopProductSO
assets:
  front: {generalItems: {parts/guns/blowtorch: 1, parts/guns/pea_shooter: 1}}
  upper: {generalItems: {parts/guns/pea_shooter: 1, parts/chassis/pip: 1}}
  empty: {})");
  EXPECT_FALSE(InitialWeaponsABTest::isActive());
  // The front pack comes again at the end because the flag outlives each spawn: a pack with the
  // blowtorch must also switch it off.
  for (const auto& [pack, active] : {std::pair{"front", false}, {"upper", true}, {"empty", true}, {"front", false}}) {
    Spawn(fmt::format("components: [{{InitialWeaponsABTest: {{pack_FTUE: test/packs/{}}}}}]", pack));
    EXPECT_EQ(InitialWeaponsABTest::isActive(), active) << pack;
  }
}

}  // namespace
}  // namespace qz
