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
  behaviour->Enable();
  for (const Transition& transition : transitions) transition.triggerEvent->Enable();
  for (const Transition& transition : transitions) {
    transition.triggerEvent->Triggered.Add(this, [this, target = transition.targetState] {
      if (eventCallback) eventCallback->StateChanged(target);
    });
  }
  eventCallback = callback;
  StateStarted.Raise(this);
}

void State::Update() {
  behaviour->Update();
  for (const Transition& transition : transitions) transition.triggerEvent->Update();
}

void State::Stop() {
  behaviour->Disable();
  for (const Transition& transition : transitions) transition.triggerEvent->Disable();
  for (const Transition& transition : transitions) transition.triggerEvent->Triggered.RemoveAll(this);
  eventCallback = nullptr;
  StateEnded.Raise(this);
}

void Controller::Start(Ref<State> state) {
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
