/*
 * Links the settings button, the settings screen and the build label to the rest of the main
 * scene. A click on the button raises an event that the screen answers by showing itself, and
 * choosing a mode raises the one that hides it, so neither needs a reference to the other. The
 * button fades with the mode popup, while a stored flag decides at start whether its object is
 * active. Each time the screen shows, it first picks its legal buttons from the current ad
 * consent.
 */
#include "game/home/settings_ui.h"

#include "engine/core/build_settings.h"
#include "engine/platform/phone/phone.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/home_events.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(SettingsButton) {
  FIELD(_ftue_PVP);
  REQUIRED(_settingButton);
  REQUIRED(canvasGroupVisibility);
}

void SettingsButton::OnCreate() {
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, &SettingsButton::HandleOnEnablePlayModePopup);
  GameEventHandler::AddActionEvent(PlayModePopup::Disable, this, &SettingsButton::HandleOnDisablePlayModePopup);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnChoosenModeButton, this, &SettingsButton::OnChoosenModeButton);
  _settingButton->onClick.Add(this, &SettingsButton::OnClickedSettingBtn);
}

void SettingsButton::OnStart() {
  // The flag is read once, so a later change does not move the button until the component starts
  // again. With no flag assigned, the button keeps the state it has in the scene.
  if (_settingButton && _ftue_PVP) _settingButton->object()->SetActive(_ftue_PVP->value());
}

void SettingsButton::OnDestroy() {
  GameEventHandler::RemoveActionEvent(PlayModePopup::Enable, this);
  GameEventHandler::RemoveActionEvent(PlayModePopup::Disable, this);
  GameEventHandler::RemoveActionEvent(FTUEEventCode::OnChoosenModeButton, this);
  _settingButton->onClick.Remove(this, &SettingsButton::OnClickedSettingBtn);
}

void SettingsButton::OnClickedSettingBtn() { GameEventHandler::Invoke(MainSceneEventCode::ShowSettingsUI); }
void SettingsButton::OnChoosenModeButton() { GameEventHandler::Invoke(MainSceneEventCode::HideSettingUI); }
void SettingsButton::HandleOnEnablePlayModePopup() { canvasGroupVisibility->Hide(); }
void SettingsButton::HandleOnDisablePlayModePopup() { canvasGroupVisibility->Show(); }

ENGINE_DESCRIBE(SettingUI) {
  REQUIRED(visibility);
  REQUIRED(rateUsBtn);
  REQUIRED(termsOfUseBtn);
  REQUIRED(privacyPolicyBtn);
  REQUIRED(privacySettingBtn);
  REQUIRED(panel);
  ACTION(Hide);
}

void SettingUI::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::ShowSettingsUI, this, &SettingUI::Show);
  GameEventHandler::AddActionEvent(MainSceneEventCode::HideSettingUI, this, &SettingUI::Hide);
  // Only these two buttons get a handler here; the terms and policy buttons are merely switched on
  // and off by this class.
  rateUsBtn->onClick.Add(this, &SettingUI::RateUs);
  privacySettingBtn->onClick.Add(this, &SettingUI::OnPrivacySettingBtnClicked);
}

void SettingUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::ShowSettingsUI, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::HideSettingUI, this);
  rateUsBtn->onClick.Remove(this, &SettingUI::RateUs);
  privacySettingBtn->onClick.Remove(this, &SettingUI::OnPrivacySettingBtnClicked);
}

void SettingUI::Show() {
  // Runs before the screen appears, so a consent given since the last opening already decides
  // which buttons are seen.
  CheckToShowButton();
  visibility->Show();
}

void SettingUI::Hide() { visibility->Hide(); }

void SettingUI::CheckToShowButton() {
  const AdConsent consent = Phone::Get().prompts->consent;
  // Any other value counts as no choice made: with PA only the privacy settings button is active,
  // without a choice only the terms and policy buttons are.
  const bool chose = consent == AdConsent::NPA || consent == AdConsent::PA;
  privacySettingBtn->object()->SetActive(chose);
  termsOfUseBtn->object()->SetActive(!chose);
  privacyPolicyBtn->object()->SetActive(!chose);
  // Off and on again, so that its layout is rebuilt.
  panel->SetActive(false);
  panel->SetActive(true);
}

// Does not read or set the flag of the prompt that follows a won match, so using this button does
// not use up that one.
void SettingUI::RateUs() { Phone::Get().prompts->Show(PhonePrompt::StoreRating); }

void SettingUI::OnPrivacySettingBtnClicked() { Phone::Get().prompts->Show(PhonePrompt::PrivacySettings); }

ENGINE_DESCRIBE(DisplayBuildVersionUI) { REQUIRED(m_BuildVersionText); }

void DisplayBuildVersionUI::OnCreate() {
  // A scene opened without the game's managers, as in tests and tools, has no test group to show.
  if (!RemoteConfigManager::Instance().As<QZRemoteConfigManager>()) {
    m_BuildVersionText->SetText(fmt::format("v{}", kBuildSettings.version));
    return;
  }
  // Built once at creation, so a group that changes later does not appear until the label is
  // created again.
  m_BuildVersionText->SetText(fmt::format("v{}_{}", kBuildSettings.version, QZRemoteConfigManager::GetGroupName()));
}

}  // namespace qz
