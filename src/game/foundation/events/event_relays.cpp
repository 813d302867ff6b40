/*
 * Connects scene components to the bus in both directions. GameEventListeners turns codes into
 * engine events set in content, GameEventNotifier raises a code with the objects it holds, and
 * ActivateOnlyRaiseEvent keeps its object inactive until its code is raised.
 */
#include "game/foundation/events/event_relays.h"

#include "game/foundation/events/game_event_handler.h"

namespace qz {

ENGINE_DESCRIBE(GameEventListeners::EventTuple) {
  REQUIRED(m_EventCode);
  FIELD(m_EngineEvent);
}

ENGINE_DESCRIBE(GameEventListeners) {
  FIELD(m_EventsList);
  SHORT_FORM(m_EventsList);
}

bool GameEventListeners::ContainsEvent(std::string_view memberName) const {
  // Only the member's name is compared, so members of the same name in different enumerations both
  // match.
  return std::ranges::any_of(m_EventsList,
                             [&](const EventTuple& tuple) { return tuple.m_EventCode.value().Name() == memberName; });
}

void GameEventListeners::OnCreate() {
  for (size_t i = 0; i < m_EventsList.size(); ++i) {
    // The handler finds its entry by index on each raise, so the list must not be shortened or
    // reordered after this.
    GameEventHandler::AddActionEvent(m_EventsList[i].m_EventCode, this,
                                     [this, i] { m_EventsList[i].m_EngineEvent.Raise(); });
  }
}

ENGINE_DESCRIBE(GameEventNotifier) {
  FIELD(m_EventCode);
  FIELD(m_ParameterObjects);
  SHORT_FORM(m_EventCode);
  ACTION(RaiseEvent);
  ACTION(RaiseEventAfter);
}

void GameEventNotifier::RaiseEvent() {
  if (!m_EventCode) return;
  // Copied before the local listeners run, so one that changes m_ParameterObjects does not alter
  // what the bus carries.
  const EventParams objects(std::vector<Box>(m_ParameterObjects.begin(), m_ParameterObjects.end()));
  onEventRaised.Raise(this);
  // A code that carries nothing is raised so, whatever objects the notifier holds.
  const payload::Shape* shape = payload::Find(m_EventCode);
  if (shape && shape->slots.empty()) return GameEventHandler::Invoke(m_EventCode);
  // The objects travel as one nested EventParams in slot 1, so three objects still make a raise of
  // two slots.
  GameEventHandler::Invoke(m_EventCode, nullptr, objects);
}

void GameEventNotifier::RaiseEventAfter(float delay) {
  // The code and the objects are read when the delay ends, not when it starts.
  After(delay, [this] { RaiseEvent(); });
}

ENGINE_DESCRIBE(CoroutineRunnerTemporary) {}

ENGINE_DESCRIBE(ActivateOnlyRaiseEvent) {
  FIELD(onActiveEvent);
  FIELD(activateBehaviour);
  FIELD(delayTime).Note("Seconds; counts only with Delay.");
  REQUIRED(eventCode);
  SHORT_FORM(eventCode);
}

void ActivateOnlyRaiseEvent::OnStart() {
  GameEventHandler::AddActionEvent(eventCode, this, &ActivateOnlyRaiseEvent::Trigger);
  if (activateBehaviour == ActivateBehaviour::Delay) {
    // The delay runs on a separate object beside this one, because this object is inactive while
    // it waits.
    coroutineRunner = SceneObject::Create("CoroutineRunnerTemp", object()->Parent())->Add<CoroutineRunnerTemporary>();
  }
  object()->SetActive(false);
}

void ActivateOnlyRaiseEvent::OnDestroy() {
  if (coroutineRunner) DestroyComponent(coroutineRunner);
}

void ActivateOnlyRaiseEvent::Trigger() {
  if (activateBehaviour == ActivateBehaviour::Immediately) return Reveal();
  // The runner is a component of another object, so the callback checks through a Ref that this
  // one still exists when the delay ends.
  coroutineRunner->After(delayTime, [self = Ref(this)] {
    if (self) self->Reveal();
  });
}

void ActivateOnlyRaiseEvent::Reveal() {
  // Activation comes first, so that handlers of onActiveEvent find the object already switched on.
  object()->SetActive(true);
  onActiveEvent.Raise();
}

}  // namespace qz
