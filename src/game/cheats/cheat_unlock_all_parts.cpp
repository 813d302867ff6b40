/*
 * Unlocks the items of the listed managers when the button is clicked, and announces that the
 * remote configuration is ready when the component starts.
 */
#include "game/cheats/cheat_unlock_all_parts.h"

#include "engine/ui/controls/button.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/items/item_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(CheatUnlockAllParts) {
  REQUIRED(unlockAllButton);
  FIELD(partManagerSOs);
  ACTION(UnlockAll);
}

void CheatUnlockAllParts::OnCreate() { unlockAllButton->onClick.Add(this, &CheatUnlockAllParts::UnlockAll); }

void CheatUnlockAllParts::OnStart() { QZRemoteConfigManager::NotifyEventRemoteConfigReady(); }

void CheatUnlockAllParts::UnlockAll() {
  // Empty slots are skipped at both levels, so one missing manager or item does not stop the rest.
  for (const Ref<ItemManagerSO>& manager : partManagerSOs) {
    if (!manager) continue;
    for (const Ref<ItemSO>& item : manager->items()) {
      if (item) item->TryUnlockIgnoreRequirement(true, true);
    }
  }
}

}  // namespace qz
