/*
 * Watches the connection in one endless routine, started in OnStart, and shows a popup when it is
 * gone. The try-again button hides the popup only if the network is reachable at that tap. The
 * routine starts its next round when the popup group's alpha reads exactly 0.
 */
#include "game/home/internet_manager.h"

#include "engine/platform/phone/phone.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {
namespace {

bool IsOnline() { return Phone::Get().network->IsReachable(); }

}  // namespace

ENGINE_DESCRIBE(InternetManager) {
  REQUIRED(tryAgainBtn);
  REQUIRED(popupVisibility);
  REQUIRED(popupCanvasGroup);
  FIELD(mainSceneName);
  FIELD(showPopupTimeThreshold);
}

void InternetManager::OnStart() {
  tryAgainBtn->onClick.Add(this, &InternetManager::OnTryAgainClicked);
  checkInternetCoroutine = Start(CheckInternet());
}

void InternetManager::OnDestroy() { tryAgainBtn->onClick.Remove(this, &InternetManager::OnTryAgainClicked); }

void InternetManager::OnTryAgainClicked() {
  if (IsOnline()) popupVisibility->Hide();
}

Routine InternetManager::CheckInternet() {
  co_await Until([] { return LoadingScreenUI::IS_LOADING_COMPLETE(); });
  if (!IsOnline()) popupVisibility->Show();
  while (true) {
    co_await Until([] { return !IsOnline(); });
    co_await Seconds(showPopupTimeThreshold);
    const auto scene = SceneManager::GetActiveScene();
    // Scene and connection are read after the wait: with the default 5 seconds, a connection lost
    // at 0 and back at 3 shows nothing, nor does an outage during which the player left the main
    // scene.
    if (scene && scene->name() == EnumValue(mainSceneName).Name() && !IsOnline()) popupVisibility->Show();
    co_await Until([this] { return popupCanvasGroup->alpha() == 0.f; });
  }
}

}  // namespace qz
