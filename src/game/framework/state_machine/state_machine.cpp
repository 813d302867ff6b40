/*
 * Runs one state at a time and switches it through a chain of calls. An event raises Triggered,
 * its transition passes itself on through EventTriggered, and the state hands the target to its
 * callback, the controller, which stops the old state and starts the new. A state can therefore be
 * stopped in the middle of its own update.
 */
#include "game/framework/state_machine/state_machine.h"

namespace qz {

ENGINE_DESCRIBE(StateMachine::Behaviour) {}

namespace StateMachine {

void ActionBehaviour::Enable() {
  Behaviour::Enable();
  if (onEnable) onEnable();
}

void ActionBehaviour::Disable() {
  Behaviour::Disable();
  if (onDisable) onDisable();
}

void ActionBehaviour::Update() {
  if (onUpdate) onUpdate();
}

void PredicateEvent::Update() {
  if (predicate()) Trigger();
}

void ManualEvent::InvokeTrigger() {
  if (Enabled()) Trigger();
}

void State::Start(Ref<IEventCallback> callback) {
  for (const auto& transition : transitions) transition->EventTriggered.Add(this, &State::OnTransitionTrigger);
  behaviour->Enable();
  for (const auto& transition : transitions) transition->TriggerEvent()->Enable();
  for (const auto& transition : transitions) transition->Sub();
  // Comes after the triggers are enabled and heard: until it is set, OnTransitionTrigger finds no
  // callback and drops what fires.
  eventCallback = callback;
  StateStarted.Raise(this);
}

void State::Update() {
  behaviour->Update();
  for (const auto& transition : transitions) transition->TriggerEvent()->Update();
}

void State::Stop() {
  behaviour->Disable();
  for (const auto& transition : transitions) transition->TriggerEvent()->Disable();
  for (const auto& transition : transitions) transition->UnSub();
  for (const auto& transition : transitions) transition->EventTriggered.Remove(this, &State::OnTransitionTrigger);
  eventCallback = nullptr;
  StateEnded.Raise(this);
}

void State::OnTransitionTrigger(Ref<Transition> transition) {
  if (eventCallback) eventCallback->StateChanged(transition->TargetState());
}

void Controller::Start(Ref<State> state) {
  // Must run before the assignment, since it stops whatever currentState still points to.
  Stop();
  currentState = state;
  state->Start(this);
}

void Controller::Update() {
  if (currentState) currentState->Update();
}

void Controller::Stop() {
  if (currentState) currentState->Stop();
}

}  // namespace StateMachine

}  // namespace qz
