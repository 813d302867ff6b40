#include "game/foundation/events/game_event_handler.h"
#include "game/match/kills/kill_and_death_tracker.h"
#include "game/match/match_events.h"
#include "game/robot/robot_fixture.h"
#include "mission_test.h"

namespace qz {
namespace {

/// The kill missions over real robots: the player's kills are announced as the kill tracker announces them.
class MultiKillTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: economy/currency_services");
    store = Content::Load<MissionSavedDataSO>("missions/store");
    tracker = Spawn("components: [KillAndDeathTracker]")->Get<KillAndDeathTracker>();
    player = Robot("player", true);
    enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
    RunFrames();
  }
  std::shared_ptr<MissionData> Mission(MissionTargetType type) {
    auto mission = std::make_shared<MissionData>(5, type, MissionScope::Daily, 10, MissionDifficulty::Easy,
                                                 store->CreateMissionProgressTracker(false, type, {}), false, -1);
    mission->InitData(nullptr);
    return mission;
  }
  void Kills(int count) {
    for (int i = 0; i < count; ++i)
      GameEventHandler::Invoke(KillingSystemEvent::OnKillDeathInfosUpdated, tracker, player, enemy);
  }

  Ref<MissionSavedDataSO> store;
  Ref<KillAndDeathTracker> tracker;
  Ref<QZRobot> player, enemy;
};

TEST_F(MultiKillTest, AMatchCountsOnlyItsOwnKillsAlsoAfterOneLeftWithoutItsFinalRound) {
  using T = MissionTargetType;
  const auto doubles = Mission(T::KillMaster_Count_DoubleKill);
  const auto triples = Mission(T::KillMaster_Count_TripleKill);
  const auto any = Mission(T::KillMaster_Count_Any);
  // A match left after one kill: it never reaches its final round.
  const auto left = std::make_shared<FakeMatch>(Mode::Battle, true);
  GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, left);
  Kills(1);
  // The next match: one kill is no double kill, whatever the match before counted.
  const auto next = std::make_shared<FakeMatch>(Mode::Battle, true);
  GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, next);
  Kills(1);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, next);
  EXPECT_EQ(doubles->progress(), 0.f);
  // Three kills in a won match: a double and a triple kill.
  GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, next);
  Kills(3);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, next);
  EXPECT_EQ(doubles->progress(), 1.f);
  EXPECT_EQ(triples->progress(), 1.f);
  EXPECT_EQ(any->progress(), 5.f);  // Every kill counts for the plain kill mission.
  // A lost match pays no multi-kill.
  const auto lost = std::make_shared<FakeMatch>(Mode::Battle, false, 3);
  GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, lost);
  Kills(4);
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, lost);
  EXPECT_EQ(triples->progress(), 1.f);
}

}  // namespace
}  // namespace qz
