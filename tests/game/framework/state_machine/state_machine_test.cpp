/*
 * Exercises the state machine at three levels: bare State and Controller objects, states and
 * transitions authored as content assets, and states built from scene components. In the bare
 * tests a Controller enters a state, its transitions' events raise triggers, and a trigger moves
 * the controller on; the order is read from a shared trace string. The asset tests count entries
 * instead, and the scene tests ask for the name of the current state while physics runs. A stopped
 * bare Controller no longer follows triggers, while a stopped EditableStateMachineController still
 * does.
 */
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/state_machine/component_state_machine.h"
#include "game/framework/state_machine/editable_state_machine.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using namespace StateMachine;

std::shared_ptr<State::Transition> Lead(std::shared_ptr<Event> trigger, State& target) {
  return std::make_shared<State::Transition>(std::move(trigger), &target);
}

/// A state whose behaviour and events write what happens to them into a trace.
struct TracedState : State {
  // The lambdas hold the trace by reference, so the string must outlive the state. Entering a
  // writes "+a[a" and leaving it "-a]a": the behaviour comes before the event both times.
  TracedState(std::string name, std::string& trace) {
    behaviour = std::make_shared<ActionBehaviour>([&trace, name] { trace += "+" + name; },
                                                  [&trace, name] { trace += "-" + name; },
                                                  [&trace, name] { trace += "~" + name; });
    StateStarted.Add(this, [&trace, name] { trace += "[" + name; });
    StateEnded.Add(this, [&trace, name] { trace += "]" + name; });
  }
};

// The answer is held by reference and read at each question, so it must outlive the event; the
// trace records the question even when it changes nothing.
std::shared_ptr<PredicateEvent> Asking(std::string& trace, std::string name, const bool& answer) {
  return std::make_shared<PredicateEvent>([&trace, &answer, name] {
    trace += "?" + name;
    return answer;
  });
}

TEST(StateMachine, FirstTriggerWinsTheRestAreStillAskedAndAStoppedStateIsStoppedAgain) {
  std::string trace;
  const bool yes = true;
  TracedState a("a", trace), b("b", trace), c("c", trace);
  // Both questions answer yes; the order of the list decides, and b wins over c.
  a.transitions = {Lead(Asking(trace, "1", yes), b), Lead(Asking(trace, "2", yes), c)};
  const auto button = std::make_shared<ManualEvent>();
  b.transitions = {Lead(button, b)};

  Controller controller;
  controller.Start(&a);
  EXPECT_EQ(trace, "+a[a");
  trace.clear();
  controller.Update();
  EXPECT_EQ(trace, "~a?1-a]a+b[b?2") << "the switch happens inside the first question; the second is still asked";
  EXPECT_EQ(controller.CurrentState(), &b);

  trace.clear();
  button->InvokeTrigger();
  EXPECT_EQ(trace, "-b]b+b[b") << "a transition to itself stops and restarts the state";

  trace.clear();
  controller.Stop();
  button->InvokeTrigger();
  controller.Update();
  EXPECT_EQ(trace, "-b]b~b") << "a stopped state is still updated but its triggers reach nothing";
  EXPECT_EQ(controller.CurrentState(), &b);

  trace.clear();
  // Start stops the current state first, even one that Stop has already ended, hence the second
  // "-b]b".
  controller.Start(&c);
  EXPECT_EQ(trace, "-b]b+c[c");
}

/// Fires its trigger as soon as it is enabled.
struct Eager : Event {
  void Enable() override {
    Event::Enable();
    // Triggers from inside the enabling, while the controller is still starting the state.
    Trigger();
  }
};

TEST(StateMachine, TriggersRaisedWhileAStateStartsAreLost) {
  std::string trace;
  TracedState a("a", trace), b("b", trace);
  const auto button = std::make_shared<ManualEvent>();
  a.transitions = {Lead(std::make_shared<Eager>(), b), Lead(button, b)};
  button->InvokeTrigger();  // Not enabled yet.
  Controller controller;
  controller.Start(&a);
  // Eager has already fired towards b, yet the machine stays in a.
  EXPECT_EQ(controller.CurrentState(), &a);
  EXPECT_TRUE(button->Enabled());
  button->InvokeTrigger();
  EXPECT_EQ(controller.CurrentState(), &b);
  EXPECT_FALSE(button->Enabled());
}

class CountingState : public StateSO {
 public:
  int entries = 0;

 private:
  ENGINE_TYPE(CountingState, StateSO);
  void SetupState(const EventParams*) override {}
  void StateEnable() override { ++entries; }
  void StateUpdate() override {}
  void StateDisable() override {}
};
ENGINE_DESCRIBE(CountingState) {}

