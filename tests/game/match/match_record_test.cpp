/*
 * Checks how a match is recorded at three levels: the match object alone, the manager that starts
 * and ends matches and announces the steps, and the loop that turns finished levels into rounds.
 * The fixtures build on one another in that order, so later tests can use the helpers of earlier
 * ones. `isVictory` of a `QZPvPMatch` compares the kills of the robots in the scene, team 1 being
 * the player's side, so robots left over from an earlier match in the same test still count. Event
 * order is checked through the shared string `trace`.
 */
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/framework_events.h"
#include "game/framework/game_loop/level_controller.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/qz_robot.h"

namespace qz {
namespace {

// The number of seats in a match comes from the helper `Match`, not from `m_NumOfContestant`: the
// Battle matches below are built with 3, 4, 6 or 8 contestants.
constexpr std::string_view kArena = R"(
assets:
  mode: {is: ModeVariable, m_Key: Mode}
  arena:
    is: QZPvPArenaSO
    m_guid: test-arena
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Normal: {m_MatchTime: 90, m_NumOfContestant: 2}, Battle: {m_MatchTime: 90, m_NumOfContestant: 8}})";

/// Someone taking part, the player or not.
class Person final : public PersonalInfo {
 public:
  Person(std::string name, bool local) : m_Name(std::move(name)), m_Local(local) {}
  bool isLocal() const override { return m_Local; }
  std::string name() const override { return m_Name; }
  Ref<Sprite> avatar() const override { return nullptr; }
  Ref<Sprite> avatarFrame() const override { return nullptr; }
  std::string countryCode() const override { return ""; }
  Ref<Sprite> nationalFlag() const override { return nullptr; }
  // Points are fixed at zero and writes are dropped, so no result can change a contestant between
  // rounds.
  float GetTotalNumOfPoints() const override { return 0; }
  void SetTotalNumOfPoints(float) override {}

 private:
  ENGINE_TYPE(Person, PersonalInfo);
  std::string m_Name;
  bool m_Local;
};
ENGINE_DESCRIBE(Person) {}

class MatchRecordTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("data/test/match.yaml", kArena);
    arena = Content::Load<QZPvPArenaSO>("test/match/arena");
  }

  static std::shared_ptr<PlayerInfo> Contestant(std::string name, bool local = false) {
    // The robot stats are null: kills and health come from the robots that `Robot` spawns, not
    // from the contestant.
    return std::make_shared<QZPlayerInfo>(std::make_shared<Person>(std::move(name), local), nullptr);
  }
  static Ref<PlayerInfoVariable> Seat(std::shared_ptr<PlayerInfo> contestant) {
    const auto seat = CreateAsset<PlayerInfoVariable>();
    seat->SetValue(std::move(contestant));
    return seat;
  }
  /// The player first, then `others` opponents.
  std::shared_ptr<QZPvPMatch> Match(Mode mode, int others) {
    // The player takes index 0 of `Contestants()`, which the tests rely on when they pair robot 0
    // with team 1 and the rest with team 2.
    std::vector<Ref<PlayerInfoVariable>> seats{Seat(Contestant("me", true))};
    for (int i = 0; i < others; ++i) seats.push_back(Seat(Contestant(fmt::format("bot{}", i))));
    return QZPvPMatch::CreateMatch(arena, mode, seats);
  }
  /// A robot without a body, fighting for `team` with `kills` to its name.
  Ref<QZRobot> Robot(int team, int kills, std::shared_ptr<PlayerInfo> contestant = nullptr, float health = 100) {
    // Doubled braces are fmt's escape for a single one, so team 2 gives `components: [{QZRobot:
    // {m_TeamId: 2}}]`.
    const auto robot = Spawn(fmt::format("components: [{{QZRobot: {{m_TeamId: {}}}}}]", team))->Get<QZRobot>();
    // The first frame passes before kills, seat and health are set, so nothing the robot does in
    // that frame can overwrite them.
    RunFrames(1);
    for (int i = 0; i < kills; ++i) robot->GetPlayerKDA()->AddKill();
    if (contestant) robot->SetInfo(Seat(std::move(contestant)));
    robot->SetMaxHealth(100);
    robot->SetHealth(health);
    return robot;
  }
  static std::shared_ptr<PvPMatch::EndgameData> Result(const std::shared_ptr<PvPMatch>& match,
                                                       std::shared_ptr<PlayerInfo> winner, bool left = false) {
    return PvPMatch::CreateEndgameData(match, std::move(winner), left);
  }

  Ref<QZPvPArenaSO> arena;
};

