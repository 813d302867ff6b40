#include "engine/core/math/random.h"
#include "game/ai/duel_bot_fixture.h"
#include "game/ai/states/looking_for_target_state.h"
#include "game/boosters/booster.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/robot/driving/car_physics.h"
#include "game/stage/navigation/normal_point.h"

namespace qz {
namespace {

/// Counts its updates.
class TallyState : public AIBotState {
 public:
  void OnStateUpdate() override { ++updates; }
  int updates = 0;

 private:
  ENGINE_TYPE(TallyState, AIBotState);
};

/// Says what it is told to, and counts how often it was asked.
class SetTransition : public AIBotStateTransition {
 public:
  bool Decide() override {
    ++calls;
    return decides;
  }
  int calls = 0;
  bool decides = false;

 private:
  ENGINE_TYPE(SetTransition, AIBotStateTransition);
};

ENGINE_DESCRIBE(TallyState) {}
ENGINE_DESCRIBE(SetTransition) { FIELD(decides); }

class AIBotControllerTest : public DuelBotTest {
 protected:
  /// A robot whose driver runs `states`, written as content.
  Ref<AIBotController> Driver(std::string_view states) {
    const Ref<SceneObject> object = Spawn(
        fmt::format("{{layer: EnemyPart, components: [QZRobot: {{}}, AIBotController: {{states: {}}}]}}", states));
    object->Get<QZRobot>()->SetMaxHealth(100.f);
    object->Get<QZRobot>()->SetHealth(100.f);
    return object->Get<AIBotController>();
  }

