#pragma once

#include "game/framework/loading/asset_reference.h"
#include "game/items/item_so.h"

namespace engine {
class Material;
}

namespace qz {

class IAsyncTask;
class QZPartSO;

/// A look for one part's model. Its materials are loaded on demand, by address.
class SkinSO : public ItemSO, public IAddressableAssetResource {
 public:
  using Materials = std::vector<Ref<Material>>;

  Ref<Sprite> icon() const { return GetThumbnailImage(); }

  StateFlags stateFlags() const override { return m_StateFlags; }
  void SetStateFlags(StateFlags flags) override { m_StateFlags = flags; }
  std::vector<AssetReference> CollectResources() const override { return m_SkinMaterialReferences; }
  void ReleaseResources() override { m_SkinMaterials.clear(); }
  /// Empty until loaded, and again once released.
  const Materials& skinMaterials() const { return m_SkinMaterials; }
  void SetSkinMaterials(Materials materials) { m_SkinMaterials = std::move(materials); }
  bool IsLoaded() const { return !m_SkinMaterials.empty(); }

  /// At once when they are loaded, else when the asset manager has them. A load that fails hands over nothing and
  /// keeps nothing, so whatever wore the skin before keeps its look.
  void GetOrLoadSkinResources(std::function<void(const Materials&)> callback);
  /// The asset manager's task for the materials; empty without an asset manager. Its result is not kept here.
  std::shared_ptr<IAsyncTask> GetOrLoadSkinResources();

  float Probability = 0.2f;  ///< Its weight when an opponent's skin is drawn.
  Ref<QZPartSO> partSO;

 private:
  ENGINE_TYPE(SkinSO, ItemSO);

  std::vector<AssetReference> m_SkinMaterialReferences;
  StateFlags m_StateFlags = StateFlags::Unloaded;
  Materials m_SkinMaterials;
};

}  // namespace qz
