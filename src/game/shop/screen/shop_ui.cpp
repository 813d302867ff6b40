/*
 * Brings the player to the shop section of a currency. Each section subscribes to its own bus code
 * and passes a request on through its own event, naming itself; ShopUI hears that event, selects
 * the shop tab on the dock and then moves the scroll view to the section. Callers may also ask
 * directly by currency, and both ways end in the overload that takes a section, where the
 * conditions for a jump are checked.
 */
#include "game/shop/screen/shop_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/dock/docker_controller.h"

namespace qz {

ENGINE_DESCRIBE(ShopUI::CurrencySection) {
  FIELD_AS(m_CurrencyType, "currencyType");
  FIELD_AS(m_OnJumpToThisSectionEventCode, "onJumpToThisSectionEventCode");
  FIELD_AS(m_CurrencySectionRectTransform, "currencySectionRectTransform");
}

void ShopUI::CurrencySection::SubscribeEvents() {
  // The code is optional; a section without one can still be reached by its currency.
  if (m_OnJumpToThisSectionEventCode) {
    GameEventHandler::AddActionEvent(m_OnJumpToThisSectionEventCode, this, &CurrencySection::OnJumpToCurrencySection);
  }
}

void ShopUI::CurrencySection::UnsubscribeEvents() {
  if (m_OnJumpToThisSectionEventCode) GameEventHandler::RemoveActionEvent(m_OnJumpToThisSectionEventCode, this);
}

ENGINE_DESCRIBE(ShopUI) {
  REQUIRED(m_ScrollRect);
  FIELD(m_CurrencySections);
  FIELD(m_ClickOpenBoxSlotTheFirstTimeFTUE);
  FIELD(m_FTUE_StartUnlockBoxSlotTheFirstTime);
}

void ShopUI::OnCreate() {
  for (const auto& section : m_CurrencySections) {
    if (!section) continue;
    // A section is a plain Object without the component callbacks, so ShopUI has to subscribe it
    // here and unsubscribe it in OnDestroy.
    section->SubscribeEvents();
    section->onJumpToThisSectionEvent.Add(this,
                                          [this](Ref<CurrencySection> jumped) { JumpToCurrencyPackSection(jumped); });
  }
}

void ShopUI::OnDestroy() {
  for (const auto& section : m_CurrencySections) {
    if (section) section->UnsubscribeEvents();
  }
}

void ShopUI::JumpToCurrencyPackSection(CurrencyType currencyType) {
  for (const auto& section : m_CurrencySections) {
    // A currency that matches no section falls out of the loop, and the player stays where they
    // are.
    if (section && section->currencyType() == currencyType) return JumpToCurrencyPackSection(section.get());
  }
}

void ShopUI::JumpToCurrencyPackSection(Ref<CurrencySection> currencySection) {
  if (!currencySection) return;
  // Between the two steps of the first box-slot lesson the player must stay where the lesson is.
  if (m_ClickOpenBoxSlotTheFirstTimeFTUE && m_FTUE_StartUnlockBoxSlotTheFirstTime &&
      m_ClickOpenBoxSlotTheFirstTimeFTUE->value() && !m_FTUE_StartUnlockBoxSlotTheFirstTime->value()) {
    // Only the first flag set with the second still unset stops the jump; both unset or both set
    // let it through, as does a flag that is not assigned.
    return;
  }
  const auto dock = FindInScenes<DockerController>();
  if (!dock) return;
  const auto shopButton = dock->GetButtonOfType(ButtonType::Shop);
  // The selection below is made by code and not by a tap, so the button's interactable state is
  // checked here.
  if (!shopButton || !shopButton->interactable()) return;
  dock->SelectManuallyButtonOfType(ButtonType::Shop);
  // A section without a rectangle still opens the shop tab; only the scrolling is left out.
  if (const auto rect = currencySection->currencySectionRectTransform()) FocusOnItem(m_ScrollRect, rect);
}

}  // namespace qz