  template <class T>
  static Ref<T> StateAt(const Ref<AIBotController>& bot, size_t index) {
    return Ref<AIBotState>(bot->States().at(index).get()).As<T>();
  }
  template <class T>
  static Ref<T> TransitionAt(const Ref<AIBotController>& bot, size_t state, size_t index) {
    return Ref<AIBotStateTransition>(bot->States().at(state)->Transitions().at(index).get()).As<T>();
  }
};

TEST_F(AIBotControllerTest, TheFirstTransitionThatDecidesWinsTheFrameAndTheNewStateWaitsForTheNext) {
  const Ref<AIBotController> bot = Driver(R"([
      TallyState: {stateId: a, transitions: [SetTransition: {targetStateID: b, decides: true},
                                                SetTransition: {targetStateID: c, decides: true}]},
      TallyState: {stateId: b}, TallyState: {stateId: c}, TallyState: {stateId: b}])");
  RunFrames(1);
  EXPECT_FALSE(bot->IsRunning()) << "it waits for the level";
  StartLevel();
  EXPECT_EQ(bot->CurrentState(), StateAt<AIBotState>(bot, 0));
  RunFrames(1);
  EXPECT_EQ(bot->CurrentState(), StateAt<AIBotState>(bot, 1)) << "of two states with one id, the first";
  EXPECT_EQ(StateAt<TallyState>(bot, 0)->updates, 1);
  EXPECT_EQ(StateAt<TallyState>(bot, 1)->updates, 0);
  EXPECT_EQ(TransitionAt<SetTransition>(bot, 0, 0)->calls, 1);
  EXPECT_EQ(TransitionAt<SetTransition>(bot, 0, 1)->calls, 0);
  RunFrames(1);
  EXPECT_EQ(StateAt<TallyState>(bot, 1)->updates, 1);
}

TEST_F(AIBotControllerTest, ANewTargetIsAnnouncedAndRestartsThePathClockButTheSameOneChangesNothing) {
  const Ref<AIBotController> bot = Driver("[TallyState: {stateId: a}]");
  const Ref<SceneObject> goal = Spawn("components: [NormalPoint]");
  std::vector<Ref<INavigationPoint>> announced;
  Object listener;
  bot->onTargetChanged.Add(&listener, [&](const Ref<INavigationPoint>& point) { announced.push_back(point); });
  const Ref<INavigationPoint> point = goal->Get<NormalPoint>();
  bot->SetTarget(point);
  bot->TotalTimeNotFindPathToTarget = 3.f;
  bot->SetTarget(point);
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(bot->TotalTimeNotFindPathToTarget, 3.f);
  bot->SetTarget(nullptr);
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_FALSE(announced.back());
  EXPECT_EQ(bot->TotalTimeNotFindPathToTarget, 0.f);
}

// The bot dies: at the end of that frame it lets go of its target and stops; brought back, it starts over.
TEST_F(AIBotControllerTest, ADeadBotStopsAtTheEndOfTheFrameAndARespawnedOneDrivesOn) {
  Stage("stages/duel/desert");
  const Ref<QZRobot> player = Player(SpawnPoint(0));
  player->SetDisarmed(true);
  const Ref<AIBotController> bot = Bot("bot", SpawnPoint(2), "medium", kBack);
  RunFrames(2);
  StartLevel();
  RunSeconds(1.f);
  ASSERT_TRUE(bot->IsRunning());
  ASSERT_TRUE(bot->Target());
  const Ref<QZRobot> robot = bot->Robot();
  robot->SetHealth(0.f);
  EXPECT_TRUE(bot->IsRunning()) << "until the end of the frame";
  RunFrames(1);
  EXPECT_FALSE(bot->IsRunning());
  EXPECT_FALSE(bot->Target());

  robot->DestroyRobot();
  robot->object()->SetPosition(SpawnPoint(2));
  robot->SetHealth(robot->MaxHealth());
  robot->BuildRobot(false);
  RunFrames(1);
  EXPECT_TRUE(bot->IsRunning());
  const Vec3 start = bot->OwnPoint();
  RunSeconds(2.f);
  EXPECT_GT(Length(bot->OwnPoint() - start), 3.f) << "the new body drives";
}

// Targets vanish: a booster is taken away while the bot drives to it, and a robot is righted with no target at all.
// Either way the bot looks for a new one.
TEST_F(AIBotControllerTest, ABotWhoseTargetIsGoneLooksForAnother) {
  const Ref<SceneObject> yard = Spawn(R"(
name: Yard
components: [NavSurface: {}, QZFightingStage: {}]
children:
  - {name: Floor, layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: [30, 1, 30]]}
  - {use: boosters/booster_services})");
  const Ref<SceneObject> heal = Spawn("use: boosters/heal", yard);
  heal->SetPosition({0, 0, 10});
  const Ref<AIBotController> bot = Bot("bot", {0, 0.5f, -8}, "medium");
  RunFrames(2);
  StartLevel();
  RunSeconds(0.5f);
  ASSERT_EQ(StateOf(bot), "chasing");
  DestroyNow(heal);
  RunFrames(3);
  EXPECT_EQ(StateOf(bot), "looking");
  EXPECT_FALSE(bot->Target());

  // Toppled while it has nothing to do, it is righted and, finding no target, goes on looking.
  bot->object()->SetRotation(FromEuler(0, 0, 180));
  bot->object()->SetPosition(bot->object()->Position() + Vec3(0, 2, 0));
  bool righted = false;
  for (float t = 0.f; t < 8.f && !(righted && StateOf(bot) == "looking"); t += 0.05f) {
    RunSeconds(0.05f);
    righted = righted || StateOf(bot) == "upside_down" || StateOf(bot) == "chasing";
  }
  EXPECT_EQ(StateOf(bot), "looking");

  // A robot that it fights is taken off the field.
  const Ref<QZRobot> enemy = Player(bot->OwnPoint() + bot->CarPhysics()->object()->Forward() * 6.f);
  enemy->SetDisarmed(true);
  for (float t = 0.f; t < 10.f && StateOf(bot) != "attacking"; t += 0.05f) RunSeconds(0.05f);
  ASSERT_EQ(StateOf(bot), "attacking");
  DestroyNow(enemy->object());
  RunFrames(3);
  EXPECT_EQ(StateOf(bot), "looking");
}

