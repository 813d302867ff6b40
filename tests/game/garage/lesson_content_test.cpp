/*
 * Holds the shipped parts to what the first lessons in the build screen need. The test loads the
 * lessons' settings, the starter body and the upper part manager, then checks the power of the gun
 * pairs, the price of the first upgrade and the lesson guns' place in the list.
 */
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/requirements.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// What the new player's road through the build screen asks of the shipped parts.
class LessonContent : public EngineTest {};

TEST_F(LessonContent, TheStarterBodyCarriesAnyPairOfTheLessonsGunsAndTheUpgradeIsCheap) {
  const auto lessons = Content::Load<BCFTUESO>("tutorial/bc_ftue");
  // The initial value is read, not the current one, so a saved loadout cannot change the result.
  const auto starter = Content::Load<PPrefItemSOVariable>("parts/loadout/chassis")->initialValue().As<QZChassisSO>();
  ASSERT_TRUE(starter);
  const std::vector<Ref<QZPartSO>> guns = {lessons->WeaponDefault_1, lessons->WeaponDefault_2,
                                           lessons->WeaponUpgradeFTUEPPref, lessons->WeaponNewFTUEPPref};
  for (const auto& a : guns) {
    for (const auto& b : guns) {
      if (a == b) continue;
      EXPECT_LE(a->GetPower().value + b->GetPower().value, starter->GetPower().value) << a->name() << " " << b->name();
    }
  }
  const auto upgrade = lessons->WeaponUpgradeFTUEPPref;
  EXPECT_EQ(upgrade->PartType(), QZPartType::Upper);
  EXPECT_TRUE(upgrade->IsUnlocked());
  const auto cards = upgrade->TryGetUpgradeRequirementOfLevel<Requirement_GachaCard>(2);
  const auto coins = upgrade->TryGetUpgradeRequirementOfLevel<Requirement_Currency>(2);
  ASSERT_TRUE(cards && coins);
  // These limits match what TopUpUpgradeLesson leaves a player who falls short, at least 2 cards
  // and 200 coins, so a dearer upgrade could leave the lesson stuck.
  EXPECT_LE(cards->requiredNumOfCards, 2);
  EXPECT_LE(coins->requiredAmountOfCurrency, 200.f);
  // Both lesson guns lie in the first row of the upper guns, three to a row.
  const auto uppers = Content::Load<QZPartManagerSO>("parts/managers/upper")->Parts();
  for (const auto& gun : {lessons->WeaponUpgradeFTUEPPref, lessons->WeaponNewFTUEPPref}) {
    const auto at = std::ranges::find(uppers, gun);
    ASSERT_NE(at, uppers.end()) << gun->name();
    EXPECT_LT(at - uppers.begin(), 3) << gun->name();
  }
}

}  // namespace
}  // namespace qz
