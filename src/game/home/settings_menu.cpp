/*
 * Drives the controls of the settings screen: tabs, a stored on/off switch, a stored choice among
 * buttons, and a button that opens a web page. The switch and the choice keep their value in a
 * stored variable and redraw from it when enabled, so they hold no copy that could drift from it.
 * The tabs remember nothing either, as a click repaints all of them. The link button tries the
 * browser and falls back to a message box.
 */
#include "game/home/settings_menu.h"

#include "engine/platform/phone/phone.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/messages/message_manager.h"

namespace qz {

ENGINE_DESCRIBE(SettingsMenuContainer) {
  FIELD(m_OriginalBackgroundColor);
  FIELD(m_OrignalTextColor);
  FIELD(m_OnSelectedBackgroundColor);
  FIELD(m_OnSelectedTextColor);
  FIELD(m_Tabs);
}

void SettingsMenuContainer::OnCreate() {
  if (m_Tabs.empty()) return;
  for (const auto& [button, objects] : m_Tabs) {
    button->onClick.Add(this, [this, button = button] { OnTabButtonClick(button); });
    // Every tab is first painted as unselected, so objects left active in the scene are hidden
    // before the first tab opens.
    OnTabItemDisplayChange(button, objects, false);
  }
  const auto& [first, objects] = *m_Tabs.begin();
  OnTabItemDisplayChange(first, objects, true);
}

void SettingsMenuContainer::OnDestroy() {
  for (const auto& [button, objects] : m_Tabs) {
    if (button) button->onClick.RemoveAll(this);
  }
}

void SettingsMenuContainer::OnTabButtonClick(Ref<Button> button) {
  // Exactly the tab whose button matches opens; a button that is not in the map would close them
  // all.
  for (const auto& [tab, objects] : m_Tabs) OnTabItemDisplayChange(tab, objects, tab == button);
}

void SettingsMenuContainer::OnTabItemDisplayChange(const Ref<Button>& button,
                                                   const std::vector<Ref<SceneObject>>& objects, bool isSelected) {
  // Works on a copy of the whole colour set, so the colours of the other button states go back
  // unchanged.
  ControlColors colors = button->colors();
  colors.normal = isSelected ? m_OnSelectedBackgroundColor : m_OriginalBackgroundColor;
  button->SetColors(colors);
  if (const auto label = button->object()->GetInChildren<Text>(Inactive::Include)) {
    label->SetColor(isSelected ? m_OnSelectedTextColor : m_OrignalTextColor);
  }
  for (const auto& shown : objects) {
    if (shown) shown->SetActive(isSelected);
  }
}

ENGINE_DESCRIBE(SettingsMenuToggleButton) {
  REQUIRED(m_PPrefBool);
  REQUIRED(m_Toggle);
  REQUIRED(m_ToggleStateText);
}

void SettingsMenuToggleButton::OnEnable() {
  m_Toggle->onChanged.Add(this, &SettingsMenuToggleButton::ToggleAction);
  const bool stored = m_PPrefBool->value();
  m_Toggle->SetOn(stored);  // a change also redraws the switch and stores the same value again
  // Needed when the switch already stood at the stored value, since no change then redraws the
  // text.
  ShowState(stored);
}

void SettingsMenuToggleButton::OnDisable() {
  m_Toggle->onChanged.Remove(this, &SettingsMenuToggleButton::ToggleAction);
}

void SettingsMenuToggleButton::ToggleAction(bool isOn) {
  m_PPrefBool->SetValue(isOn);
  ShowState(isOn);
}

void SettingsMenuToggleButton::ShowState(bool isOn) {
  m_ToggleStateText->SetText(
      LocalizationHelper::TranslateTerm(isOn ? LocalizationTerm::Settings_ON : LocalizationTerm::Settings_OFF));
}

ENGINE_DESCRIBE(SettingsMenuChoice) {
  REQUIRED(m_PPrefInt);
  FIELD(m_Buttons);
  FIELD(m_OriginalBackgroundColor);
  FIELD(m_OnSelectedBackgroundColor);
}

void SettingsMenuChoice::OnCreate() {
  for (size_t i = 0; i < m_Buttons.size(); ++i) {
    // An empty slot is skipped but keeps its index, so button 2 still stores 2 when slot 1 is
    // empty.
    if (m_Buttons[i]) m_Buttons[i]->onClick.Add(this, [this, i] { Choose(static_cast<int>(i)); });
  }
}

void SettingsMenuChoice::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
  m_PPrefInt->SetValue(index);
  ShowChoice();
}

void SettingsMenuChoice::ShowChoice() {
  // A stored value outside the row, such as 5 with three buttons, matches none and leaves them all
  // in the plain colour.
  const int chosen = m_PPrefInt->value();
  for (size_t i = 0; i < m_Buttons.size(); ++i) {
    if (!m_Buttons[i]) continue;
    ControlColors colors = m_Buttons[i]->colors();
    colors.normal = static_cast<int>(i) == chosen ? m_OnSelectedBackgroundColor : m_OriginalBackgroundColor;
    m_Buttons[i]->SetColors(colors);
  }
}

ENGINE_DESCRIBE(URLButton) {
  FIELD(iosURL);
  FIELD(androidURL);
  FIELD(titleTerm);
  FIELD(textTerm);
  ACTION(OpenLinkByURLByDevice);
}

void URLButton::OpenLinkByURL(const std::string& url) {
  // An empty address never reaches the browser; like a failed opening, it leads to the message.
  const bool opened = !url.empty() && Phone::Get().browser->Open(url);
  if (!opened) ShowText();
}

void URLButton::OpenLinkByURLByDevice() {
  // Both addresses must be set, whichever device this is; otherwise the message shows.
  if (iosURL.empty() || androidURL.empty()) {
    ShowText();
    return;
  }
#if defined(__APPLE__)
  OpenLinkByURL(iosURL);
#else
  OpenLinkByURL(androidURL);
#endif
}

bool URLButton::ShowText() const {
  if (textTerm.empty()) return false;
  // The reset comes before the setters, as it would otherwise wipe the title and text.
  MessageManager::ResetPropertiesToDefault();
  MessageManager::SetTitle(Localization::Translate(titleTerm));
  MessageManager::SetMessage(Localization::Translate(textTerm));
  MessageManager::SetMessageTextSize(34);
  MessageManager::Show(true, false, true);
  return true;
}

}  // namespace qz
