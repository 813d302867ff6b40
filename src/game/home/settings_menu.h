#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;
class PPrefIntVariable;

/// Turns buttons into tabs: the chosen tab's button takes the selected colours and its objects show; the others take
/// the plain colours and hide theirs. The first tab is chosen when the container is created.
class SettingsMenuContainer : public Component {
 public:
  void OnTabButtonClick(Ref<Button> button);
  void OnTabItemDisplayChange(const Ref<Button>& button, const std::vector<Ref<SceneObject>>& objects, bool isSelected);

 private:
  ENGINE_TYPE(SettingsMenuContainer, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Color m_OriginalBackgroundColor;
  Color m_OrignalTextColor;
  Color m_OnSelectedBackgroundColor;
  Color m_OnSelectedTextColor;
  OrderedMap<Ref<Button>, std::vector<Ref<SceneObject>>> m_Tabs;
};

/// A toggle bound to a stored on/off setting, labelled with the localised on or off.
class SettingsMenuToggleButton : public Component {
 public:
  void ToggleAction(bool isOn);

 private:
  ENGINE_TYPE(SettingsMenuToggleButton, Component);
  void OnEnable() override;
  void OnDisable() override;
  void ShowState(bool isOn);

  Ref<PPrefBoolVariable> m_PPrefBool;
  Ref<Toggle> m_Toggle;
  Ref<Text> m_ToggleStateText;
};

/// A row of buttons bound to a stored choice, such as the view of the fight camera: button i stores i, and the chosen
/// one takes the selected colours.
class SettingsMenuChoice : public Component {
 public:
  void Choose(int index);

 private:
  ENGINE_TYPE(SettingsMenuChoice, Component);
  void OnCreate() override;
  void OnEnable() override { ShowChoice(); }
  void ShowChoice();

  Ref<PPrefIntVariable> m_PPrefInt;
  std::vector<Ref<Button>> m_Buttons;
  Color m_OriginalBackgroundColor;
  Color m_OnSelectedBackgroundColor;
};

/// Opens a web page in the device's browser: one the caller gives, or the one set for this kind of device.
class URLButton : public Component {
 public:
  /// Nothing for an empty address.
  void OpenLinkByURL(const std::string& url);
  /// Desktop builds open the Android address. Without addresses, or when the system cannot open them, the text that
  /// the game carries shows in the message box instead.
  void OpenLinkByURLByDevice();

 private:
  ENGINE_TYPE(URLButton, Component);
  bool ShowText() const;

  std::string iosURL;
  std::string androidURL;
  std::string titleTerm;  ///< The game's own copy of the page: its title and its text.
  std::string textTerm;
};

}  // namespace qz