// One opponent 10 away and one booster 20 away: the nearer gets the double weight, 0.6 x 2 against 0.35 x 1. The
// bot itself, a wreck and a teammate are never picked.
TEST_F(AIBotControllerTest, ATargetIsDrawnByKindAndNearnessAndNeverTheBotItselfAWreckOrATeammate) {
  const Ref<SceneObject> yard = Spawn(R"(
name: Yard
components: [NavSurface: {}, QZFightingStage: {}]
children:
  - {name: Floor, layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: [60, 1, 60]]}
  - {use: boosters/booster_services})");
  Spawn("use: boosters/heal", yard)->SetPosition({0, 0, 20});
  const Ref<AIBotController> bot = Bot("bot", {0, 0.5f, 0}, "medium");
  const Ref<QZRobot> enemy = Player({0, 0.5f, 10});
  const Ref<QZRobot> wreck = Robot("bot2", false, {-8, 0.5f, 0}, "PlayerPart");
  wreck->SetTeamId(1);
  const Ref<AIBotController> mate = Bot("bot3", {8, 0.5f, 0}, "medium");
  RunFrames(2);
  wreck->SetHealth(0.f);
  RunFrames(1);
  const Ref<LookingForTargetState> looking = StateAt<LookingForTargetState>(bot, 0);
  ASSERT_TRUE(looking);
  Random() = RandomSource(3);
  int enemies = 0, boosters = 0;
  for (int i = 0; i < 600; ++i) {
    Ref<INavigationPoint> found;
    ASSERT_TRUE(looking->TryFindTarget(found));
    const Ref<QZRobot> robot = found.As<QZRobot>();
    ASSERT_FALSE(robot == bot->Robot() || robot == wreck || robot == mate->Robot());
    if (robot == enemy) ++enemies;
    if (found->GetPointType() == PointType::CollectablePoint) ++boosters;
  }
  EXPECT_EQ(enemies + boosters, 600);
  // Half of the draws among robots land on the teammate, which leaves the booster alone for that draw.
  EXPECT_NEAR(enemies / 600.f, 0.5f * 1.2f / 1.55f, 0.06f);
}

// On a team stage the team driver takes computer robots, except in a duel; never do both drive one robot.
TEST_F(AIBotControllerTest, ADuelIsDrivenByTheDuelDriverAndABattleByTheTeamDriver) {
  for (const Mode mode : {Mode::Normal, Mode::Battle}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The match has started before its robots are made, as in the match scene.
    const Ref<SceneObject> manager = Spawn("components: [QZPvPMatchManager]");
    const Ref<PlayerInfoVariable> seat = Content::Load<PlayerInfoVariable>("test/seats/player");
    seat->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("player", true), nullptr));
    const auto match = QZPvPMatch::CreateMatch(CreateAsset<QZPvPArenaSO>(), mode, {seat});
    manager->Get<QZPvPMatchManager>()->PrepareMatch(match);
    manager->Get<QZPvPMatchManager>()->StartMatch(match);
    ASSERT_TRUE(manager->Get<QZPvPMatchManager>()->GetCurrentMatchOfPlayer());
    const Ref<SceneObject> stage = Stage("stages/duel/desert");
    const Ref<QZRobot> player = Player(SpawnPoint(0));
    const Ref<AIBotController> bot = Bot("bot", SpawnPoint(2), "medium", kBack, "EnemyPart", 0, true);
    RunFrames(2);
    const bool duel = mode == Mode::Normal;
    EXPECT_EQ(bot->IsEnabled(), duel);
    EXPECT_EQ(bot->Robot()->BotController()->IsEnabled(), !duel);
    StartLevel();
    EXPECT_EQ(bot->IsRunning(), duel);
    for (const Ref<SceneObject>& object : {bot->object(), player->object(), stage, manager}) DestroyNow(object);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace qz
