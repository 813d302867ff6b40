/*
 * Draws one skill as a cell that can be tapped, both in the grid and inside the info popup.
 * Initialize binds the skill and sets what stays fixed, while UpdateView redraws the card count
 * and the outline and can be called again at any time.
 */
#include "game/skills/ui/active_skill_card_ui.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/items/item_manager_so.h"
#include "game/items/item_so.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillCardUI) {
  FIELD(m_NormalCardQuantityTextColor);
  FIELD(m_ZeroCardQuantityTextColor);
  FIELD(m_EquippedOutlineGO);
  REQUIRED(m_SkillNameText);
  REQUIRED(m_CardQuantityText);
}

Ref<ActiveSkillSO> ActiveSkillCardUI::activeSkillSO() const { return item() ? item().As<ActiveSkillSO>() : nullptr; }

void ActiveSkillCardUI::Initialize(Ref<ItemSO> skill, Ref<ItemManagerSO> manager) {
  if (!skill) return;
  object()->SetName(skill->GetDisplayName());
  ItemCell::Initialize(skill, manager);
  if (m_Button) {
    // Initialize runs again on the same cell when the popup shows another skill; removing first
    // keeps one tap from being handled twice.
    m_Button->onClick.Remove(this, &ItemCell::OnItemClicked);
    m_Button->onClick.Add(this, &ItemCell::OnItemClicked);
  }
  if (m_ThumbnailImage) m_ThumbnailImage = skill->CreateIconImage(m_ThumbnailImage);
  m_SkillNameText->SetText(skill->GetDisplayName());
  UpdateView();
}

void ActiveSkillCardUI::UpdateView() {
  const Ref<ItemSO> skill = item();
  if (!skill) return;
  const int cards = skill->GetNumOfCards();
  // Only the shown number is capped: 12000 cards read "9999". The colour below is chosen from the
  // real count.
  m_CardQuantityText->SetText(fmt::format("{}", std::min(cards, k_MaxCardQuantityDisplay)));
  m_CardQuantityText->SetColor(cards < 1 ? m_ZeroCardQuantityTextColor : m_NormalCardQuantityTextColor);
  if (m_EquippedOutlineGO) {
    const Ref<ItemManagerSO> manager = itemManagerSO();
    m_EquippedOutlineGO->SetActive(manager && manager->currentItemInUse() == skill);
  }
}

}  // namespace qz
