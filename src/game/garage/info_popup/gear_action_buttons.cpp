/*
 * Handles the two actions of the gear info popup. The upgrade button pays for a level when the
 * part allows it, and otherwise works out the missing coins and opens the exchange popup, whose
 * answer leads back into HandleOnUpgrade. The swap button reads both sides of the exchange from
 * CurrentGearHolder, writes them through GearSaver, and then refreshes outlines and tells
 * listeners.
 */
#include "game/garage/info_popup/gear_action_buttons.h"

#include <cmath>

#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_list/current_gear_holder.h"
#include "game/garage/gear_list/gear_list_selection.h"
#include "game/garage/gear_saver.h"
#include "game/garage/info_popup/gear_info_popup.h"
#include "game/garage/preview/robot_preview_spawner.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"
#include "game/shop/offers/hooks/qz_gem_offer_popup.h"
#include "game/shop/shop_events.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(UpgradeGearButton) {
  FIELD(Upgrade);
  FIELD(ftueHand);
  FIELD_AS(gearInfoPopup, "GearInfoPopup");
  FIELD(button);
  FIELD(gemOffer);
  ACTION(HandleOnUpgrade);
}
ENGINE_DESCRIBE(SwapGearButton) {
  FIELD(button);
  FIELD(gearButton);
  FIELD(gearInfoPopup);
  ACTION(OnButtonClick);
}

namespace {

void PlayUpgradeSound() { PlaySound(QZSFX::UIUpgrade); }

}  // namespace

void UpgradeGearButton::OnCreate() {
  if (!button) button = object()->Get<Button>();
  AddEvent();
}

void UpgradeGearButton::OnStart() {
  if (ftueHand) ftueHand->SetActive(!IsDone(Upgrade));
}

void UpgradeGearButton::AddEvent() {
  if (!button) return;
  // Without this, each part shown would add another listener and one click would upgrade several
  // times. It also removes listeners that others have added to the button.
  button->onClick.Clear();
  button->onClick.Add(this, &UpgradeGearButton::HandleOnUpgrade);
}

void UpgradeGearButton::HandleOnUpgrade() {
  if (!partSO) return;
  // Read before TryUpgrade, because the current requirement depends on the part's level and the
  // event below reports the price being paid now.
  const auto coins = partSO->TryGetCurrentUpgradeRequirement<Requirement_Currency>();
  if (partSO->IsUpgradable()) {
    const float price = coins ? coins->requiredAmountOfCurrency : 0.f;
    GameEventHandler::Invoke(LogFirebaseEventCode::ItemUpgrade, partSO, static_cast<int>(price));
    partSO->TryUpgrade(true);
    PlayUpgradeSound();
    if (OnCompletedUpgrade) OnCompletedUpgrade();
    // An unset variable counts as done, so Upgrade can be used without a null test in this block,
    // and setting it to true keeps the block from running again.
    if (!IsDone(Upgrade)) {
      GameEventHandler::Invoke(LogFTUEEventCode::EndUpgrade);
      GameEventHandler::Invoke(FTUEEventCode::OnFinishUpgradeFTUE);
      Upgrade->SetValue(true);
      if (ftueHand) ftueHand->SetActive(false);
      if (gearInfoPopup) gearInfoPopup->OnClose();
    }
    return;
  }
  if (!coins) return;
  const auto wallet = CurrencyManager::Instance();
  // Without a wallet the player counts as owning nothing, and the whole price is asked for.
  const float owned = wallet ? wallet->GetCurrencySO(coins->currencyType)->value() : 0.f;
  // Short of cards, there is nothing that coins could fix.
  if (!partSO->IsEnoughCardToUpgrade() || owned >= coins->requiredAmountOfCurrency) return;
  // The answer arrives later, when the button may already be gone, hence the test of the
  // reference.
  const std::function<void(bool)> answer = [self = Ref<UpgradeGearButton>(this)](bool exchanged) {
    if (self) self->OnExchanged(exchanged);
  };
  // For a price of 500 with 320 owned, the popup is asked for 180.
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                           coins->requiredAmountOfCurrency - owned, answer, partSO);
  if (gemOffer) gemOffer->WantToActiveOffer();
}

void UpgradeGearButton::OnExchanged(bool exchanged) {
  if (!exchanged) return;
  // Goes through all the checks again instead of assuming that the exchange covered the price.
  HandleOnUpgrade();
  PlayUpgradeSound();
}

void SwapGearButton::OnCreate() {
  if (!button) button = object()->Get<Button>();
}

void SwapGearButton::OnStart() {
  if (button) button->onClick.Add(this, &SwapGearButton::OnButtonClick);
  currentGearHolder = CurrentGearHolder::Instance();
}

void SwapGearButton::OnButtonClick() {
  const auto preview = RobotPreviewSpawner::Instance();
  // Checked before anything is written, so a refusal leaves the loadout unchanged. Without a
  // preview there is no power limit here.
  if (preview && !preview->CheckEnoughPower()) {
    GameEventHandler::Invoke(CharacterUIEventCode::OnEquipNotEnoughPower);
    if (gearButton) gearButton->DeSelect();
    return;
  }
  // Looked up again in case the singleton was not there yet in OnStart.
  const auto holder = currentGearHolder ? currentGearHolder : CurrentGearHolder::Instance();
  const auto saver = GearSaver::Instance();
  if (!holder || !saver) return;
  // Parts of different types are not exchanged; dropping the current one leads to the branch that
  // moves the swap part alone.
  if (holder->currentSO && holder->swapSO && holder->currentSO->PartType() != holder->swapSO->PartType())
    holder->currentSO = nullptr;
  if (!holder->swapSO || holder->swapSO == holder->currentSO) {
    // Emptying comes before fitting here and in the next branch, so if both slots are the same
    // one, the part still ends up in it.
    saver->EquipGear(nullptr, holder->swapSlot);
    saver->EquipGear(holder->currentSO, holder->currentSlot);
  } else if (!holder->currentSO) {
    saver->EquipGear(nullptr, holder->swapSlot);
    saver->EquipGear(holder->swapSO, holder->currentSlot);
  } else {
    saver->EquipGear(holder->currentSO, holder->swapSlot);
    saver->EquipGear(holder->swapSO, holder->currentSlot);
    // With A in Upper_1 and B in Upper_2, the first call puts A in Upper_2 and unflags B, and the
    // second puts B in Upper_1 and unflags A. Both are still worn, so both flags are set again,
    // after the two calls.
    holder->currentSO->IsEquipped = true;
    holder->swapSO->IsEquipped = true;
  }
  if (const auto list = holder->object()->Get<GearListSelection>()) {
    for (const Ref<GearButton>& card : list->GearButtons())
      if (card) card->SetOutlineShown(false);
  }
  if (gearButton) gearButton->SetOutlineShown(true);
  // Sent after both slots are written, so listeners that read the loadout find the finished swap.
  GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  if (gearButton) {
    gearButton->OnSwapEvent();
    gearButton->OnEquipEvent();
  }
  if (gearInfoPopup) gearInfoPopup->hasSwap = true;
}

}  // namespace qz
