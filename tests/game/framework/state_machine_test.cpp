/*
 * Runs state machines built directly, from assets and from scene components, and then the level
 * loop of StateGameController. The direct test reads the order of starts and stops from a trace
 * string, the asset test counts entries, and the guard test follows the name of the current state
 * while the scene moves. In the level loop control passes from StartNextLevel to a spawned level,
 * and a win or lose event sent through GameEventHandler ends the round and decides which level
 * comes next.
 */
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/game_loop/state_game_controller.h"
#include "game/framework/state_machine/component_state_machine.h"
#include "game/framework/state_machine/editable_state_machine.h"
#include "support/engine_test.h"

namespace qz {
namespace {

TEST(StateMachine, FirstTriggerWinsAndStoppedStatesHearNothing) {
  using namespace StateMachine;
  std::string trace;
  // Notes starts as "+" and stops as "-"; both lambdas refer to the trace, which must outlive the
  // states.
  const auto noting = [&](std::string name) {
    return std::make_shared<ActionBehaviour>([&trace, name] { trace += "+" + name; },
                                             [&trace, name] { trace += "-" + name; });
  };
  const auto always = [] { return std::make_shared<PredicateEvent>([] { return true; }); };
  const auto button = std::make_shared<ManualEvent>();
  State a(noting("a")), b(noting("b")), c(noting("c"));
  // Two triggers that both hold: the first in the list takes the machine to b, and c is never
  // entered.
  a.transitions = {{always(), &b}, {always(), &c}};
  b.transitions = {{button, &b}};

  Controller controller;
  controller.Start(&a);
  // This press comes before b is current, so it leaves no mark.
  button->InvokeTrigger();
  controller.Update();
  EXPECT_EQ(trace, "+a-a+b");
  // b leads to itself, so a press stops and restarts it: "-b+b". After Stop the same press adds
  // nothing.
  button->InvokeTrigger();
  controller.Stop();
  button->InvokeTrigger();
  EXPECT_EQ(trace, "+a-a+b-b+b-b");
}

class CountingState : public StateSO {
 public:
  int entries = 0;

 private:
  ENGINE_TYPE(CountingState, StateSO);
  void SetupState(const EventParams&) override {}
  void StateEnable() override { ++entries; }
  void StateUpdate() override {}
  void StateDisable() override {}
};
ENGINE_DESCRIBE(CountingState) {}

class AtOnce : public TransitionSO {
  ENGINE_TYPE(AtOnce, TransitionSO);
  void SetupTransition(const EventParams&) override {}
  std::shared_ptr<StateMachine::Event> TriggerEvent() override {
    return std::make_shared<StateMachine::PredicateEvent>([] { return true; });
  }
};
ENGINE_DESCRIBE(AtOnce) {}

using Machines = EngineTest;

TEST_F(Machines, AuthoredStatesMayFormACycle) {
  WriteContent("data/states.yaml", R"(
    is: CountingState
    assets:
      ping: {transitions: [{is: AtOnce, targetState: ./pong}]}
      pong: {transitions: [{is: AtOnce, targetState: ./ping}]})");
  const auto machine = Spawn("components: [{EditableStateMachineController: {states: [states/ping, states/pong]}}]")
                           ->Get<EditableStateMachineController>();
  machine->StartStateMachine();
  RunFrames(4);
  machine->StopStateMachine();
  RunFrames(4);
  // Entries of ping come at the start and in the second and fourth frames, with pong in the first
  // and third.
  EXPECT_EQ(Content::Load<CountingState>("states/ping")->entries, 3);
}

TEST_F(Machines, GuardPatrolsChasesAnIntruderAndRests) {
  Spawn("{position: [0, -0.5, 0], components: [{BoxCollider: {size: [60, 1, 60]}}]}");
  Spawn("{tag: Intruder, position: [8, 0.5, 3], components: [SphereCollider, {RigidBody: {kinematic: true}}]}");
  const auto scene = Spawn(R"(
    components: [{PolyPath: {points: [[0, 0, 0], [8, 0, 0]]}}]
    children:
      - name: Guard
        components:
          - ForceBasedCharacterController: {rb: ./Body}
          - StateMachineController: {entryState: $Walk}
        children:
          - {name: Body, components: [RigidBody, {SphereCollider: {center: [0, 0.5, 0]}}]}
          - name: Sight
            components: [{SphereCollider: {radius: 3, trigger: true}}, {TriggerEvent: {TagFilter: [Intruder]}}]
          - name: Walk
            components:
              - Patrol: {characterController: .., patrolRoute: /}
              - EnterTrigger: {trigger: $Sight}
              - State: {Behaviour: ., TriggerTransitions: [{Event: ., NewState: $Chase}]}
          - name: Chase
            components:
              - Chasing: {characterController: .., visionTrigger: $Sight, enemyTag: Intruder, ChasingSpeed: 0.2}
              - WaitTrigger: {time: 1}
              - State: {Behaviour: ., TriggerTransitions: [{Event: ., NewState: $Rest}]}
          - {name: Rest, components: [{Idle: {characterController: ..}}, {State: {Behaviour: .}}]})");
  const auto guard = scene->GetInChildren<StateMachineBehaviour::StateMachineController>();
  RunFrames();
  ASSERT_TRUE(RunUntil([&] { return guard->CurrentState()->name() == "Chase"; }));
  // The walk runs along z = 0 and the intruder stands at z = 3, so the chase must not have pulled
  // the guard aside yet.
  EXPECT_NEAR(guard->object()->Position().z, 0.f, 0.1f);
  RunSeconds(2.f);
  EXPECT_EQ(guard->CurrentState()->name(), "Rest");
  // From the path's end at (8, 0, 0) the distance would be 3; less than 2 takes a real chase.
  EXPECT_LT(Distance(guard->object()->Position(), Vec3(8, 0, 3)), 2.f);
}

TEST_F(Machines, GameLoopRepeatsALostLevelAndLoopsBackAfterTheLast) {
  WriteContent("data/levels.yaml", R"(
    is: LoopBackLevelStorage
    loopBackStartLevel: 1
    levelAssets:
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: A, components: [BaseLevelController]}}
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: B, components: [BaseLevelController]}}
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: C, components: [BaseLevelController]}})");
  const auto loop = Spawn("components: [{StateGameController: {levelStorage: levels}}]")->Get<StateGameController>();
  std::string played;
  for (const bool won : {true, false, true, true, true}) {
    loop->StartNextLevel();
    // The second call must not add a level: the search below finds exactly one controller, which
    // also means that the previous round's level has gone.
    loop->StartNextLevel();
    RunFrames(4);
    ASSERT_EQ(FindAllInScenes<LevelController>().size(), 1u);
    played += loop->CurrentSession()->levelController->name().front();
    // The result is sent while the loop is paused and must still end the round.
    loop->Pause();
    GameEventHandler::Invoke(won ? LevelEventCode::OnWinLevel : LevelEventCode::OnLoseLevel);
    RunFrames();
    EXPECT_EQ(loop->CurrentState(), StateGameController::State::GameEnded);
  }
  // A won, B lost and played again, B won, C won, then back to index 1, which is B.
  EXPECT_EQ(played, "ABBCB");
}

}  // namespace
}  // namespace qz
