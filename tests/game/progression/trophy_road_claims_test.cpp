/*
 * Follows a milestone's claim on the two-arena road: refused before it is reached, then handing
 * its cards to the pack opening through an event, and refused again afterwards, even after a save
 * and restart. The fixture records each unpack event in a list that the tests read.
 */
#include "game/foundation/events/game_event_handler.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/two_arena_road.h"

namespace qz {
namespace {

class TrophyRoadClaims : public TwoArenaRoadTest {
 protected:
  // The leading comma matters, as the text is appended to a component list.
  TrophyRoadClaims() : TwoArenaRoadTest(", GachaCardGenerator") {}

  void StartGame() override {
    TwoArenaRoadTest::StartGame();
    // The list outlives the restart, so it is emptied to hold only the new game's events.
    unpacks.clear();
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, road.get(),
                                     [this](const EventParams& params) { unpacks.push_back(params); });
  }

  std::vector<EventParams> unpacks;
};

TEST_F(TrophyRoadClaims, AClaimHandsItsCardsToTheOpeningOnceAndIsRemembered) {
  EXPECT_FALSE(Milestone(0).TryClaim());  // Not reached yet.
  medals->SetValue(60);
  road->TryUnlockMilestones(false);
  EXPECT_EQ(road->GetClaimableCount(), 1);  // The plain marker at 50 counts for nothing.

  const GachaCardList cards = Milestone(0).GetCards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_TRUE(Milestone(0).TryClaimCards(cards));
  ASSERT_EQ(unpacks.size(), 1u);
  EXPECT_EQ(unpacks[0].size(), 3);
  EXPECT_EQ(unpacks[0].Get<GachaCardList>(0), cards);
  // The event has three places, of which only the first is filled.
  EXPECT_FALSE(unpacks[0].Has(1) || unpacks[0].Has(2));
  const auto& source = cards[0].As<GachaCard_Currency>()->resourceLocationProvider;
  ASSERT_TRUE(source);
  EXPECT_EQ(source->GetLocation(), ResourceLocation::TrophyRoad);
  // The item's id is the milestone's required amount.
  EXPECT_EQ(source->GetItemId(), "20");
  EXPECT_TRUE(Milestone(0).unlocked);
  EXPECT_EQ(road->GetClaimableCount(), 0);

  EXPECT_FALSE(Milestone(0).TryClaim());
  EXPECT_EQ(unpacks.size(), 1u);
  ReleaseCards(cards);

  road->Save();
  StartGame();
  EXPECT_TRUE(Milestone(0).claimed);
  EXPECT_FALSE(Milestone(0).TryClaim());
  EXPECT_TRUE(unpacks.empty());
}

}  // namespace
}  // namespace qz
