#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Puts the application's focus, pause and quit on the bus, as `ApplicationLifecycleEventCode`.
class ApplicationLifecycleEventNotifier : public Component {
  ENGINE_TYPE(ApplicationLifecycleEventNotifier, Component);
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

/// Lets others hear the life steps of its object.
class EngineLifecycleEvent : public Component {
 public:
  Event<Ref<SceneObject>> onAwake, onEnable, onStart, onDisable, onDestroy;
  ActionList<> onAwakeEvent, onEnableEvent, onStartEvent, onDisableEvent, onDestroyEvent;

 private:
  ENGINE_TYPE(EngineLifecycleEvent, Component);
  void OnCreate() override;
  void OnEnable() override { onEnable.Raise(object()); }
  void OnStart() override { onStart.Raise(object()); }
  void OnDisable() override { onDisable.Raise(object()); }
  void OnDestroy() override { onDestroy.Raise(object()); }
};

}  // namespace qz
