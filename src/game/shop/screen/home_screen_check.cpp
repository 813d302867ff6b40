/*
 * Combines the loading, dock, main screen and cover checks into one yes or no, worked out afresh
 * on each call.
 */
#include "game/shop/screen/home_screen_check.h"

#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/shell/main_screen_ui.h"

namespace qz {

bool IsOnHomeScreen() {
  // The dock is looked up before its selected button is read, so without a dock the answer is
  // false.
  return LoadingScreenUI::IS_LOADING_COMPLETE() && FindInScenes<QZDockController>() &&
         QZDockController::CurrentSelectedButtonType() == ButtonType::Main && MainScreenUI::IsShowing() &&
         !MainCameraFindCache::CentreIsCovered();
}

}  // namespace qz
