/*
 * Builds a state machine from authored assets and runs it. OnCreate sets up the listed states,
 * StartStateMachine builds the graph from the first one and starts it, and OnFrame updates it
 * while isRunning is set.
 */
#include "game/framework/state_machine/editable_state_machine.h"

namespace qz {

ENGINE_DESCRIBE(StateSO) { FIELD(transitions); }

Ref<StateMachine::State> StateSO::State() {
  // In a cycle from A to B and back, the inner call for A returns here, with A's transitions still
  // being filled.
  if (state) return state.get();
  // Stored before the transitions are built, which is what ends a cycle in the graph.
  state = std::make_unique<StateMachine::State>(std::make_shared<StateMachine::ActionBehaviour>(
      [this] { StateEnable(); }, [this] { StateDisable(); }, [this] { StateUpdate(); }));
  for (const Ref<TransitionSO>& each : transitions) {
    // A null transition must stay out of the list, because the state dereferences its entries
    // unchecked.
    if (auto transition = each->Transition()) {
      state->transitions.push_back(std::move(transition));
    } else {
      LogError("{} leads nowhere: it has built no transition", each->path());
    }
  }
  return state.get();
}

ENGINE_DESCRIBE(TransitionSO) { REQUIRED(targetState); }

ENGINE_DESCRIBE(EditableStateMachineController) {
  FIELD(states);
  ACTION(StartStateMachine);
  ACTION(StopStateMachine);
}

void EditableStateMachineController::OnCreate() {
  for (const Ref<StateSO>& state : states) state->SetupState(nullptr);
}

void EditableStateMachineController::StartStateMachine() {
  if (states.empty()) return;
  isRunning = true;
  stateMachineController.Start(states.front()->State());
}

void EditableStateMachineController::OnFrame() {
  if (isRunning) stateMachineController.Update();
}

}  // namespace qz
