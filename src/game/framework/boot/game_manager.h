#pragma once

#include "game/foundation/singleton.h"
#include "game/framework/boot/one_shot_event.h"

namespace qz {

/// The keep-alive object that carries the services every scene relies on. Start-up makes it from the template
/// "GameManager" before the first scene loads.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr std::string_view k_GameManagerName = "GameManager";

  /// A handler added once the manager exists also runs at once.
  template <class Owner, class F>
  static void AddSpawnCompleted(Owner* owner, F handler) {
    AddSpawnHandler(PerRun<Spawned>().onSpawnCompleted, isSpawned(), owner, handler);
  }
  template <class Method>
  static void RemoveSpawnCompleted(const Object* owner, Method handler) {
    PerRun<Spawned>().onSpawnCompleted.Remove(owner, handler);
  }
  static bool isSpawned() { return static_cast<bool>(Instance()); }
  static void NotifyEventSpawnCompleted() { PerRun<Spawned>().onSpawnCompleted.Raise(); }

  /// Makes the object from the template, names it and tells the handlers.
  static void AutoInstantiate_Resources();

  template <class Owner, class F>
  static void AddSpawnHandler(Event<>& event, bool spawned, Owner* owner, F handler) {
    event.Add(owner, handler);
    if (!spawned) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      (owner->*handler)();
    } else {
      handler();
    }
  }

 private:
  ENGINE_TYPE(GameManager, Singleton<GameManager>);
  struct Spawned {
    Event<> onSpawnCompleted;
  };
};

/// The product's keep-alive object, made from the template "QZGameManager" once the remote configuration is ready.
/// It keeps the screen awake while the game runs.
class QZGameManager : public Singleton<QZGameManager> {
 public:
  static constexpr std::string_view QZGameManagerName = "QZGameManager";

  template <class Owner, class F>
  static void AddSpawnCompleted(Owner* owner, F handler) {
    GameManager::AddSpawnHandler(PerRun<Spawned>().onSpawnCompleted, isSpawned(), owner, handler);
  }
  template <class Method>
  static void RemoveSpawnCompleted(const Object* owner, Method handler) {
    PerRun<Spawned>().onSpawnCompleted.Remove(owner, handler);
  }
  static bool isSpawned() { return static_cast<bool>(Instance()); }
  static void NotifyEventSpawnCompleted() { PerRun<Spawned>().onSpawnCompleted.Raise(); }

  /// Waits for the remote configuration, then makes the object from the template once.
  static void AutoInstantiate_Resources();

 private:
  ENGINE_TYPE(QZGameManager, Singleton<QZGameManager>);
  struct Spawned {
    Event<> onSpawnCompleted;
    Object owner;  ///< Of the wait for the remote configuration.
  };

  static void OnRemoteConfigReady();
  void OnStart() override;
  void OnQuit() override;

  std::vector<Ref<Asset>> m_PersistentSOs;  ///< Data assets held for the whole run.
};

}  // namespace qz
