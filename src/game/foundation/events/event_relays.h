#pragma once

#include "game/foundation/events/event_code.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Runs authored actions when codes are raised, from its creation to its destruction.
class GameEventListeners : public Component {
 public:
  /// One code and what it does.
  struct EventTuple {
    ENGINE_RECORD(EventTuple);
    EventCode m_EventCode;
    ActionList<> m_EngineEvent;
  };

  bool ContainsEvent(std::string_view memberName) const;

 private:
  ENGINE_TYPE(GameEventListeners, Component);
  void OnCreate() override;

  std::vector<EventTuple> m_EventsList;
};

/// Raises a code from a button or an animation, with the slots [empty, `EventParams` of the authored objects], or with
/// none when the code is declared without parameters.
class GameEventNotifier : public Component {
 public:
  /// Does nothing without a code.
  void RaiseEvent();
  /// After `delay` seconds of game time, unless the object is deactivated first.
  void RaiseEventAfter(float delay = 1.f);

  Event<Ref<GameEventNotifier>> onEventRaised;  ///< Before the bus hears of it.

 private:
  ENGINE_TYPE(GameEventNotifier, Component);

  NotifiedEventCode m_EventCode;
  std::vector<Ref<Object>> m_ParameterObjects;
};

/// Runs a routine for an object that is switched off.
class CoroutineRunnerTemporary : public Component {
  ENGINE_TYPE(CoroutineRunnerTemporary, Component);
};

/// Hides its object when it starts, and reveals it when a code is raised.
class ActivateOnlyRaiseEvent : public Component {
 public:
  ENGINE_NESTED_ENUM(ActivateBehaviour, Immediately, Delay);

  bool DrawDelayTime() const { return activateBehaviour == ActivateBehaviour::Delay; }

  ActionList<> onActiveEvent;  ///< After every reveal.

 private:
  ENGINE_TYPE(ActivateOnlyRaiseEvent, Component);
  void OnStart() override;
  void OnDestroy() override;
  void Trigger();
  void Reveal();

  ActivateBehaviour activateBehaviour = ActivateBehaviour::Immediately;
  float delayTime = 1.f;
  EventCode eventCode;
  Ref<CoroutineRunnerTemporary> coroutineRunner;
};

}  // namespace qz
