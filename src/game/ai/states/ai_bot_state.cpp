/*
 * Ties authored states and transitions to the generic state machine. Setting up a state resolves
 * its transitions' targets by id, collects the machine transitions that result and installs
 * callbacks into the state's virtual methods. From then on the machine updates the transition
 * events, which ask `Decide` only for the driver's current state. The accessors forward to the
 * controller and give null, or the origin for a point, before one is set.
 */
#include "game/ai/states/ai_bot_state.h"

#include "engine/core/math/random.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(AIBotState) {
  FIELD(stateId);
  FIELD(transitions);
}

ENGINE_DESCRIBE(AIBotStateTransition) { FIELD(targetStateID); }

void AIBotState::InitializeState(Ref<AIBotController> controller) {
  // Setting up again rebuilds the list instead of adding each transition twice.
  state->transitions.clear();
  std::erase(transitions, nullptr);  // An empty entry of the authored list leads nowhere.
  for (const auto& transition : transitions) transition->InitializeTransition(this, controller);
  // Set after the transitions, so an `InitializeTransition` must use the controller it is passed,
  // not the accessors of its origin state.
  botController = controller;
  for (const auto& transition : transitions) {
    // A transition whose target was not found has none to add; the others keep their authored
    // order, which is their priority.
    if (transition->GetTransition()) state->transitions.push_back(transition->GetTransition());
  }
  // The callbacks hold a bare `this`, so the state must outlive any use of its machine state.
  state->behaviour = std::make_shared<StateMachine::ActionBehaviour>(
      [this] { OnStateEnable(); }, [this] { OnStateDisable(); }, [this] { OnStateUpdate(); });
}

void AIBotState::OnValidate() {
  // An existing id is kept, because transitions name their targets by it.
  if (stateId.empty()) stateId = VisualRandom().Guid();
}

RoutineHandle AIBotState::StartStateRoutine(Routine routine) const {
  return botController ? botController->Start(std::move(routine)) : RoutineHandle{};
}

Ref<QZRobot> AIBotState::Robot() const { return botController ? botController->Robot() : nullptr; }

Ref<CarPhysics> AIBotState::Car() const { return botController ? botController->CarPhysics() : nullptr; }

Ref<QZ_AIProfile> AIBotState::Profile() const { return botController ? botController->AIProfile() : nullptr; }

Ref<INavigationPoint> AIBotState::Target() const {
  const Ref<INavigationPoint> target = botController ? botController->Target() : nullptr;
  return target ? target : nullptr;
}

Ref<QZRobot> AIBotState::TargetRobot() const {
  const Ref<INavigationPoint> target = Target();
  return target ? target.As<QZRobot>() : nullptr;
}

bool AIBotState::IsTargetOpponentRobot() const {
  const Ref<INavigationPoint> target = Target();
  return target && target->GetPointType() == PointType::OpponentPoint;
}

Vec3 AIBotState::OwnPoint() const { return botController ? botController->OwnPoint() : kZero; }

std::shared_ptr<StateMachine::Event> AIBotStateTransition::GetEventTrigger() {
  return std::make_shared<AIBotTransitionEvent>(botController, this);
}

void AIBotStateTransition::InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) {
  targetState = controller->FindStateById(targetStateID);
  originState = origin;
  // Must be set before `GetEventTrigger` below, which passes it to the event.
  botController = controller;
  transition = nullptr;
  if (!targetState) {
    LogError("A transition of state '{}' leads to '{}', which its driver does not have", origin->StateId(),
             targetStateID);
    return;
  }
  transition = std::make_shared<StateMachine::State::Transition>(GetEventTrigger(), targetState->LibraryState());
}

// The predicate captures the parameter, as the base is built before the members.
AIBotTransitionEvent::AIBotTransitionEvent(Ref<AIBotController> controller, Ref<AIBotStateTransition> transition)
    : StateMachine::PredicateEvent([transition] { return transition && transition->Decide(); }),
      botController(controller),
      transition(transition) {}

void AIBotTransitionEvent::Update() {
  // `Decide` may change the bot, so asking for a state already left would disturb the new one.
  if (!botController || !transition || botController->CurrentState() != transition->OriginState()) return;
  PredicateEvent::Update();
}

}  // namespace qz
