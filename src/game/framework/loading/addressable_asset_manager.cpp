/*
 * Keeps one load handle per asset GUID and hands it to every task that asks for that asset, until
 * the asset is released or its load fails. Beside the handles stands a registry of resources with
 * their scene bits, which the bulk calls walk to load or release what the resources collect. A
 * resource's state decides its part: loading takes the unloaded ones, and the cleanup takes the
 * unused ones and spares what the others hold.
 */
#include "game/framework/loading/addressable_asset_manager.h"

#include <algorithm>

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"

namespace qz {

ENGINE_DESCRIBE(AddressableAssetManager) {}

void AddressableAssetManager::AddManipulateAssetResources(Ref<IAddressableAssetResource> assetResource,
                                                          int sceneFlags) {
  for (auto& [resource, flags] : m_AddressableAssetResourceDictionary) {
    if (resource == assetResource) {
      // Bits add up: a resource registered with 1 and later with 4 has 5.
      flags |= sceneFlags;
      return;
    }
  }
  m_AddressableAssetResourceDictionary.emplace_back(assetResource, sceneFlags);
}

// Drops only the registry entry; the assets it collected stay loaded.
void AddressableAssetManager::RemoveManipulateAssetResources(Ref<IAddressableAssetResource> assetResource) {
  std::erase_if(m_AddressableAssetResourceDictionary, [&](const auto& entry) { return entry.first == assetResource; });
}

int AddressableAssetManager::SceneFlagsOf(Ref<IAddressableAssetResource> assetResource) const {
  for (const auto& [resource, flags] : m_AddressableAssetResourceDictionary) {
    if (resource == assetResource) return flags;
  }
  return 0;
}

void AddressableAssetManager::OnDestroy() {
  Base::OnDestroy();
  // A waiting task keeps itself alive through its loads; failing them lets every task finish and let go.
  for (const auto& [guid, handle] : std::exchange(m_LoadedAssetReferenceDictionary, {})) {
    if (handle && !handle->IsDone() && !handle->IsReleased()) handle->Complete("the game closed before it loaded");
  }
}

AssetLoadHandle AddressableAssetManager::GetOrLoad(const AssetReference& reference, const RefTarget& target) {
  // The lookup makes an empty entry for a new GUID, which the next line fills. For an asset
  // already kept, the target is ignored and the first request's load is shared.
  AssetLoadHandle& handle = m_LoadedAssetReferenceDictionary[reference.AssetGUID()];
  if (!handle) handle = Content::LoadAsync(reference.RuntimeKey(), target);
  return handle;
}

void AddressableAssetManager::Forget(const AssetLoadHandle& failed) {
  // Every task that shares the handle reports its failure; a newer load of the same asset must survive that.
  const auto entry =
      std::ranges::find_if(m_LoadedAssetReferenceDictionary, [&](const auto& each) { return each.second == failed; });
  if (entry != m_LoadedAssetReferenceDictionary.end()) m_LoadedAssetReferenceDictionary.erase(entry);
  // The first failing task releases the handle; the others that share it find it released.
  if (!failed->IsReleased()) failed->Release();
}

void AddressableAssetManager::LoadAllAssetResourcesByScene(int sceneIndex) {
  GameEventHandler::Invoke(AddressableAssetManagementEventCode::OnStartLoadAssetResources);
  const auto registered = m_AddressableAssetResourceDictionary;  // Loading may register more.
  for (const auto& [resource, flags] : registered) {
    // Skips a resource that lacks any requested bit: a request for 3 takes flags 7, since 3 & ~7
    // is 0, but not flags 1, which leave 2. A request for 0 takes every unloaded resource.
    if ((sceneIndex & ~flags) != 0 || !resource || resource->stateFlags() != StateFlags::Unloaded) continue;
    GetOrLoadAssetResources<Asset>(resource, {}, true);
  }
  // Raised once the loads have been started; they may still be running.
  GameEventHandler::Invoke(AddressableAssetManagementEventCode::OnEndLoadAssetResources);
}

void AddressableAssetManager::ReleaseAssetResources(const std::vector<std::string>& assetGUIDs) {
  for (const std::string& guid : assetGUIDs) {
    const auto entry = m_LoadedAssetReferenceDictionary.find(guid);
    if (entry == m_LoadedAssetReferenceDictionary.end()) continue;
    const AssetLoadHandle handle = entry->second;
    // Erased before the release, so that a new request starts a fresh load instead of getting a
    // released handle. A GUID listed twice is released once, as the second lookup finds nothing.
    m_LoadedAssetReferenceDictionary.erase(entry);
    handle->Release();
  }
}

void AddressableAssetManager::ReleaseAssetResources(const std::vector<AssetReference>& assetReferences) {
  for (const AssetReference& reference : assetReferences) ReleaseAssetResources({reference.AssetGUID()});
}

void AddressableAssetManager::ReleaseAssetResources(Ref<IAddressableAssetResource> assetResource) {
  if (!assetResource || assetResource->stateFlags() == StateFlags::Unloaded) return;
  assetResource->SetStateFlags(StateFlags::Unloaded);
  assetResource->ReleaseResources();
  ReleaseAssetResources(assetResource->CollectResources());
}

void AddressableAssetManager::ReleaseAllUnusedAssetResources() {
  GameEventHandler::Invoke(AddressableAssetManagementEventCode::OnStartUnloadAssetResources);
  std::vector<std::string> toRelease;
  std::vector<std::string> inUse;
  const auto addOnce = [](std::vector<std::string>& list, const std::string& guid) {
    if (std::ranges::find(list, guid) == list.end()) list.push_back(guid);
  };
  const auto registered = m_AddressableAssetResourceDictionary;
  for (const auto& [resource, flags] : registered) {
    if (!resource) continue;
    const StateFlags state = resource->stateFlags();
    if (state == StateFlags::Unloaded) continue;
    for (const AssetReference& reference : resource->CollectResources()) {
      addOnce(state == StateFlags::NotUsed ? toRelease : inUse, reference.AssetGUID());
    }
    if (state == StateFlags::NotUsed) {
      resource->SetStateFlags(StateFlags::Unloaded);
      resource->ReleaseResources();
    }
  }
  // An asset shared with a resource in use must stay: if an unused one collects A and B and a used
  // one B and C, only A is released. Assets that no registered resource collects are in neither
  // list and stay loaded too.
  std::erase_if(toRelease, [&](const std::string& guid) { return std::ranges::find(inUse, guid) != inUse.end(); });
  ReleaseAssetResources(toRelease);
  GameEventHandler::Invoke(AddressableAssetManagementEventCode::OnEndUnloadAssetResources);
}

}  // namespace qz
