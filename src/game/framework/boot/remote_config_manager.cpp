/*
 * Gives static access to the remote configuration through one registered manager and signals when
 * it is ready. A read goes from the registered manager to the service its serviceRef provides, and
 * gives the caller's default when there is no service. The registration and the ready event live
 * in per-run storage, not in a manager object.
 */
#include "game/framework/boot/remote_config_manager.h"

#include "game/framework/boot/ab_test_so.h"

#include "engine/core/phases.h"
#include "game/framework/boot/game_data_so.h"

namespace qz {

ENGINE_DESCRIBE(ABTestGroupDataSO) { FIELD(group_name); }
ENGINE_DESCRIBE(RemoteConfigManager) { REQUIRED(serviceRef); }
ENGINE_DESCRIBE(QZRemoteConfigManager) {
  FIELD(groupBasedABTestSOs);
  FIELD(featureBasedABTestSOs);
  REQUIRED(testGroupDataSO);
}

namespace {

struct Registered {
  Ref<RemoteConfigManager> manager;
};

// Held apart from the manager, so handlers can be added and the event raised before any manager
// exists.
struct Readiness {
  OneShotEvent ready;
};

/// Before the splash: outside developer mode the configuration is ready at once.
void OnBeforeSceneLoad() {
  const Ref<GameDataSO> gameData = GameDataSO::Instance();
  // In developer mode, or without the settings asset, the event is not raised here and its
  // handlers go on waiting. Once raised, it also runs handlers that are added later.
  if (gameData && !gameData->isDevMode()) QZRemoteConfigManager::NotifyEventRemoteConfigReady();
}
ENGINE_PHASE_HOOK(Phase::BeforeSplash, 0, OnBeforeSceneLoad);

}  // namespace

Ref<RemoteConfigManager> RemoteConfigManager::Instance() { return PerRun<Registered>().manager; }

void RemoteConfigManager::OnCreate() {
  Ref<RemoteConfigManager>& registered = PerRun<Registered>().manager;
  // The first manager created keeps the place. A later one destroys its whole object, not just
  // this component, and returns so that it does not overwrite the registration.
  if (registered) {
    DestroyNow(object());
    return;
  }
  registered = this;
}

IRemoteConfigService* RemoteConfigManager::GetService() {
  const Ref<RemoteConfigManager> manager = Instance();
  // Null when no manager is registered, which the getters below answer with the default. A
  // registered manager must have serviceRef set, as it is used without a check.
  return manager ? manager->serviceRef->GetService() : nullptr;
}

float RemoteConfigManager::GetFloat(const std::string& key, float defaultValue) {
  // The service is looked up at each read, so reads made before the manager registers get the
  // default and later ones reach the service.
  IRemoteConfigService* service = GetService();
  return service ? service->GetFloat(key, defaultValue) : defaultValue;
}

int RemoteConfigManager::GetInt(const std::string& key, int defaultValue) {
  IRemoteConfigService* service = GetService();
  return service ? service->GetInt(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
  IRemoteConfigService* service = GetService();
  return service ? service->GetString(key, defaultValue) : defaultValue;
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) {
  IRemoteConfigService* service = GetService();
  return service ? service->GetBool(key, defaultValue) : defaultValue;
}

OneShotEvent& QZRemoteConfigManager::onRemoteConfigReady() { return PerRun<Readiness>().ready; }

std::string QZRemoteConfigManager::GetGroupName() {
  // Instance gives the base type, so the cast yields null both when there is no manager and when
  // it is of another kind. Unlike the getters, this has no default to fall back on and throws
  // std::runtime_error.
  const Ref<QZRemoteConfigManager> manager = Instance().As<QZRemoteConfigManager>();
  if (!manager) throw std::runtime_error("There is no QZRemoteConfigManager to give the A/B-test group");
  return manager->testGroupDataSO->GroupName();
}

}  // namespace qz
