#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PPrefBoolVariable;

/// The main screen's settings button: there once the first match is behind the player, out of the way while the mode
/// chooser is open.
class SettingsButton : public Component {
 public:
  void OnClickedSettingBtn();
  void OnChoosenModeButton();
  void HandleOnEnablePlayModePopup();
  void HandleOnDisablePlayModePopup();

 private:
  ENGINE_TYPE(SettingsButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<PPrefBoolVariable> _ftue_PVP;
  Ref<Button> _settingButton;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;
};

/// The settings screen. Where the player chose how ads may use their data, it offers the privacy settings in place of
/// the terms of use and the privacy policy.
class SettingUI : public Component {
 public:
  void Show();
  void Hide();
  void CheckToShowButton();
  void RateUs();
  void OnPrivacySettingBtnClicked();

 private:
  ENGINE_TYPE(SettingUI, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<CanvasGroupVisibility> visibility;
  Ref<Button> rateUsBtn;
  Ref<Button> termsOfUseBtn;
  Ref<Button> privacyPolicyBtn;
  Ref<Button> privacySettingBtn;
  Ref<SceneObject> panel;
};

/// "v1.0.0_Group1": the build's version and the player's test group.
class DisplayBuildVersionUI : public Component {
 private:
  ENGINE_TYPE(DisplayBuildVersionUI, Component);
  void OnCreate() override;

  Ref<Text> m_BuildVersionText;
};

}  // namespace qz
