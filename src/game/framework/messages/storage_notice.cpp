#include "game/framework/messages/storage_notice.h"

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/localization_helper.h"
#include "game/framework/messages/message_manager.h"

namespace qz {

ENGINE_DESCRIBE(StorageNotice) {}

void StorageNotice::OnFrame() {
  if (told || Preferences::health() != Preferences::Health::NotSaving) return;
  // A box over a fight would leave the robot without a driver; the main screen is where it waits to be read.
  if (!Scenes::Find("MainScene") || !LoadingScreenUI::IS_LOADING_COMPLETE()) return;
  told = true;
  MessageManager::ResetPropertiesToDefault();
  MessageManager::SetTitle(LocalizationHelper::TranslateTerm("Storage-NotSaving-Title"));
  MessageManager::SetMessage(LocalizationHelper::TranslateTerm("Storage-NotSaving-Message"));
  MessageManager::Show(true, false, true);
}

}  // namespace qz
