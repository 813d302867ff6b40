#include "game/tutorial/main_screen/home_screen_idle.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_input.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/shell/main_screen_ui.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"

namespace qz {

bool IsHomeScreenIdle() {
  if (!LoadingScreenUI::IS_LOADING_COMPLETE() || !MainScreenUI::IsShowing()) return false;
  if (QZDockController::CurrentSelectedButtonType() != ButtonType::Main) return false;
  if (const auto director = FTUEMainScene::Instance(); director && director->IsShowingFTUE()) return false;
  // The middle of the home screen is the robot: anything there that takes a finger is a popup.
  const Ref<Camera> camera = MainCameraFindCache::Get();
  return camera && !UiInput::HitAt(camera->PixelSize() * 0.5f);
}

bool HomeScreenIdleWatch::HeldFor(float seconds) {
  idleSeconds = IsHomeScreenIdle() ? idleSeconds + Time::RealDelta() : 0.f;
  return idleSeconds >= seconds;
}

}  // namespace qz
