/*
 * Saves the new mark as 0 or 1 for each item.
 */
#include "game/items/modules/new_item_module.h"

#include "engine/storage/preferences.h"

namespace qz {

ENGINE_DESCRIBE(NewItemModule) { FIELD(m_DefaultIsNew); }

bool NewItemModule::isNew() const { return Preferences::GetInt(saveKey(), m_DefaultIsNew) == 1; }

void NewItemModule::SetIsNew(bool flag) {
  // Worked out before the write, after which isNew() would already give the new flag.
  const bool changed = flag != isNew();
  Preferences::SetInt(saveKey(), flag);
  if (changed) onNewStateChanged.Raise(this);
}

}  // namespace qz