// Two wins of three rounds are a majority and complete the match before the third is played. After
// one win the match has no end result yet.
TEST_F(MatchRecordTest, ATwoPartyMatchCompletesOnItsRoundsOrItsMajority) {
  const auto a = Contestant("a", true);
  const auto b = Contestant("b");
  arena->SetNumOfRounds(3);
  const auto match = PvPMatch::CreateMatch(arena, a, b);
  match->EndRound(Result(match, a));
  EXPECT_FALSE(match->isAbleToComplete());
  EXPECT_FALSE(match->endgameData());
  match->EndRound(Result(match, a));
  EXPECT_TRUE(match->isAbleToComplete());
  EXPECT_TRUE(match->isVictory());
  // Rounds are numbered from one, so the entry at index 1 is round 2.
  EXPECT_EQ(match->rounds()[1]->round(), 2);
  EXPECT_EQ(match->rounds()[1]->loser(), b);

  arena->SetNumOfRounds(5);
  const auto left = PvPMatch::CreateMatch(arena, a, b);
  left->EndRound(Result(left, b));
  left->EndRound(Result(left, b, true));
  // One round won and one round left by `a` give `b` three wins, not two: leaving credits `b` with
  // the majority of the five rounds.
  EXPECT_EQ(left->GetTotalNumOfWonRounds(b), 3);
  EXPECT_TRUE(left->isAbleToComplete());
  EXPECT_EQ(left->endgameData()->contestantAFK(), a);
}

TEST_F(MatchRecordTest, ASurrenderCompletesAMatchOfManyRounds) {
  arena->SetNumOfRounds(3);
  const auto match = Match(Mode::Normal, 1);
  match->EndRound(Result(match, match->GetOpponentInfo()));
  EXPECT_FALSE(match->isAbleToComplete());  // Product matches have no contestant A and B to hold a majority.
  // The same opponent wins again and only two of three rounds are over; the `left` flag alone
  // makes the match complete.
  match->EndRound(Result(match, match->GetOpponentInfo(), true));
  EXPECT_TRUE(match->isAbleToComplete());
  EXPECT_TRUE(match->qzEndgameData());
}

// Traced as player against enemy: 0:0 is a victory because a tie goes to the player, 0:1 is not,
// and 2:1 is stored by `EndRound`. The two later kills make it 2:3, which would be a defeat if the
// result were still computed live.
TEST_F(MatchRecordTest, TheTeamWithAtLeastAsManyKillsWinsAndTheResultStaysOnceStored) {
  const auto match = Match(Mode::Battle, 7);
  Robot(1, 0);
  const auto enemy = Robot(2, 0);
  EXPECT_TRUE(match->isVictory());  // 0 against 0
  enemy->GetPlayerKDA()->AddKill();
  EXPECT_FALSE(match->isVictory());
  Robot(1, 2);
  match->EndRound(Result(match, match->GetLocalPlayerInfo()));
  ASSERT_TRUE(match->endgameData());
  enemy->GetPlayerKDA()->AddKill();
  enemy->GetPlayerKDA()->AddKill();  // after the level: the board must not turn
  EXPECT_TRUE(match->isVictory());
  EXPECT_TRUE(match->qzEndgameData()->isTimesUp());  // no level clock here
}

TEST_F(MatchRecordTest, AMatchThePlayerLeftIsNeverAVictory) {
  // Covers a tie at 0:0 and a lead of 3:0, both of which would be victories had the player stayed.
  for (const bool kills : {false, true}) {
    const auto match = Match(Mode::Normal, 1);
    Robot(1, kills ? 3 : 0);
    Robot(2, 0);
    match->EndRound(Result(match, match->GetOpponentInfo(), true));
    EXPECT_FALSE(match->isVictory()) << kills;
    // The robots go so that the next pass counts its own kills alone. The loop walks a copy,
    // because destroying a robot can change the live list under it.
    for (const auto robot : std::vector(QZRobot::allRobots())) DestroyNow(robot->object());
  }
}

