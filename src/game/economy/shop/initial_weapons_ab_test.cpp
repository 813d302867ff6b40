/*
 * Decides once, on creation, whether the test is on, by searching the first-time pack's items for
 * a front part; a pack without general items turns it on.
 */
#include "game/economy/shop/initial_weapons_ab_test.h"

#include "game/economy/shop/shop_product_so.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(InitialWeaponsABTest) { REQUIRED(pack_FTUE).Note("The first-time pack."); }

void InitialWeaponsABTest::OnCreate() {
  const bool givesFrontWeapon = std::ranges::any_of(pack_FTUE->generalItems, [](const auto& entry) {
    const Ref<QZPartSO> part = entry.first.template As<QZPartSO>();
    return part && part->PartType() == QZPartType::Front;
  });
  PerRun<State>().active = !givesFrontWeapon;
}

}  // namespace qz
