/*
 * Fetches a skin's materials through the asset manager and, in the callback form, keeps them in
 * the skin so that later calls answer at once. The materials are kept all together or not at all.
 */
#include "game/items/skins/skin_so.h"

#include "engine/render/materials/material.h"
#include "game/framework/loading/addressable_asset_manager.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(SkinSO) {
  FIELD_AS(Probability, "m_Probability");
  FIELD_AS(partSO, "m_PartSO");
  FIELD(m_SkinMaterialReferences).Note("The materials, loaded when the skin is worn or shown.");
}

void SkinSO::GetOrLoadSkinResources(std::function<void(const Materials&)> callback) {
  if (IsLoaded()) {
    if (callback) callback(m_SkinMaterials);
    return;
  }
  const Ref<AddressableAssetManager> assets = AddressableAssetManager::Instance();
  // The callback does not run on this path.
  if (!assets) {
    LogError("The skin {} cannot load without an AddressableAssetManager", name());
    return;
  }
  // The load may finish later, so the callback reaches the skin through this reference and checks
  // it first.
  const Ref<SkinSO> self(this);
  assets->GetOrLoadAssetResources<Material>(
      self.As<IAddressableAssetResource>(),
      [self, callback](AddressableAssetManager::ResourceTask<Material>& task) {
        if (!self) return;
        Materials materials = task.result();
        // One empty material among three counts as a failed load and clears all three. The skin
        // then still counts as not loaded, so the next call asks the asset manager again.
        if (task.status() != AssetLoadStatus::Succeeded || std::ranges::any_of(materials, std::logical_not())) {
          LogWarning("The skin {} keeps no materials: one of them did not load", self->name());
          materials.clear();
        }
        self->m_SkinMaterials = materials;
        if (callback) callback(materials);
      },
      true);
}

std::shared_ptr<IAsyncTask> SkinSO::GetOrLoadSkinResources() {
  const Ref<AddressableAssetManager> assets = AddressableAssetManager::Instance();
  if (!assets) return nullptr;
  return assets->GetOrLoadAssetResources<Material>(Ref<SkinSO>(this).As<IAddressableAssetResource>(), {}, true);
}

}  // namespace qz
