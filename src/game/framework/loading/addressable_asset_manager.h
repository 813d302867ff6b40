#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/singleton.h"
#include "game/framework/loading/asset_async_tasks.h"
#include "game/framework/loading/asset_reference.h"

namespace qz {

/// Loads assets by address and keeps one load for each asset, so that every request for it shares that load. It
/// also keeps the resources that collect such assets (part skins) with the scenes they belong to, and lets go of the
/// assets that no resource in use still needs.
class AddressableAssetManager : public Singleton<AddressableAssetManager> {
 public:
  static constexpr std::string_view k_DebugTag = "AddressableAssetManager";

  template <class T>
  using ResourceTask = IAssetAsyncTask<std::vector<Ref<T>>>;

  /// Registers the resource with these scene bits, or adds them to its earlier ones.
  void AddManipulateAssetResources(Ref<IAddressableAssetResource> assetResource, int sceneFlags);
  void RemoveManipulateAssetResources(Ref<IAddressableAssetResource> assetResource);

  /// One asset. The callback, if any, gets the task when it completes; at once for an asset already loaded.
  template <class T>
  std::shared_ptr<IAssetAsyncTask<Ref<T>>> GetOrLoadAssetResources(
      const AssetReference& assetReference, std::function<void(IAssetAsyncTask<Ref<T>>&)> callback = {}) {
    return LoadAssetAsyncTask<T>::Make(
        GetOrLoad(assetReference, RefTarget::Of<T>()), [this](const AssetLoadHandle& failed) { Forget(failed); },
        [callback](LoadAssetAsyncTask<T>& task) {
          if (callback) callback(task);
        });
  }

  /// Several assets as one task; empty, and never calling back, when there are none.
  template <class T>
  std::shared_ptr<ResourceTask<T>> GetOrLoadAssetResources(const std::vector<AssetReference>& assetReferences,
                                                           std::function<void(ResourceTask<T>&)> callback = {}) {
    if (assetReferences.empty()) return nullptr;
    std::vector<AssetLoadHandle> handles;
    for (const AssetReference& reference : assetReferences) handles.push_back(GetOrLoad(reference, RefTarget::Of<T>()));
    return LoadMultiAssetAsyncTask<T>::Make(
        std::move(handles), [this](const AssetLoadHandle& failed) { Forget(failed); },
        [callback](LoadMultiAssetAsyncTask<T>& task) {
          if (callback) callback(task);
        });
  }

  /// The assets that a resource collects. With `autoChangeState`, a resource that was `Unloaded` becomes `NotUsed`.
  template <class T>
  std::shared_ptr<ResourceTask<T>> GetOrLoadAssetResources(Ref<IAddressableAssetResource> assetResource,
                                                           std::function<void(ResourceTask<T>&)> callback = {},
                                                           bool autoChangeState = true) {
    if (!assetResource) return nullptr;
    if (autoChangeState && assetResource->stateFlags() == StateFlags::Unloaded) {
      assetResource->SetStateFlags(StateFlags::NotUsed);
    }
    return GetOrLoadAssetResources<T>(assetResource->CollectResources(), std::move(callback));
  }

  /// Several resources as one task, which fails if any of them does.
  template <class T>
  std::shared_ptr<CompositeAssetAsyncTask<T>> GetOrLoadAssetResources(
      const std::vector<Ref<IAddressableAssetResource>>& assetResources,
      std::function<void(CompositeAssetAsyncTask<T>&)> callback = {}, bool autoChangeState = true) {
    std::vector<std::shared_ptr<ResourceTask<T>>> members;
    for (const auto& resource : assetResources) {
      members.push_back(GetOrLoadAssetResources<T>(resource, {}, autoChangeState));
    }
    return CompositeAssetAsyncTask<T>::Make(std::move(members), std::move(callback));
  }

  /// Starts loading the resources that are still `Unloaded` and belong to every scene of `sceneIndex` (a bit set).
  void LoadAllAssetResourcesByScene(int sceneIndex);
  /// The resources that belong to every scene.
  void LoadAllAssetResources() { LoadAllAssetResourcesByScene(~0); }

  void ReleaseAssetResources(const std::vector<std::string>& assetGUIDs);
  void ReleaseAssetResources(const std::vector<AssetReference>& assetReferences);
  /// Releases everything the resource collects, even what another resource still uses.
  void ReleaseAssetResources(Ref<IAddressableAssetResource> assetResource);
  /// Releases what the `NotUsed` resources hold and no `InUsed` one needs, and makes those resources `Unloaded`.
  void ReleaseAllUnusedAssetResources();

  /// Whether a load of this asset is kept.
  bool HasHandle(const std::string& assetGUID) const { return m_LoadedAssetReferenceDictionary.contains(assetGUID); }
  int SceneFlagsOf(Ref<IAddressableAssetResource> assetResource) const;

 private:
  ENGINE_TYPE(AddressableAssetManager, Singleton<AddressableAssetManager>);
  /// Ends the loads still running as failed, so that the tasks waiting on them go with it.
  void OnDestroy() override;

  AssetLoadHandle GetOrLoad(const AssetReference& reference, const RefTarget& target);
  /// Drops a failed load, once, however many tasks share it.
  void Forget(const AssetLoadHandle& failed);

  std::map<std::string, AssetLoadHandle> m_LoadedAssetReferenceDictionary;  ///< By asset GUID.
  /// In the order they were registered.
  std::vector<std::pair<Ref<IAddressableAssetResource>, int>> m_AddressableAssetResourceDictionary;
};

}  // namespace qz
