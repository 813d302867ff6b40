/*
 * Prepares the shop entry and, while the stored first-show flag is false, runs a routine that
 * polls each frame and then sets it. Once the flag is true, OnCreate returns before starting the
 * routine.
 */
#include "game/home/dock/shop_tab_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/home/dock/docker_controller.h"

namespace qz {

ENGINE_DESCRIBE(ShopTabButton) {
  FIELD(button);
  FIELD(icon);
  FIELD(lockSprite);
  FIELD(shopSprite);
  FIELD(shinningVFX);
  REQUIRED(highestAchievedMedal);
  REQUIRED(firstTimeShowShopTab);
  FIELD(dockController);
}

void ShopTabButton::OnCreate() {
  if (button) button->SetInteractable(true);
  if (icon && shopSprite) icon->SetSprite(shopSprite);
  if (firstTimeShowShopTab->value()) return;
  Start(WaitFirstShow());
}

Routine ShopTabButton::WaitFirstShow() {
  // All three conditions must hold in the same frame: 130 medals on another tab keep it waiting,
  // and so do 129 on the home tab.
  while (QZDockController::CurrentSelectedButtonType() != ButtonType::Main ||
         highestAchievedMedal->value() < static_cast<float>(SHOW_TROPHY_THRESHOLD) ||
         !LoadingScreenUI::IS_LOADING_COMPLETE()) {
    co_await NextFrame();
  }
  firstTimeShowShopTab->SetValue(true);
}

}  // namespace qz
