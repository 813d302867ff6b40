#pragma once

#include "game/framework/loading/asset_reference.h"
#include "game/items/item_so.h"

namespace engine {
class Material;
}

namespace qz {

class QZPartSO;

/// A look for one part's model. Its materials are loaded on demand, by address.
class SkinSO : public ItemSO, public IAddressableAssetResource {
 public:
  Ref<Sprite> icon() const { return GetThumbnailImage(); }

  StateFlags stateFlags() const override { return m_StateFlags; }
  void SetStateFlags(StateFlags flags) override { m_StateFlags = flags; }
  std::vector<AssetReference> CollectResources() const override { return m_SkinMaterialReferences; }
  void ReleaseResources() override { m_SkinMaterials.clear(); }
  /// Empty until loaded, and again once released.
  const std::vector<Ref<Material>>& skinMaterials() const { return m_SkinMaterials; }
  void SetSkinMaterials(std::vector<Ref<Material>> materials) { m_SkinMaterials = std::move(materials); }

  float Probability = 0.2f;  ///< Its weight when an opponent's skin is drawn.
  Ref<QZPartSO> partSO;

 private:
  ENGINE_TYPE(SkinSO, ItemSO);

  std::vector<AssetReference> m_SkinMaterialReferences;
  StateFlags m_StateFlags = StateFlags::Unloaded;
  std::vector<Ref<Material>> m_SkinMaterials;
};

}  // namespace qz