// Contestants are entered in the order they die. With six of them, the first entry ranks 6 and the
// second 5, while those not entered share the place above, here 4. Entering `six[2]` twice adds
// one entry, otherwise the ranks would shift.
TEST_F(MatchRecordTest, DeathsOrderTheRanksAndTheLastStandingIsFirst) {
  const auto match = Match(Mode::Battle, 5);
  std::vector<std::shared_ptr<PlayerInfo>> six;
  for (const auto& seat : match->Contestants()) six.push_back(seat->value());
  match->AddSurvivor(six[1]);
  match->AddSurvivor(six[2]);
  match->AddSurvivor(six[2]);
  EXPECT_EQ(match->survivingContestantOrders().size(), 2u);
  EXPECT_EQ(match->GetRank(six[0]), 4);
  EXPECT_EQ(match->GetRank(six[3]), 4);
  EXPECT_EQ(match->GetRank(six[2]), 5);
  EXPECT_EQ(match->GetRank(six[1]), 6);
  match->AddSurvivor(six[3]);
  match->AddSurvivor(six[4]);
  match->AddSurvivor(six[5]);
  // Five entries leave the player as the one not entered, which gives rank 1. The last to die is
  // second and still counts as victorious; `six[4]`, third, does not.
  EXPECT_EQ(match->rankOfMine(), 1);
  EXPECT_EQ(match->GetRank(six[5]), 2);
  EXPECT_TRUE(match->CheckVictoryStatus(six[0]));
  EXPECT_TRUE(match->CheckVictoryStatus(six[5]));
  EXPECT_FALSE(match->CheckVictoryStatus(six[4]));
}

TEST_F(MatchRecordTest, AMatchWithoutContestantsIsNotPrepared) {
  const auto match = QZPvPMatch::CreateMatch(arena, Mode::Normal, {});
  // `Trace` would add `prepared` if the event fired, so the empty trace shows that preparation
  // stopped at the error.
  Trace(match->onMatchPrepared, "prepared");
  ExpectError("Bruhhh???");
  match->PrepareMatch();
  EXPECT_EQ(trace, "");
}

class MatchManagerTest : public MatchRecordTest {
 protected:
  void SetUp() override {
    MatchRecordTest::SetUp();
    manager = Spawn(R"(components:
  - QZPvPMatchManager:
      m_MatchPreparedEventCode: QZPvPEventCode.OnMatchPrepared
      m_MatchStartedEventCode: QZPvPEventCode.OnMatchStarted
      m_MatchCompletedEventCode: QZPvPEventCode.OnMatchCompleted
      m_RoundCompletedEventCode: QZPvPEventCode.OnRoundCompleted
      m_FinalRoundCompletedEventCode: QZPvPEventCode.OnFinalRoundCompleted)")
                  ->Get<QZPvPMatchManager>();
    // Hears every event but keeps the names of the `QZPvPEventCode` ones, each followed by a
    // space, hence the trailing space in the expected strings. Events that a test raises itself
    // are recorded too.
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) {
      if (code.Is<QZPvPEventCode>()) trace += code.Name() + " ";
    });
  }

  Ref<QZPvPMatchManager> manager;
};

// The repeated start, the repeated end and the round ended after the match must leave no mark. A
// single round is here also the final one, so it announces both round events.
TEST_F(MatchManagerTest, EachStepHappensOnceInOrder) {
  const auto match = Match(Mode::Normal, 1);
  manager->PrepareMatch(match);
  manager->StartMatch(match);
  manager->StartMatch(match);
  EXPECT_EQ(manager->inProgressMatches().size(), 1u);
  EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match);
  manager->EndRound(match, match->GetLocalPlayerInfo(), false);
  manager->EndMatch(match);
  manager->EndMatch(match);
  manager->EndRound(match, match->GetLocalPlayerInfo(), false);
  EXPECT_EQ(TakeTrace(), "OnMatchPrepared OnMatchStarted OnRoundCompleted OnFinalRoundCompleted OnMatchCompleted ");
  EXPECT_FALSE(manager->GetCurrentMatchOfPlayer());
  // No robot was spawned, so the kills are 0:0 and the match counts as won.
  EXPECT_EQ(arena->totalNumOfWonMatches(Mode::Normal), 1);
}

