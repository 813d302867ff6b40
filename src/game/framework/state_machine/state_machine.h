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

/// A behaviour made of three optional actions.
class ActionBehaviour : public Behaviour {
 public:
  using Action = std::function<void()>;

  explicit ActionBehaviour(Action onEnable = {}, Action onDisable = {}, Action onUpdate = {})
      : onEnable(std::move(onEnable)), onDisable(std::move(onDisable)), onUpdate(std::move(onUpdate)) {}

  void Enable() override;
  void Disable() override;
  void Update() override;

  Action onEnable, onDisable, onUpdate;
};

/// What makes a transition fire. It is enabled and updated along with its state, as a behaviour is.
class Event : public Behaviour {
 public:
  engine::Event<> Triggered;

 protected:
  void Trigger() { Triggered.Raise(); }
};

/// Fires in each update in which its predicate holds.
class PredicateEvent : public Event {
 public:
  explicit PredicateEvent(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  void Update() override;

 private:
  std::function<bool()> predicate;
};

/// Fires when told to, while it is enabled.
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

  struct Transition {
    std::shared_ptr<Event> triggerEvent;
    Ref<State> targetState;
  };

  explicit State(std::shared_ptr<Behaviour> behaviour = nullptr) : behaviour(std::move(behaviour)) {}

  /// Triggers that fire while the state is starting are lost.
  void Start(Ref<IEventCallback> callback);
  /// The behaviour, then every trigger in order: the first that fires wins, and the rest are still updated.
  void Update();
  void Stop();

  std::shared_ptr<Behaviour> behaviour;  ///< Must be set before the start.
  std::vector<Transition> transitions;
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
