#pragma once

#include "game/items/list/item_cell.h"

namespace engine {
class Text;
}

namespace qz {

class ActiveSkillSO;

/// A skill's card in the build screen's grid: its icon, name and cards, outlined while it is the equipped one.
class ActiveSkillCardUI : public ItemCell {
 public:
  static constexpr int k_MaxCardQuantityDisplay = 9999;

  void Initialize(Ref<ItemSO> item, Ref<ItemManagerSO> itemManagerSO) override;
  void UpdateView() override;
  Ref<Button> button() const { return m_Button; }
  Ref<ActiveSkillSO> activeSkillSO() const;

 private:
  ENGINE_TYPE(ActiveSkillCardUI, ItemCell);

  Color m_NormalCardQuantityTextColor{1.f, 1.f, 1.f, 1.f};
  Color m_ZeroCardQuantityTextColor{1.f, 0.f, 0.f, 1.f};
  Ref<SceneObject> m_EquippedOutlineGO;
  Ref<Text> m_SkillNameText;
  Ref<Text> m_CardQuantityText;
};

}  // namespace qz