TEST_F(MatchManagerTest, ASurrenderCountsAsAbandonedAndAKillLeadAsWon) {
  const auto left = Match(Mode::Normal, 1);
  Robot(1, 1);
  manager->StartMatch(left);
  manager->EndRound(left, left->GetOpponentInfo(), true);
  manager->EndMatch(left);
  const auto lost = Match(Mode::Normal, 1);
  // The robot of the first match is still there with its kill, so the score is 1:2. One enemy kill
  // would only tie and count as a win for the player.
  Robot(2, 2);
  manager->StartMatch(lost);
  manager->EndRound(lost, lost->GetOpponentInfo(), false);
  manager->EndMatch(lost);
  EXPECT_EQ(arena->totalNumOfAbandonedMatches(Mode::Normal), 1);
  EXPECT_EQ(arena->totalNumOfLostMatches(Mode::Normal), 1);
  EXPECT_EQ(arena->totalNumOfWonMatches(Mode::Normal), 0);
}

TEST_F(MatchManagerTest, DeathsEnterTheOrderAndTheFinalRoundRanksTheStandingByHealth) {
  const auto match = Match(Mode::Battle, 3);
  std::vector<Ref<QZRobot>> robots;
  const float health[] = {10, 50, 30, 70};
  for (int i = 0; i < 4; ++i) {
    robots.push_back(Robot(i == 0 ? 1 : 2, 0, match->Contestants()[i]->value(), health[i]));
  }
  manager->StartMatch(match);
  // Robot 3 dies first and so ranks last, 4, despite its 70 health at the start. The final round
  // then enters the others from weakest to healthiest: 10 ranks 3, 30 ranks 2 and 50 ranks 1.
  robots[3]->SetHealth(0);
  GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, robots[3]);
  manager->EndRound(match, match->GetLocalPlayerInfo(), false);
  EXPECT_EQ(match->GetRank(robots[1]->PlayerInfoVariable()->value()), 1);
  EXPECT_EQ(match->GetRank(robots[2]->PlayerInfoVariable()->value()), 2);
  EXPECT_EQ(match->rankOfMine(), 3);
  EXPECT_EQ(match->GetRank(robots[3]->PlayerInfoVariable()->value()), 4);
}

TEST_F(MatchManagerTest, ABattleLeftEarlyRanksItsStandingRobotsOnlyWhenItsClockRunsOut) {
  const auto match = Match(Mode::Battle, 2);
  for (int i = 0; i < 3; ++i) Robot(i == 0 ? 1 : 2, 0, match->Contestants()[i]->value(), 10.f * (i + 1));
  const auto level = Spawn("components: [QZLevelController]")->Get<QZLevelController>();
  manager->StartMatch(match);
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart);
  RunSeconds(5.f);
  manager->EndRound(match, match->GetOpponentInfo(), true);  // left with 85 s on the clock
  EXPECT_TRUE(match->survivingContestantOrders().empty());
  // The limit of 90 s is longer than the 85 s left, so the wait can reach the end of the clock.
  ASSERT_TRUE(RunUntil([&] { return !match->survivingContestantOrders().empty(); }, 90.f));
  EXPECT_LE(level->RemainingTime(), 0);
  EXPECT_EQ(match->survivingContestantOrders().size(), 3u);
  EXPECT_EQ(match->GetRank(match->Contestants()[2]->value()), 1);  // the healthiest
}

