#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class TriggerEvent;

/// A state machine wired from components in a scene.
namespace StateMachineBehaviour {

/// What makes a transition fire.
class StateEvent : public Component {
 public:
  virtual void EnableTrigger() {}
  virtual void DisableTrigger() {}

  Event<> Triggered;

 protected:
  void Trigger() { Triggered.Raise(); }

 private:
  ENGINE_TYPE(StateEvent, Component);
};

/// Fires on a collider that crosses the border of a volume.
class VolumeTrigger : public StateEvent {
 protected:
  void OnCrossed(Ref<Collider> other);

  Ref<TriggerEvent> trigger;

 private:
  ENGINE_TYPE(VolumeTrigger, StateEvent);

  std::string tagCompare;  ///< Empty for any.
};

class EnterTrigger : public VolumeTrigger {
  ENGINE_TYPE(EnterTrigger, VolumeTrigger);
  void OnCreate() override;
};

class ExitTrigger : public VolumeTrigger {
  ENGINE_TYPE(ExitTrigger, VolumeTrigger);
  void OnCreate() override;
};

/// Fires some time after its state was entered.
class WaitTrigger : public StateEvent {
  ENGINE_TYPE(WaitTrigger, StateEvent);
  void EnableTrigger() override;

  float time = 1.f;
};

/// What a state does while it is current.
class StateBehaviour : public Component {
 public:
  virtual void UpdateBehaviour() = 0;
  virtual void OnBehaviourEnable() {}
  virtual void OnBehaviourDisable() {}

 private:
  ENGINE_TYPE(StateBehaviour, Component);
};

class State : public Component {
 public:
  struct EventTriggerTransition {
    Ref<StateEvent> Event;
    Ref<State> NewState;

    ENGINE_RECORD(EventTriggerTransition);
  };

  void EnterState();
  void LeaveState();

  /// Raised whenever one of its triggers fires; only the current state is listened to.
  Event<Ref<State>> ChangeState;
  Ref<StateBehaviour> Behaviour;

 private:
  ENGINE_TYPE(State, Component);
  void OnCreate() override;

  std::vector<EventTriggerTransition> TriggerTransitions;
};

class StateMachineController : public Component {
 public:
  Ref<State> CurrentState() const { return currentState; }
  void HandleTransitionEventTriggered(Ref<State> next);

 private:
  ENGINE_TYPE(StateMachineController, Component);
  void OnStart() override { HandleTransitionEventTriggered(entryState); }
  void OnFrame() override;
  void OnDestroy() override { HandleTransitionEventTriggered(nullptr); }

  Ref<State> entryState;
  Ref<State> currentState;
};

}  // namespace StateMachineBehaviour

}  // namespace qz
