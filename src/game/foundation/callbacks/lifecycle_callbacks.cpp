/*
 * Forwards life steps of two kinds: those of the application go to `GameEventHandler` under a
 * code, those of an object to its own events. `OnCreate` ties each authored action list to its
 * event, so the overrides in the header need to raise the event alone.
 */
#include "game/foundation/callbacks/lifecycle_callbacks.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_events.h"

namespace qz {

ENGINE_DESCRIBE(ApplicationLifecycleEventNotifier) {}

void ApplicationLifecycleEventNotifier::OnFocus(bool focused) {
  // One code serves both gaining and losing focus; the flag tells them apart.
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus, focused);
}

void ApplicationLifecycleEventNotifier::OnPause(bool paused) {
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, paused);
}

void ApplicationLifecycleEventNotifier::OnQuit() {
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
}

ENGINE_DESCRIBE(EngineLifecycleEvent) {
  FIELD(onAwakeEvent);
  FIELD(onEnableEvent);
  FIELD(onStartEvent);
  FIELD(onDisableEvent);
  FIELD(onDestroyEvent);
}

void EngineLifecycleEvent::OnCreate() {
  onAwake.Add(this, [this] { onAwakeEvent.Raise(); });
  onEnable.Add(this, [this] { onEnableEvent.Raise(); });
  onStart.Add(this, [this] { onStartEvent.Raise(); });
  onDisable.Add(this, [this] { onDisableEvent.Raise(); });
  onDestroy.Add(this, [this] { onDestroyEvent.Raise(); });
  // Comes after the subscriptions, or `onAwakeEvent` would miss this raise.
  onAwake.Raise(object());
}

}  // namespace qz
