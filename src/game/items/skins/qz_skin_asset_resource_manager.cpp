/*
 * Collects the skins of the parts in its part managers, registers them with the asset manager and
 * loads the ones being worn. Loading comes in that order: registration first, then the worn skins,
 * with the completion event raised from the load's callback or at once when there is nothing to
 * load. When the main scene starts to load, the state flags are refreshed and the asset manager is
 * asked to release what is unused.
 */
#include "game/items/skins/qz_skin_asset_resource_manager.h"

#include "engine/render/materials/material.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/addressable_asset_manager.h"
#include "game/framework/loading/composite_async_task.h"
#include "game/framework/scene_name.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(QZSkinAssetResourceManager) {
  FIELD(partManagerSOs).Note("The part managers whose parts' skins are handled here.");
}

namespace {

struct DefaultSkins {
  OneShotEvent completed;
};

/// Scene bit of the skins: they belong to the main scene.
constexpr int kSkinSceneFlags = 1;

}  // namespace

OneShotEvent& QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted() { return PerRun<DefaultSkins>().completed; }

void QZSkinAssetResourceManager::OnCreateInstance() {
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnStartLoadScene, this,
                                   &QZSkinAssetResourceManager::OnStartLoadScene);
}

// Registration, loading and the flag update share this walk, so an empty manager, an empty part
// and a part without a skin module are passed over alike in all three.
template <class Visit>
void QZSkinAssetResourceManager::ForEachSkinnedPart(Visit visit) const {
  for (const Ref<QZPartManagerSO>& manager : partManagerSOs) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      if (const Ref<SkinItemModule> module = part ? part->GetModule<SkinItemModule>() : nullptr) visit(*module);
    }
  }
}

std::shared_ptr<IAsyncTask> QZSkinAssetResourceManager::Load() {
  Initialize();
  return LoadDefaultSkins();
}

void QZSkinAssetResourceManager::Initialize() {
  // The optional, once engaged, marks that registration has run even if it found no skins, so a
  // second Load does not register them again.
  if (skins) return;
  skins.emplace();
  const Ref<AddressableAssetManager> assets = AddressableAssetManager::Instance();
  ForEachSkinnedPart([&](const SkinItemModule& module) {
    for (const Ref<SkinSO>& skin : module.skins()) {
      skins->push_back(skin);
      if (assets) assets->AddManipulateAssetResources(skin.As<IAddressableAssetResource>(), kSkinSceneFlags);
    }
  });
}

std::shared_ptr<IAsyncTask> QZSkinAssetResourceManager::LoadDefaultSkins() {
  std::vector<Ref<IAddressableAssetResource>> worn;
  ForEachSkinnedPart([&](const SkinItemModule& module) {
    if (const Ref<SkinSO> skin = module.currentSkin()) worn.push_back(skin.As<IAddressableAssetResource>());
  });
  const Ref<AddressableAssetManager> assets = AddressableAssetManager::Instance();
  // Whoever waits for the event must get it even when nothing can load, so this path raises it
  // itself and returns a task made of no subtasks. A missing asset manager is logged only if some
  // skin was worn.
  if (worn.empty() || !assets) {
    if (!worn.empty()) LogError("Skins cannot load without an AddressableAssetManager");
    onLoadDefaultSkinsCompleted().Raise();
    return std::make_shared<CompositeAsyncTask>(std::vector<std::shared_ptr<IAsyncTask>>{});
  }
  return assets->GetOrLoadAssetResources<Material>(
      worn, [](CompositeAssetAsyncTask<Material>&) { onLoadDefaultSkinsCompleted().Raise(); }, true);
}

void QZSkinAssetResourceManager::OnStartLoadScene(const EventParams& parameters) {
  // The emptiness check comes first so that parameter 0 is not asked of an empty list. Other
  // scenes leave flags and materials as they are.
  if (parameters.empty() || parameters.TryGet<std::string>(0) != std::string(EnumName(SceneName::MainScene))) return;
  // Flags are refreshed before the release, so that they show the present choice of skins when the
  // asset manager runs.
  UpdateStateFlagsOfAllSkins();
  if (const Ref<AddressableAssetManager> assets = AddressableAssetManager::Instance()) {
    assets->ReleaseAllUnusedAssetResources();
  }
}

void QZSkinAssetResourceManager::UpdateStateFlagsOfAllSkins() {
  ForEachSkinnedPart([](const SkinItemModule& module) {
    const Ref<SkinSO> current = module.currentSkin();
    for (const Ref<SkinSO>& skin : module.skins()) {
      // With A worn, B loaded earlier and C still Unloaded, A becomes InUsed, B becomes NotUsed
      // and C stays Unloaded.
      if (skin == current) {
        skin->SetStateFlags(StateFlags::InUsed);
      } else if (skin->stateFlags() != StateFlags::Unloaded) {
        skin->SetStateFlags(StateFlags::NotUsed);
      }
    }
  });
}

}  // namespace qz
