#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace qz {

class ItemListView;
class QZPartSO;
class SkinSO;
struct SelectedEventData;

/// Dresses one part's model in a skin, by giving its renderers the skin's materials. A skin asked for later wins over
/// one whose materials are still loading.
class QZPartSkin : public Component {
 public:
  /// Renderers that take the same materials: entry k of `m_MaterialIndices` names the skin material of their slot k.
  struct SkinPair {
    std::vector<Ref<Renderer>> m_MeshRenderers;
    std::vector<int> m_MaterialIndices;

    ENGINE_RECORD(SkinPair);
  };

  Ref<QZPartSO> partSO() const { return m_PartSO; }
  /// Puts on the part's current skin.
  void SetPartSO(Ref<QZPartSO> part);
  Ref<SkinSO> currentSkin() const { return m_CurrentSkin; }
  const std::vector<SkinPair>& skinPairs() const { return m_SkinPairs; }

  void EquipSkin(Ref<SkinSO> skin);
  void EquipCurrentSkin(Ref<QZPartSO> part);
  /// A pair that names a material the skin does not have keeps its own.
  void UpdateSkin(const std::vector<Ref<Material>>& materials);
  /// A skin highlighted in a skin list: worn for a look, not stored.
  void OnSkinSelected(const SelectedEventData& eventData);

 private:
  ENGINE_TYPE(QZPartSkin, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  /// Whether a skin of `owner` dresses this part: its own, or a body's for the wheels under it.
  bool Wears(const Ref<QZPartSO>& owner) const;

  std::vector<SkinPair> m_SkinPairs;
  Ref<QZPartSO> m_PartSO;
  Ref<ItemListView> m_SkinListView;  ///< When set, the model also shows the skins highlighted there.
  Ref<SkinSO> m_CurrentSkin;
};

}  // namespace qz
