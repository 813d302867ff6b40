#include "game/shop/unread/unread_manager.h"

#include "game/foundation/foundation_test.h"
#include "game/shop/unread/unread_badge.h"

namespace qz {
namespace {

using UnreadTest = FoundationTest;

// Two reasons in one place keep the badge until both are gone; a reason whose object dies counts no more; New wins
// over Dot across the places that one badge gathers.
TEST_F(UnreadTest, ABadgeShowsNewBeforeDotUntilEveryReasonIsGone) {
  const auto badge = Spawn(R"(
    components: [{UnreadBadge: {locations: [CoinsPacks, GemPacks], newBadge: ./New, dotBadge: ./Dot}}]
    children: [{name: New}, {name: Dot}])");
  const auto shown = [&] { return badge->Get<UnreadBadge>()->Shown(); };
  const auto first = Spawn("name: First");
  const auto second = Spawn("name: Second");
  RunFrames();
  EXPECT_EQ(shown(), UnreadType::None);
  EXPECT_FALSE(badge->FindChild("Dot")->IsActiveSelf());

  UnreadManager::AddUnreadTag(UnreadType::Dot, UnreadLocation::GemPacks, first);
  EXPECT_EQ(shown(), UnreadType::Dot);
  EXPECT_TRUE(badge->FindChild("Dot")->IsActiveSelf());
  UnreadManager::AddUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, first);
  UnreadManager::AddUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, second);
  UnreadManager::AddUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, second);
  EXPECT_EQ(shown(), UnreadType::New);
  EXPECT_TRUE(badge->FindChild("New")->IsActiveSelf());
  EXPECT_FALSE(badge->FindChild("Dot")->IsActiveSelf());

  UnreadManager::RemoveUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, first);
  EXPECT_EQ(shown(), UnreadType::New);
  UnreadManager::RemoveUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, second);
  EXPECT_EQ(shown(), UnreadType::Dot);
  UnreadManager::RemoveUnreadTag(UnreadType::New, UnreadLocation::CoinsPacks, second);  // Gone already: nothing.

  Destroy(first);
  RunFrames(2);
  EXPECT_EQ(UnreadManager::GetUnreadType(UnreadLocation::GemPacks), UnreadType::None);
  EXPECT_EQ(shown(), UnreadType::None);
  // Another place does not move this badge.
  UnreadManager::AddUnreadTag(UnreadType::New, UnreadLocation::SeasonCompletedMissions, second);
  EXPECT_EQ(UnreadManager::GetUnreadType(UnreadLocation::SeasonCompletedMissions), UnreadType::New);
  EXPECT_EQ(shown(), UnreadType::None);
}

}  // namespace
}  // namespace qz
