/*
 * Runs a state machine whose states, triggers and behaviours are scene components. A trigger that
 * fires makes its state raise ChangeState, and the controller, which subscribes only to the
 * current state, leaves that one and enters the next inside the same call. States hook up to their
 * triggers once, on creation, so a state that is not current may still raise ChangeState without
 * moving the controller.
 */
#include "game/framework/state_machine/component_state_machine.h"

#include "game/framework/movement/contact_events.h"

namespace qz {

namespace StateMachineBehaviour {

ENGINE_DESCRIBE(StateEvent) {}

ENGINE_DESCRIBE(VolumeTrigger) {
  REQUIRED(trigger);
  FIELD(tagCompare);
}

void VolumeTrigger::OnCrossed(Ref<Collider> other) {
  if (tagCompare.empty() || other->object()->tag() == tagCompare) Trigger();
}

ENGINE_DESCRIBE(EnterTrigger) {}

void EnterTrigger::OnCreate() { trigger->OnTriggerEnteredEvent.Add(this, &EnterTrigger::OnCrossed); }

ENGINE_DESCRIBE(ExitTrigger) {}

void ExitTrigger::OnCreate() { trigger->OnTriggerExitedEvent.Add(this, &ExitTrigger::OnCrossed); }

ENGINE_DESCRIBE(WaitTrigger) { FIELD(time); }

void WaitTrigger::EnableTrigger() {
  // Drops a countdown left from an earlier visit, so the wait is counted from the latest entry.
  StopRoutines();
  After(time, [this] { Trigger(); });
}

ENGINE_DESCRIBE(StateBehaviour) {}

ENGINE_DESCRIBE(State::EventTriggerTransition) {
  REQUIRED(Event);
  REQUIRED(NewState);
}

ENGINE_DESCRIBE(State) {
  FIELD(Behaviour);
  FIELD(TriggerTransitions);
}

void State::OnCreate() {
  for (const auto& transition : TriggerTransitions) {
    transition.Event->Triggered.Add(this, [this, next = transition.NewState] { ChangeState.Raise(next); });
  }
}

void State::EnterState() {
  if (Behaviour) Behaviour->OnBehaviourEnable();
  for (const auto& transition : TriggerTransitions) transition.Event->EnableTrigger();
}

void State::LeaveState() {
  if (Behaviour) Behaviour->OnBehaviourDisable();
  for (const auto& transition : TriggerTransitions) {
    if (transition.Event) transition.Event->DisableTrigger();
  }
}

ENGINE_DESCRIBE(StateMachineController) { FIELD(entryState); }

void StateMachineController::OnFrame() {
  if (currentState && currentState->Behaviour) currentState->Behaviour->UpdateBehaviour();
}

void StateMachineController::HandleTransitionEventTriggered(Ref<State> next) {
  if (currentState) {
    currentState->LeaveState();
    // Needed even when a state leads to itself: without it, the Add below would subscribe twice.
    currentState->ChangeState.RemoveAll(this);
  }
  // Set before EnterState, so a trigger that fires during entry leaves the new state, not the old
  // one again.
  currentState = next;
  if (!next) return;
  next->ChangeState.Add(this, &StateMachineController::HandleTransitionEventTriggered);
  next->EnterState();
}

}  // namespace StateMachineBehaviour

}  // namespace qz
