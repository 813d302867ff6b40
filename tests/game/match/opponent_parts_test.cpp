/*
 * Builds manual stats from loaded chassis and wheel content and checks that each holds a part at
 * the requested level, with a skin, while the source chassis keeps its own level. The chassis
 * stats come first because the wheel's constructor takes a pointer to them. A second test checks
 * that a manual card module changes its count without raising its change event.
 */
#include "game/foundation/foundation_test.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/match/matchmaking/manual_card_item_module.h"
#include "game/match/matchmaking/manual_part_stats.h"

namespace qz {
namespace {

using OpponentPartsTest = FoundationTest;

TEST_F(OpponentPartsTest, CopiesCarryTheirOwnLevelAndSkinAndLeaveThePlayersPartAlone) {
  const auto chassis = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  const auto wheel = Content::Load<QZPartSO>("parts/wheels/street");
  // Read before any stats are built, so a level written through to the loaded chassis would show
  // up below.
  const int ownLevel = chassis->GetCurrentUpgradeLevel();
  const auto body = std::make_shared<ManualChassisStats>(900.f, 40.f, 0.f, chassis, 7);
  const ManualPartStats tyre(0.f, 0.f, 0.1f, wheel, 3, body.get());

  const auto copy = body->partSO.As<QZChassisSO>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, chassis);
  EXPECT_EQ(copy->GetCurrentUpgradeLevel(), 7);
  EXPECT_EQ(tyre.partSO->GetCurrentUpgradeLevel(), 3);
  EXPECT_EQ(chassis->GetCurrentUpgradeLevel(), ownLevel);
  EXPECT_EQ(body->GetHealth().value, 900.f);
  EXPECT_EQ(body->GetPower().value, 0.f);
  EXPECT_EQ(body->GetTurning().value, chassis->GetTurning().value);
  // The chassis copy has slot variables of its own, so fitting it changes no loadout.
  ASSERT_FALSE(copy->slots.empty());
  EXPECT_NE(copy->slots[0].PartVariableSO, chassis->slots[0].PartVariableSO);

  const auto bodySkin = copy->GetModule<ManualSkinItemModule>();
  const auto tyreSkin = tyre.partSO->GetModule<ManualSkinItemModule>();
  ASSERT_TRUE(bodySkin && tyreSkin);
  EXPECT_EQ(bodySkin->currentSkin(), chassis->GetModule<SkinItemModule>()->skins()[body->skinIndex]);
  // The wheel takes the body's skin index, capped at its own last skin: index 4 with three wheel
  // skins gives 2.
  EXPECT_EQ(tyre.skinIndex, std::min<int>(body->skinIndex, wheel->GetModule<SkinItemModule>()->skins().size() - 1));

  body->Dispose();
  // Disposing the body destroys its chassis copy, so this reference turns false although the test
  // still holds it.
  EXPECT_FALSE(copy);
}

TEST_F(OpponentPartsTest, ManualCardsAreCountedInMemoryOnly) {
  ManualCardItemModule cards(4);
  int raised = 0;
  cards.onNumOfCardsChanged.Add(this, [&](const Ref<CardItemModule>&, int) { ++raised; });
  cards.UpdateNumOfCards(9, true);
  EXPECT_EQ(cards.numOfCards(), 9);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace qz
