#include "engine/core/objects/object.h"
#include "engine/text/text.h"
#include "game/match/revive/revive_system.h"
#include "game/match/revive/team_match_revive.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"
#include "robot_fixture.h"

namespace qz {
namespace {

/// A team match, as the shipped revive sets it up: deaths are announced at once, and every robot comes back whole,
/// here after five seconds.
class TeamReviveTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    const Ref<SceneObject> match = Spawn("{use: match/team_revive, with: {delay: 5}}");
    text = match->FindDescendant("Line")->Get<Text>();
    revive = match->GetInChildren<TeamMatchRevive>();
  }

  /// What the respawn line says at each second mark, from now for `seconds`.
  std::vector<std::string> Lines(float seconds) {
    std::vector<std::string> lines;
    for (float t = 0.f; t < seconds; t += 0.5f) {
      RunSeconds(0.5f);
      lines.push_back(text->text());
    }
    return lines;
  }

  Ref<Text> text;
  Ref<TeamMatchRevive> revive;
};

TEST_F(TeamReviveTest, ThePlayerCountsDownToARespawnAndABotComesBackAfterTheDelay) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> bot = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  StartLevel();
  RunFrames();
  const float full = player->Health();
  player->SetHealth(0.f);
  bot->SetHealth(0.f);
  // The line is read at 0.5, 1, 1.5 ... 7 s.
  const std::vector<std::string> lines = Lines(7.f);
  const std::vector<std::string> expected{"",
                                          "Respawn in 5s...",
                                          "Respawn in 5s...",
                                          "Respawn in 5s...",
                                          "Respawn in 4s...",
                                          "Respawn in 4s...",
                                          "Respawn in 3s...",
                                          "Respawn in 3s...",
                                          "Respawn in 2s...",
                                          "Respawn in 2s...",
                                          "Respawn in 1s...",
                                          "Respawn in 1s...",
                                          "Ready!",
                                          "Ready!"};
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(bot->IsDead());
  RunSeconds(0.4f);
  EXPECT_TRUE(player->IsDead());
  RunSeconds(0.2f);
  EXPECT_FALSE(player->IsDead());
  // Revived where it stands, whole.
  EXPECT_EQ(player->Health(), full);
  EXPECT_TRUE(player->ChassisInstance()->CarPhysics()->CanMove());
}

// A surrender sets the dead player's health to 0 once more, and the match may end during the countdown.
TEST_F(TeamReviveTest, ASecondNoticeOfADeathRestartsTheCountdownAndTheMatchEndStopsIt) {
  const Ref<QZRobot> player = Robot("player", true);
  StartLevel();
  RunFrames();
  player->SetHealth(0.f);
  RunSeconds(3.f);
  GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, player);
  RunSeconds(3.f);
  EXPECT_TRUE(revive->IsCountingDown());
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr);
  EXPECT_FALSE(revive->IsCountingDown());
  RunSeconds(10.f);
  EXPECT_TRUE(player->IsDead());
}

// The player wrecked after the last round is over, as the result board rises: no countdown comes over the board.
TEST_F(TeamReviveTest, ADeathAfterTheLastRoundBringsNoCountdown) {
  const Ref<QZRobot> player = Robot("player", true);
  StartLevel();
  RunFrames();
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr);
  player->SetHealth(0.f);
  RunSeconds(3.f);
  EXPECT_FALSE(revive->IsCountingDown());
  EXPECT_EQ(text->text(), "");
  RunSeconds(10.f);
  EXPECT_TRUE(player->IsDead());
}

// Each dies in the middle of a gunfight, with shots in flight, boosters, a heal, a stun and a slow running.
TEST_F(TeamReviveTest, RobotsDieAndRespawnTwoHundredTimesWithoutLeavingAnythingBehind) {
  Spawn("use: weapons/bullet_pool");
  const Ref<QZRobot> player = Robot("player", true, {0, 0, -3});
  const Ref<QZRobot> bot = Robot("bot", false, {0, 0, 3}, "EnemyPart");
  bot->SetTeamId(1);
  bot->object()->SetRotation(FromEuler(0, 180, 0));
  // Every kind of booster lies under each robot, and comes back there after each pick-up.
  Spawn("use: boosters/booster_services");
  for (const Ref<QZRobot>& robot : {player, bot}) {
    for (const char* kind : {"attack", "attack_speed", "giant", "heal", "speed"}) {
      Spawn(fmt::format("use: boosters/{}", kind))->SetPosition(robot->object()->Position());
    }
  }
  int shotsLanded = 0;
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, player.get(), [&] { ++shotsLanded; });
  StartLevel();
  RunFrames();
  int settled = 0;
  size_t bodyParts = 0;
  const auto Parts = [&] {
    return player->GetAllInChildren<QZPart>(Inactive::Include).size() +
           bot->GetAllInChildren<QZPart>(Inactive::Include).size();
  };
  for (int round = 0; round < 100; ++round) {
    for (const Ref<QZRobot>& robot : {player, bot}) {
      robot->StartHealing(nullptr, nullptr, 0.5f, 0.01f, 0.2f);
      robot->CombatEffectController()->ApplyEffect(std::make_shared<StunEffect>(2.f, false, nullptr, true));
      robot->CombatEffectController()->ApplyEffect(std::make_shared<SlowEffect>(4.f, 0.5f, 0.5f, false, nullptr));
    }
    RunSeconds(round == 0 ? 3.f : 1.2f);  // the first fight waits out the guns' random start
    player->SetHealth(0.f);
    bot->SetHealth(0.f);
    ASSERT_TRUE(RunUntil([&] { return !player->IsDead() && !bot->IsDead(); }, 10.f)) << "round " << round;
    // The shots' pools grow to the most that ever flew at once, which took 50 fights here; then nothing may grow.
    if (round == 49) settled = Object::LiveCount();
    if (round == 0) bodyParts = Parts();
  }
  EXPECT_EQ(player->GetPlayerKDA()->Deaths, 100);
  EXPECT_EQ(bot->GetPlayerKDA()->Deaths, 100);
  EXPECT_GT(shotsLanded, 100) << "the robots fought";
  EXPECT_GT(player->GetTotalNumOfConsumedBoosters(), 10) << "and took boosters";
  EXPECT_LE(Object::LiveCount(), settled);
  EXPECT_EQ(Parts(), bodyParts) << "each respawn builds the same body, and takes the old one away";
}

}  // namespace
}  // namespace qz
