/*
 * Leaves the splash for the first real scene once the remote config and then the default skins are
 * ready. The steps form a chain: each handler removes itself and leads to the next, and a scene
 * load still in progress holds back the last. The choice then falls on a message when stored
 * progress is unreadable, on the main scene when the first-fight flag is set, and otherwise on the
 * tutorial fight.
 */
#include "game/home/splash_scene.h"

#include "engine/core/strings.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/slider.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/framework/localization_helper.h"
#include "game/framework/messages/message_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/items/skins/qz_skin_asset_resource_manager.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {

ENGINE_DESCRIBE(SplashScene) {
  FIELD(m_LoadingTime).Note("Not used by the start-up.");
  FIELD(m_LoadingSlider).Note("Not driven by the start-up.");
  REQUIRED(m_BCFTUESO).Note("Its first-fight flag chooses between the main screen and the tutorial.");
  ACTION(LoadMainScene);
  ACTION(LoadFightingScene);
  ACTION(LoadLootBoxScene);
}

void SplashScene::OnStart() {
  QZRemoteConfigManager::onRemoteConfigReady().Add(this, &SplashScene::OnRemoteConfigReady);
}

void SplashScene::OnRemoteConfigReady() {
  // Removed on the first call, so a repeated event cannot run the chain twice.
  QZRemoteConfigManager::onRemoteConfigReady().Remove(this, &SplashScene::OnRemoteConfigReady);
  QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().Add(this, &SplashScene::OnDefaultSkinsLoaded);
}

void SplashScene::OnDefaultSkinsLoaded() {
  QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().Remove(this, &SplashScene::OnDefaultSkinsLoaded);
  if (SceneManager::IsLoadingScene()) {
    Start(OpenNext());
  } else {
    OpenChosen();
  }
}

Routine SplashScene::OpenNext() {
  // Lets the load in progress finish, so that the next one is not requested on top of it.
  co_await Until([] { return !SceneManager::IsLoadingScene(); });
  OpenChosen();
}

void SplashScene::OpenChosen() {
  // Stored progress that cannot be read must not be taken for a new player's: that would show a veteran the first
  // fight, and what they then won would be lost. Nothing is written meanwhile; trying again starts the game anew.
  if (Preferences::health() == Preferences::Health::Unreadable) {
    ShowUnreadableProgress();
  } else if (m_BCFTUESO->FTUEFightPPref->value()) {
    LoadMainScene();
  } else {
    LoadFightingScene();
  }
}

void SplashScene::ShowUnreadableProgress() {
  MessageManager::ResetPropertiesToDefault();
  MessageManager::SetTitle(LocalizationHelper::TranslateTerm("Storage-Unreadable-Title"));
  // The translation holds a {value} mark, replaced here by the problem the storage reports, so
  // each language can place it where its sentence needs it.
  MessageManager::SetMessage(
      ReplaceAll(LocalizationHelper::TranslateTerm("Storage-Unreadable-Message"), "{value}", Preferences::problem()));
  MessageManager::SetPositiveText(LocalizationHelper::TranslateTerm("Storage-TryAgain"));
  MessageManager::Show(true, false, true);
  MessageManager::OnButtonClicked().Add(this, &SplashScene::OnTryAgain);
}

// The click data is ignored, so whichever button raises the event asks for a restart.
void SplashScene::OnTryAgain(const ClickedEventData&) { App::RequestRestart(); }

void SplashScene::LoadMainScene() { SceneManager::LoadScene(SceneName::MainScene, SceneMode::Single, false, true); }

void SplashScene::LoadFightingScene() {
  // Falls back to the main scene when the tutorial scene does not exist, so that a new player
  // still gets past the splash.
  if (!Scenes::Exists(EnumName(SceneName::FTUE_Brindlecove))) return LoadMainScene();
  SceneManager::LoadScene(SceneName::FTUE_Brindlecove, SceneMode::Single, false, true);
}

// The start-up chain does not call this; it is offered only as an action.
void SplashScene::LoadLootBoxScene() {
  SceneManager::LoadScene(SceneName::FTUE_LootBox, SceneMode::Single, false, true);
}

}  // namespace qz
