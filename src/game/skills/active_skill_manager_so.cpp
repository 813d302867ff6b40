/*
 * Looks skills up by display name and unequips a skill that has run out of cards.
 */
#include "game/skills/active_skill_manager_so.h"

#include "game/items/modules/card_item_module.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillManagerSO) {}

Ref<ActiveSkillSO> ActiveSkillManagerSO::GetSkill(std::string_view name) {
  for (const Ref<ItemSO>& item : items()) {
    if (item && item->GetDisplayName() == name) return item.As<ActiveSkillSO>();
  }
  return nullptr;
}

void ActiveSkillManagerSO::OnItemCardChanged(Ref<CardItemModule> module, int change) {
  GachaItemManagerBase::OnItemCardChanged(module, change);
  const Ref<PPrefItemSOVariable> inUse = currentItemInUseVariable();
  // Only the equipped skill is cleared, and only at 0 cards; spending one of 2 leaves it equipped.
  if (inUse && inUse->value() == module->itemSO() && module->numOfCards() < 1) inUse->Clear();
}

}  // namespace qz
