#include "match_fixture.h"

namespace qz {
namespace {

struct WinnerCase {
  std::vector<float> health;  // Seat "me" first, then "a", "b", "c".
  std::vector<int> winners;
  int survivors;
  bool draw;
  bool victory;
};

TEST_F(LevelTest, WinnersAreTheCompetitorsTiedAtTheHighestHealth) {
  const std::vector<WinnerCase> cases = {
      {{40, 40}, {0, 1}, 2, true, false},      // a tie is a draw, also for the local player
      {{60, 55}, {0}, 2, false, true},         //
      {{0, 10}, {1}, 1, false, false},         // a dead first competitor is no reference
      {{0, 0, 0}, {0, 1, 2}, 0, true, false},  // all dead: all tie
      {{20, 70, 70, 5}, {1, 2}, 4, true, false},
  };
  const std::vector<std::string> seats = {"me", "a", "b", "c"};
  for (const WinnerCase& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.health));
    Destroy(level->object());
    RunFrames();
    level = Spawn("components: [QZLevelController]")->Get<QZLevelController>();
    std::vector<Ref<Competitor>> joined;
    for (size_t i = 0; i < each.health.size(); ++i) joined.push_back(Join(seats[i], each.health[i]));
    std::vector<Ref<Competitor>> announced;
    int survivors = -1;
    GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, level.get(), [&](const EventParams& p) {
      announced = p.Get<std::vector<Ref<Competitor>>>(0);
      survivors = p.Get<int>(1);
    });
    level->EndLevel();
    std::vector<Ref<Competitor>> expected;
    for (int index : each.winners) expected.push_back(joined[index]);
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(survivors, each.survivors);
    EXPECT_EQ(level->IsDraw(), each.draw);
    EXPECT_EQ(level->IsVictory(), each.victory);
    for (const Ref<Competitor>& competitor : joined) Destroy(competitor->object());
  }
}

TEST_F(LevelTest, TheClockEndsTheLevelOneSecondAfterShowingZeroAndPausesStretchIt) {
  Join("me", 80);
  Join("a", 50);
  int ended = 0, timeUp = 0;
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, level.get(), [&] { ++ended; });
  level->OnTimeUp.Add(level.get(), [&] {
    EXPECT_EQ(ended, 1);  // the level has ended before time-up is told
    ++timeUp;
  });
  StartLevel();
  EXPECT_EQ(level->RemainingTime(), QZLevelController::kDefaultMatchTime);
  RunSeconds(10.5f);
  EXPECT_EQ(level->RemainingTime(), 50);
  level->IsStopCountdownMatchTime = true;
  RunSeconds(5.f);
  EXPECT_EQ(level->RemainingTime(), 49);  // the second under way is still counted
  level->IsStopCountdownMatchTime = false;
  RunSeconds(49.f + 0.4f);
  EXPECT_EQ(level->RemainingTime(), 0);
  EXPECT_EQ(ended, 0);
  RunSeconds(1.2f);
  EXPECT_EQ(level->RemainingTime(), -1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(timeUp, 1);
  EXPECT_TRUE(level->IsVictory());
  RunSeconds(3.f);
  EXPECT_EQ(timeUp, 1);
}

// A developer's test match: the search ran the game fast, the fight goes at normal speed and has no clock. Outside
// developer mode the switched-on settings change nothing.
TEST_F(LevelTest, ADevelopersTestMatchFightsAtNormalSpeedWithoutAClock) {
  WriteContent("data/test/dev.yaml", "is: TestMatchMakingSO\nisTest: true\n");
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer);
    WriteContent("data/boot/game_data.yaml", developer ? "is: GameDataSO\nm_IsDevMode: true\n" : "is: GameDataSO\n");
    Restart();
    Time::SetScale(5.f);
    level = Spawn("components: [{QZLevelController: {testMatchMakingSO: test/dev}}]")->Get<QZLevelController>();
    EXPECT_EQ(Time::Scale(), developer ? 1.f : 5.f);
    Time::SetScale(1.f);
    StartLevel();
    RunSeconds(2.5f);
    EXPECT_EQ(level->RemainingTime(), developer ? 0 : QZLevelController::kDefaultMatchTime - 2);
  }
}

TEST_F(LevelTest, SurrenderDefeatsOnlyAStartedLevelAndTheLevelEndsOnce) {
  const Ref<Competitor> me = Join("me", 100);
  const Ref<Competitor> a = Join("a", 10);
  const Ref<Competitor> b = Join("b", 30);
  int ended = 0, timeUp = 0;
  std::vector<Ref<Competitor>> winners;
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, level.get(), [&](const EventParams& p) {
    winners = p.Get<std::vector<Ref<Competitor>>>(0);
    ++ended;
  });
  level->OnTimeUp.Add(level.get(), [&] { ++timeUp; });

  level->Surrender();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(me->Health(), 100.f);

  StartLevel();
  RunSeconds(2.f);
  level->Surrender();
  EXPECT_EQ(me->Health(), 0.f);
  EXPECT_EQ(winners, std::vector<Ref<Competitor>>{b});  // the healthiest opponent wins
  EXPECT_FALSE(level->IsVictory());
  level->EndLevel();
  level->SetVictory(true);  // a cheat after the end changes health but not the result
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(level->IsVictory());
  RunSeconds(60.f);
  EXPECT_EQ(timeUp, 1);  // the clock still runs out once after a forced end
  (void)a;
}

TEST_F(LevelTest, AForcedVictoryPutsEveryoneElseToZero) {
  const Ref<Competitor> me = Join("me", 5);
  const Ref<Competitor> a = Join("a", 90);
  const Ref<Competitor> b = Join("b", 90);
  Join("a", 90);  // the same seat again is another competitor; a competitor joining twice is listed once:
  b->NotifyCompetitorJoined();
  EXPECT_EQ(level->Competitors().size(), 4u);
  StartLevel();
  level->SetVictory(true);
  EXPECT_EQ(a->Health(), 0.f);
  EXPECT_EQ(b->Health(), 0.f);
  EXPECT_EQ(me->Health(), 5.f);
  EXPECT_TRUE(level->IsVictory());
  EXPECT_FALSE(level->IsDraw());
}

TEST_F(LevelTest, ACompetitorThatLeavesIsForgotten) {
  const Ref<Competitor> me = Join("me", 50);
  const Ref<Competitor> a = Join("a", 90);
  Destroy(a->object());
  RunFrames();
  EXPECT_EQ(level->Competitors(), std::vector<Ref<Competitor>>{me});
  EXPECT_EQ(level->AliveCompetitors(), std::vector<Ref<Competitor>>{me});
  level->EndLevel();
  EXPECT_TRUE(level->IsVictory());
}

}  // namespace
}  // namespace qz
