/*
 * Spawns an InitInfo component over a seat with no value and checks the opponent it puts there:
 * robot stats, AI style and an anonymous identity from the people database.
 */
#include <gtest/gtest.h>

#include "game/ai/qz_ai_profile.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/player_info.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using engine::Content;

class InitInfoTest : public engine::EngineTest {};

TEST_F(InitInfoTest, TheFirstFightsOpponentGetsANewAnonymousMediumIdentityWithItsRobotAndStyleOnce) {
  // Written before it is loaded, and with no value of its own.
  WriteContent("data/test/first_rival.yaml", "is: PlayerInfoVariable\n");
  const auto seat = Content::Load<PlayerInfoVariable>("test/first_rival");
  Spawn(R"(components:
  - InitInfo:
      enemyInfo: test/first_rival
      personalInfos: identity/people/database
      enemyStatSO: parts/loadout/PlayerRobotStats
      profile: ai/profiles/easy)");
  // The seat holds a general player info. The cast gives null for any other kind, so it is
  // asserted before use.
  const auto bot = std::dynamic_pointer_cast<QZBotInfo>(seat->value());
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->robotStatsSO, Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats"));
  EXPECT_EQ(bot->aiProfile, Content::Load<QZ_AIProfile>("ai/profiles/easy"));
  const auto identity = std::dynamic_pointer_cast<AIBotInfo>(bot->personalInfo);
  ASSERT_TRUE(identity);
  EXPECT_TRUE(Content::Load<PlayerDatabaseSO>("identity/people/database")->IsAnonymousBot(identity));
  // The identity is Medium although the AI profile is the easy one: the two are set separately.
  EXPECT_EQ(identity->difficultyType(), DifficultyType::Medium);
  // Later frames must leave the very same object in the seat.
  RunFrames(2);
  EXPECT_EQ(seat->value(), bot);  // set once, when created
}

}  // namespace
}  // namespace qz
