/*
 * Stores the unlocked flag in Preferences under a key of the item's own; the module keeps no copy,
 * so each question reads storage again.
 */
#include "game/items/modules/unlockable_item_module.h"

#include "engine/storage/preferences.h"

namespace qz {

ENGINE_DESCRIBE(UnlockableItemModule) {
  FIELD(m_DefaultIsUnlocked);
  FIELD(m_UnlockRequirementTree);
}

void UnlockableItemModule::BindTo(Ref<ItemSO> item) {
  Base::BindTo(item);
  if (m_UnlockRequirementTree) m_UnlockRequirementTree->SetDefaultItem(item);
}

bool UnlockableItemModule::isUnlocked() const { return Preferences::GetInt(unlockSaveKey(), m_DefaultIsUnlocked) == 1; }

void UnlockableItemModule::SetIsUnlocked(bool unlocked) { Preferences::SetInt(unlockSaveKey(), unlocked); }

// Deleting the key, rather than writing the default, lets a later change of m_DefaultIsUnlocked
// still take effect.
void UnlockableItemModule::ResetUnlockToDefault() { Preferences::DeleteKey(unlockSaveKey()); }

bool UnlockableItemModule::TryUnlockIgnoreRequirement(bool isNotify) {
  if (isUnlocked()) return false;
  SetIsUnlocked(true);
  if (isNotify) onItemUnlocked.Raise(this);
  return true;
}

}  // namespace qz
