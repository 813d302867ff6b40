/*
 * Makes two keep-alive objects from their templates, both starting from a hook before the first
 * scene. GameManager is made in the hook itself, while QZGameManager only subscribes there and is
 * made when the remote configuration is ready. Each then notifies the handlers waiting for it.
 */
#include "game/framework/boot/game_manager.h"

#include "engine/core/phases.h"
#include "engine/render/screen.h"
#include "game/framework/boot/remote_config_manager.h"

namespace qz {

ENGINE_DESCRIBE(GameManager) {}
ENGINE_DESCRIBE(QZGameManager) { FIELD(m_PersistentSOs).Note("Data assets that stay loaded for the whole run."); }

namespace {

Ref<SceneObject> Spawn(std::string_view name) {
  const Ref<SceneObject> spawned = Instantiate(Content::Load<SceneObject>(name));
  if (spawned) spawned->SetName(std::string(name));
  return spawned;
}

}  // namespace

void GameManager::AutoInstantiate_Resources() {
  Spawn(k_GameManagerName);
  NotifyEventSpawnCompleted();
}

void QZGameManager::AutoInstantiate_Resources() {
  // No manager exists yet, so a per-run owner object holds the subscription. If the configuration
  // is already ready, the event runs the handler within this call.
  QZRemoteConfigManager::onRemoteConfigReady().Add(&PerRun<Waiting>().owner, &QZGameManager::OnRemoteConfigReady);
}

void QZGameManager::OnRemoteConfigReady() {
  // Ends the wait through the same owner that it was added with.
  QZRemoteConfigManager::onRemoteConfigReady().RemoveAll(&PerRun<Waiting>().owner);
  Spawn(QZGameManagerName);
  NotifyEventSpawnCompleted();
}

void QZGameManager::OnStart() { Screen::SetKeepsAwake(true); }

void QZGameManager::OnQuit() { Screen::SetKeepsAwake(false); }

ENGINE_PHASE_HOOK(Phase::BeforeFirstScene, 0, GameManager::AutoInstantiate_Resources);
ENGINE_PHASE_HOOK(Phase::BeforeFirstScene, 0, QZGameManager::AutoInstantiate_Resources);

}  // namespace qz
