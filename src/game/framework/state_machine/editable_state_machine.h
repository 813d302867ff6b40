#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/saving/serializable_asset_so.h"
#include "game/framework/state_machine/state_machine.h"

namespace qz {

class TransitionSO;

/// A state authored as an asset. All machines that list it share the one state it builds.
class StateSO : public SerializableAssetSO {
 public:
  /// Builds, on first use, this state and all that can be reached from it.
  virtual Ref<StateMachine::State> State();
  /// Gets the controller's parameters, and usually passes them on to its transitions.
  virtual void SetupState(const EventParams& parameters) = 0;

 protected:
  virtual void StateEnable() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateDisable() = 0;

  std::vector<Ref<TransitionSO>> transitions;

 private:
  ENGINE_TYPE(StateSO, SerializableAssetSO);

  std::unique_ptr<StateMachine::State> state;
};

/// A transition authored as an asset.
class TransitionSO : public Asset {
 public:
  virtual StateMachine::State::Transition Transition() { return {TriggerEvent(), targetState->State()}; }
  /// Wires the trigger to what the controller's parameters carry.
  virtual void SetupTransition(const EventParams& parameters) = 0;

 protected:
  virtual std::shared_ptr<StateMachine::Event> TriggerEvent() = 0;

  Ref<StateSO> targetState;

 private:
  ENGINE_TYPE(TransitionSO, Asset);
};

/// Runs a machine of authored states, starting with the first.
class EditableStateMachineController : public Component {
 public:
  virtual void StartStateMachine();
  /// Ends the updates only: the current state stays enabled, and its triggers can still fire.
  virtual void StopStateMachine() { isRunning = false; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<Ref<StateSO>> states;
  bool isRunning = false;
  StateMachine::Controller stateMachineController;

 private:
  ENGINE_TYPE(EditableStateMachineController, Component);
};

}  // namespace qz
