#pragma once

#include "game/foundation/singleton.h"
#include "game/framework/boot/one_shot_event.h"

namespace qz {

/// The signal that a keep-alive manager has been made from its template. A handler added once the manager exists also
/// runs at once.
template <class Manager>
class SpawnSignal {
 public:
  template <class Owner, class F>
  static void AddSpawnCompleted(Owner* owner, F handler) {
    PerRun<Handlers>().onSpawnCompleted.Add(owner, handler);
    if (!isSpawned()) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      (owner->*handler)();
    } else {
      handler();
    }
  }
  template <class Method>
  static void RemoveSpawnCompleted(const Object* owner, Method handler) {
    PerRun<Handlers>().onSpawnCompleted.Remove(owner, handler);
  }
  static bool isSpawned() { return static_cast<bool>(Manager::Instance()); }
  static void NotifyEventSpawnCompleted() { PerRun<Handlers>().onSpawnCompleted.Raise(); }

 private:
  struct Handlers {
    Event<> onSpawnCompleted;
  };
};

/// The keep-alive object that carries the services every scene relies on. Start-up makes it from the template
/// "GameManager" before the first scene loads.
class GameManager : public Singleton<GameManager>, public SpawnSignal<GameManager> {
 public:
  static constexpr std::string_view k_GameManagerName = "GameManager";

  /// Makes the object from the template, names it and tells the handlers.
  static void AutoInstantiate_Resources();

 private:
  ENGINE_TYPE(GameManager, Singleton<GameManager>);
};

/// The product's keep-alive object, made from the template "QZGameManager" once the remote configuration is ready.
/// It keeps the screen awake while the game runs.
class QZGameManager : public Singleton<QZGameManager>, public SpawnSignal<QZGameManager> {
 public:
  static constexpr std::string_view QZGameManagerName = "QZGameManager";

  /// Waits for the remote configuration, then makes the object from the template once.
  static void AutoInstantiate_Resources();

 private:
  ENGINE_TYPE(QZGameManager, Singleton<QZGameManager>);
  struct Waiting {
    Object owner;  ///< Of the wait for the remote configuration.
  };

  static void OnRemoteConfigReady();
  void OnStart() override;
  void OnQuit() override;

  std::vector<Ref<Asset>> m_PersistentSOs;  ///< Data assets held for the whole run.
};

}  // namespace qz
