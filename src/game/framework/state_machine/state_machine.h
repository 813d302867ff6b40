#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// A state machine built in code. Its owner keeps the states alive and updates the controller once a frame. A trigger
/// switches the state inside the call that fired it.
namespace StateMachine {

/// What a state does while it is current.
class Behaviour : public Object {
 public:
  bool Enabled() const { return enabled; }
  virtual void Enable() { enabled = true; }
  virtual void Disable() { enabled = false; }
  virtual void Update() {}

 private:
  ENGINE_TYPE(Behaviour, Object);

  bool enabled = false;
};

/// A behaviour made of three optional actions. The update runs whether or not it is enabled.
class ActionBehaviour : public Behaviour {
 public:
  using Action = std::function<void()>;

  ActionBehaviour() = default;
  explicit ActionBehaviour(Action onEnable, Action onDisable = {}, Action onUpdate = {})
      : onEnable(std::move(onEnable)), onDisable(std::move(onDisable)), onUpdate(std::move(onUpdate)) {}

  void Enable() override;
  void Disable() override;
  void Update() override;

  Action onEnable, onDisable, onUpdate;
};

/// What makes a transition fire. It is enabled, updated and disabled along with the state that owns the transition.
class Event : public Object {
 public:
  virtual ~Event() = default;

  bool Enabled() const { return enabled; }
  virtual void Enable() { enabled = true; }
  virtual void Disable() { enabled = false; }
  virtual void Update() {}

  engine::Event<> Triggered;

 protected:
  /// Fires whether or not it is enabled.
  void Trigger() { Triggered.Raise(); }

 private:
  bool enabled = false;
};

/// Fires in each update in which its predicate holds, enabled or not.
class PredicateEvent : public Event {
 public:
  explicit PredicateEvent(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  void Update() override;

 private:
  std::function<bool()> predicate;
};

/// Fires when told to, but only while it is enabled.
class ManualEvent : public Event {
 public:
  void InvokeTrigger();
};

class State : public Object {
 public:
  /// Hears which state should follow.
  class IEventCallback {
   public:
    virtual ~IEventCallback() = default;
    virtual void StateChanged(Ref<State> next) = 0;
  };

  /// Leads to `TargetState` when `TriggerEvent` fires, while the state that lists it is started.
  class Transition : public Object {
   public:
    Transition(std::shared_ptr<Event> triggerEvent, Ref<State> targetState)
        : triggerEvent(std::move(triggerEvent)), targetState(targetState) {}

    const std::shared_ptr<Event>& TriggerEvent() const { return triggerEvent; }
    Ref<State> TargetState() const { return targetState; }

    /// Starts hearing the trigger.
    void Sub() { triggerEvent->Triggered.Add(this, &Transition::OnTriggered); }
    void UnSub() { triggerEvent->Triggered.Remove(this, &Transition::OnTriggered); }
    void OnTriggered() { EventTriggered.Raise(this); }

    engine::Event<Ref<Transition>> EventTriggered;

   private:
    std::shared_ptr<Event> triggerEvent;
    Ref<State> targetState;
  };

  /// The behaviour may come later, but before the start.
  explicit State(std::shared_ptr<Behaviour> behaviour = nullptr) : behaviour(std::move(behaviour)) {}

  /// Triggers that fire while the state is starting are lost.
  void Start(Ref<IEventCallback> callback);
  /// The behaviour, then every trigger in order: the first that fires wins, and the rest are still updated.
  void Update();
  void Stop();
  void OnTransitionTrigger(Ref<Transition> transition);

  std::shared_ptr<Behaviour> behaviour;
  std::vector<std::shared_ptr<Transition>> transitions;
  engine::Event<Ref<State>> StateStarted;
  engine::Event<Ref<State>> StateEnded;

 private:
  Ref<IEventCallback> eventCallback;
};

/// Holds the current state.
class Controller : public Object, public State::IEventCallback {
 public:
  Ref<State> CurrentState() const { return currentState; }
  /// Stops the current state, even one that was stopped before, and starts this one.
  void Start(Ref<State> state);
  void StateChanged(Ref<State> next) override { Start(next); }
  void Update();
  /// The stopped state stays the current one.
  void Stop();

 private:
  Ref<State> currentState;
};

}  // namespace StateMachine

}  // namespace qz
