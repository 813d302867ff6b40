#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/saving/serializable_asset_so.h"
#include "game/framework/state_machine/state_machine.h"

namespace qz {

class TransitionSO;

/// A state authored as an asset. All machines that list it share the one state it builds, for the whole run.
class StateSO : public SerializableAssetSO {
 public:
  /// Builds, on first use, this state and all that can be reached from it.
  virtual Ref<StateMachine::State> State();
  /// Gets the controller's parameters (none from the plain controller), and usually passes them on to its
  /// transitions.
  virtual void SetupState(const EventParams* parameters) = 0;

 protected:
  virtual void StateEnable() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateDisable() = 0;

  std::vector<Ref<TransitionSO>> transitions;
  std::unique_ptr<StateMachine::State> state;

 private:
  ENGINE_TYPE(StateSO, SerializableAssetSO);
};

/// A transition authored as an asset. A subclass builds its transition, from its own trigger and the `State` of
/// `targetState`, by the time the source state is built, and keeps it in `transition`.
class TransitionSO : public Asset {
 public:
  virtual std::shared_ptr<StateMachine::State::Transition> Transition() { return transition; }
  /// Wires the trigger to what the controller's parameters carry.
  virtual void SetupTransition(const EventParams* parameters) = 0;

 protected:
  Ref<StateSO> targetState;
  std::shared_ptr<StateMachine::State::Transition> transition;

 private:
  ENGINE_TYPE(TransitionSO, Asset);
};

/// A base for records of set-up parameters.
class StateTransitionParams {
 public:
  virtual ~StateTransitionParams() = 0;
};
inline StateTransitionParams::~StateTransitionParams() = default;

/// Runs a machine of authored states, starting with the first.
class EditableStateMachineController : public Component {
 public:
  virtual void StartStateMachine();
  /// Ends the updates only: the current state stays enabled, and its triggers can still switch it.
  virtual void StopStateMachine() { isRunning = false; }

 protected:
  /// Hands every state no parameters; a subclass passes its own.
  void OnCreate() override;
  void OnFrame() override;

  std::vector<Ref<StateSO>> states;
  bool isRunning = false;
  StateMachine::Controller stateMachineController;

 private:
  ENGINE_TYPE(EditableStateMachineController, Component);
};

}  // namespace qz