// The level starts at 1. The first cheer raises it to 2, one a second later is ignored, and one
// 3.1 s after the first raises it to 3. Each ten quiet seconds then take one level away. A level
// beyond the top one, such as 7, plays the loudest sound.
TEST_F(MatchManagerTest, TheCrowdCheersUpAtMostEveryThreeSecondsAndCalmsAfterTen) {
  manager->StartMatch(Match(Mode::Normal, 1));
  RunSeconds(3.05f);
  manager->HandleSoundAudienceCheer();
  RunSeconds(1);
  manager->HandleSoundAudienceCheer();
  EXPECT_EQ(manager->audienceCheerLevel(), 2);
  RunSeconds(2.1f);
  manager->HandleSoundAudienceCheer();
  EXPECT_EQ(manager->audienceCheerLevel(), 3);
  RunSeconds(10.1f);
  EXPECT_EQ(manager->audienceCheerLevel(), 2);
  RunSeconds(10);
  EXPECT_EQ(manager->audienceCheerLevel(), 1);
  EXPECT_EQ(QZPvPMatchManager::GetSFXlevel(7), SFX::Audience_Level3);
}

class MatchLoopTest : public MatchManagerTest {
 protected:
  void SetUp() override {
    MatchManagerTest::SetUp();
    WriteContent("data/test/levels.yaml", R"(
      is: LoopBackLevelStorage
      levelAssets: [{is: TemplateBasedLevelAsset, levelTemplate: {name: Level, components: [BaseLevelController]}}])");
    loop =
        Spawn("components: [{QZPvPStateGameController: {levelStorage: test/levels}}]")->Get<QZPvPStateGameController>();
    // The loop gets a frame to start before a test starts a match.
    RunFrames(1);
  }
  // Counts the level controllers in the scenes: a result of 1 after a round means that the old
  // level is gone as well as that the new one is there.
  int LevelsLoaded() const { return static_cast<int>(FindAllInScenes<LevelController>().size()); }
  void EndLevel(bool won) {
    GameEventHandler::Invoke(EnumValue(won ? LevelEventCode::OnWinLevel : LevelEventCode::OnLoseLevel));
    // The frames give the loop time to record the round and replace the level before the test
    // looks.
    RunFrames(3);
  }

  Ref<QZPvPStateGameController> loop;
};

TEST_F(MatchLoopTest, EachLevelBecomesARoundUntilTheMatchCanComplete) {
  arena->SetNumOfRounds(3);
  const auto match = Match(Mode::Normal, 1);
  manager->StartMatch(match);
  RunFrames(3);
  ASSERT_EQ(LevelsLoaded(), 1);
  EndLevel(false);
  ASSERT_EQ(match->rounds().size(), 1u);
  EXPECT_EQ(match->rounds()[0]->winner(), match->GetOpponentInfo());
  EXPECT_EQ(LevelsLoaded(), 1);  // the next round's level
  EndLevel(true);
  EXPECT_EQ(match->rounds()[1]->winner(), match->GetLocalPlayerInfo());
  EXPECT_FALSE(match->isAbleToComplete());
}

TEST_F(MatchLoopTest, ASurrenderedLevelGoesToTheOpponentAndTheMatchEndsAbandoned) {
  arena->SetNumOfRounds(3);
  const auto match = Match(Mode::Normal, 1);
  manager->StartMatch(match);
  RunFrames(3);
  // Drops the events of the start, so that the comparison below begins with the surrender.
  TakeTrace();
  GameEventHandler::Invoke(QZPvPEventCode::OnLeaveInMiddleOfMatch, std::static_pointer_cast<PvPMatch>(match),
                           match->GetOpponentInfo());
  EndLevel(true);  // the level itself would call it won: 0 kills against 0
  EXPECT_TRUE(loop->IsSurrender());
  EXPECT_TRUE(match->isAbleToComplete());
  EXPECT_FALSE(match->isVictory());
  // `OnMatchCompleted` is not in the trace yet: the match ends, and is counted as abandoned, in
  // `LeaveGame`.
  EXPECT_EQ(TakeTrace(), "OnLeaveInMiddleOfMatch OnRoundCompleted OnFinalRoundCompleted ");
  loop->LeaveGame();
  EXPECT_EQ(arena->totalNumOfAbandonedMatches(Mode::Normal), 1);
  EXPECT_EQ(arena->totalNumOfWonMatches(Mode::Normal), 0);
}

}  // namespace
}  // namespace qz