class AtOnce : public TransitionSO {
  ENGINE_TYPE(AtOnce, TransitionSO);
  void SetupTransition(const EventParams*) override {}
  std::shared_ptr<State::Transition> Transition() override {
    // Kept after the first call, so that repeated calls hand out the same event.
    if (!transition) {
      transition = std::make_shared<State::Transition>(std::make_shared<PredicateEvent>([] { return true; }),
                                                       targetState->State());
    }
    return transition;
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
  // The start enters ping, and four frames at one switch each enter pong, ping, pong, ping: three
  // entries, with none added by the frames after the stop.
  EXPECT_EQ(Content::Load<CountingState>("states/ping")->entries, 3);
}

class OnButton : public TransitionSO {
  ENGINE_TYPE(OnButton, TransitionSO);
  void SetupTransition(const EventParams*) override {}
  std::shared_ptr<State::Transition> Transition() override {
    // The test fetches this event through the state and presses it, which works because the cached
    // transition is the one the machine listens to.
    if (!transition)
      transition = std::make_shared<State::Transition>(std::make_shared<ManualEvent>(), targetState->State());
    return transition;
  }
};
ENGINE_DESCRIBE(OnButton) {}

TEST_F(Machines, AStoppedMachineLeavesItsStateListening) {
  WriteContent("data/door.yaml", R"(
    is: CountingState
    assets:
      shut: {transitions: [{is: OnButton, targetState: ./open}]}
      open: {})");
  const auto machine = Spawn("components: [{EditableStateMachineController: {states: [door/shut, door/open]}}]")
                           ->Get<EditableStateMachineController>();
  const auto shut = Content::Load<CountingState>("door/shut");
  const auto open = Content::Load<CountingState>("door/open");
  // TriggerEvent() gives the general event type; the cast is needed to reach InvokeTrigger.
  const auto button = std::dynamic_pointer_cast<ManualEvent>(shut->State()->transitions.at(0)->TriggerEvent());
  ASSERT_TRUE(button);
  machine->StartStateMachine();
  machine->StopStateMachine();
  button->InvokeTrigger();
  EXPECT_EQ(open->entries, 1) << "the state that was left running still hears its button";
  machine->StartStateMachine();
  // Starting again goes back to the first state, shut, although open was entered in between.
  EXPECT_EQ(shut->entries, 2);
}

TEST_F(Machines, AVolumeSendsTheMachineInWhenEnteredAndOutWhenLeft) {
  const auto ball =
      Spawn("{tag: Intruder, position: [10, 0, 0], components: [SphereCollider, {RigidBody: {kinematic: true}}]}");
  const auto machine = Spawn(R"(
    components: [{StateMachineController: {entryState: $Out}}]
    children:
      - name: Zone
        components: [{SphereCollider: {radius: 2, trigger: true}}, {TriggerEvent: {TagFilter: [Intruder]}}]
      - name: Out
        components: [{EnterTrigger: {trigger: $Zone}}, {State: {TriggerTransitions: [{Event: ., NewState: $In}]}}]
      - name: In
        components: [{ExitTrigger: {trigger: $Zone}}, {State: {TriggerTransitions: [{Event: ., NewState: $Out}]}}])")
                           ->Get<StateMachineBehaviour::StateMachineController>();
  RunFrames(3);
  EXPECT_EQ(machine->CurrentState()->name(), "Out");
  // The zone reaches 2 from the origin, so 0 and 0.5 lie inside and 10 outside; coming back in at
  // 0.5 shows that the enter trigger works a second time.
  for (const auto& [x, state] : {std::pair(0.f, "In"), std::pair(10.f, "Out"), std::pair(0.5f, "In")}) {
    ball->SetPosition({x, 0, 0});
    RunFrames(4);
    EXPECT_EQ(machine->CurrentState()->name(), state) << "with the ball at " << x;
  }
}

TEST_F(Machines, GuardPatrolsChasesAnIntruderAndRests) {
  Spawn("{position: [0, -0.5, 0], components: [{BoxCollider: {size: [60, 1, 60]}}]}");
  Spawn("{tag: Intruder, position: [8, 0.5, 3], components: [SphereCollider, {RigidBody: {kinematic: true}}]}");
  // Sight has a radius of 3 and the guard starts more than 8 from the intruder, so it must walk
  // some of the path before the chase can begin.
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
  // Still on the line z = 0: the patrol brought it here, not the chase.
  EXPECT_NEAR(guard->object()->Position().z, 0.f, 0.1f);
  // Longer than the one second of WaitTrigger, which ends the chase.
  RunSeconds(2.f);
  EXPECT_EQ(guard->CurrentState()->name(), "Rest");
  // The path comes no nearer than 3 to this point, so a distance under 2 means that the guard left
  // it to follow the intruder.
  EXPECT_LT(Distance(guard->object()->Position(), Vec3(8, 0, 3)), 2.f);
}

}  // namespace
}  // namespace qz
