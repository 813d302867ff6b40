/*
 * Runs a timed offer through its saved states and keeps the main screen's button and the shop's
 * section in step with it. ToNextOfferState saves the next state and calls
 * InitOfferStatusTracking, which stops the running routines, starts those the state needs and
 * refreshes the views. The routines, the medal count and the player's clicks lead back to
 * ToNextOfferState. The state lives in a saved variable, so OnCreateInstance resumes the offer
 * where it stood.
 */
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"

#include "engine/text/locale/localization.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/play/play_mode_group.h"
#include "game/home/play/selecting_mode_ui_flow.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_button.h"
#include "game/shop/screen/promoted_view_controller.h"
#include "game/shop/shop_events.h"
#include "game/shop/toast_ui.h"

namespace qz {

ENGINE_DESCRIBE(QZUltimatePackPopup::ItemCell) {
  FIELD(thumbnail);
  FIELD(rarityOutline);
  FIELD(amountTxt);
  FIELD(nameTxt);
}

ENGINE_DESCRIBE(QZUltimatePackPopup) {
  FIELD(_IAPButton);
  FIELD(_mainCanvas);
  FIELD(_closeButton);
  FIELD(_promotedViewController);
  FIELD(_offerRemainTimeBG);
  FIELD(_offerRemainTimeText);
  FIELD(_generalItem);
  FIELD(_currencyItem);
  FIELD(gemItem);
  FIELD(ticketItem);
  FIELD(noAdsGroup);
  REQUIRED(removeAdsPPref);
  FIELD(_warningPopup);
  FIELD(_letsLookBtn);
  FIELD(_loseItBtn);
  REQUIRED(_autoShowTime);
  REQUIRED(_offerEndTime);
  REQUIRED(_discountOfferEndTime);
  REQUIRED(_offerState);
  REQUIRED(_offerCumulatedWinMatchThisSection);
  REQUIRED(_offerIsEverShow);
  REQUIRED(_isShowedInThisSection);
  REQUIRED(_highestAchievedMedal);
  FIELD(_discountableOffer);
  FIELD(_rarityMaterials);
  ACTION(Hide);
  ACTION(ToNextOfferState);
}

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// A saved number outside the enum reads as None: 7, for example, is past PermanentNormalActive
// (4). The next move then writes NormalActive over it.
UltimatePackState QZUltimatePackPopup::state() const {
  const int saved = _offerState->value();
  if (saved < 0 || saved > static_cast<int>(UltimatePackState::PermanentNormalActive)) return UltimatePackState::None;
  return static_cast<UltimatePackState>(saved);
}

bool QZUltimatePackPopup::isDiscount() const {
  return state() == UltimatePackState::DiscountActive || state() == UltimatePackState::LastChanceDiscount;
}

// The last chance counts as timed too, though its text is a fixed zero and not a running
// countdown.
bool QZUltimatePackPopup::isShowRemainTime() const {
  const UltimatePackState now = state();
  return now == UltimatePackState::NormalActive || now == UltimatePackState::DiscountActive ||
         now == UltimatePackState::LastChanceDiscount;
}

// Every state but the two discounted ones gives the normal product, None included, so a caller
// gets a price even before the offer starts.
Ref<IAPProductSO> QZUltimatePackPopup::currentIAPProductSO() const {
  return isDiscount() ? _discountableOffer.discountProduct : _discountableOffer.normalProduct;
}

// The thresholds are compared as the tracker's single-precision number, as the medals are kept.
bool QZUltimatePackPopup::MedalsReach(int threshold) const {
  // Single precision steps by 8 at this size, so 99999999 becomes 100000000, and that is the value
  // the medals have to reach.
  return _highestAchievedMedal->value() >= static_cast<float>(threshold);
}

// Fractions of a second are dropped and hours are not wrapped into days. 309 seconds give "05M
// 09S", exactly 3600 give "01H 00M", and 93900 give "26H 05M". An expired timer is held at "00M
// 00S".
std::string QZUltimatePackPopup::GetOfferRemainTime(const TimeBasedRewardSO& timer) {
  const double left = std::max(0.0, timer.RemainingSpan().TotalSeconds());
  const auto seconds = static_cast<int64_t>(left);
  if (seconds < 3600) return FormatText("{0:00}M {1:00}S", seconds / 60, seconds % 60);
  return FormatText("{0:00}H {1:00}M", seconds / 3600, (seconds % 3600) / 60);
}

void QZUltimatePackPopup::OnCreateInstance() {
  HideGroupUntilShown(object());
  EnableRemoveAdsView(!removeAdsPPref->value());
  SelectingModeUIFlow::OnCheckFlowCompleted().Add(this, &QZUltimatePackPopup::OnFlowCompleted);
  _highestAchievedMedal->onValueChanged.Add(this, &QZUltimatePackPopup::OnHighestMedalChanged);
  if (_closeButton) _closeButton->onClick.Add(this, &QZUltimatePackPopup::OnCloseClicked);
  if (_letsLookBtn) _letsLookBtn->onClick.Add(this, &QZUltimatePackPopup::OnLetsLookClicked);
  if (_loseItBtn) _loseItBtn->onClick.Add(this, &QZUltimatePackPopup::OnLoseItClicked);
  // Resumes the saved state. A button that connects later is brought up to date by ConnectButton.
  InitOfferStatusTracking();
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                   &QZUltimatePackPopup::OnPurchaseItemCompleted);
  removeAdsPPref->onValueChanged.Add(this, &QZUltimatePackPopup::OnRemoveAdsChanged);
}

void QZUltimatePackPopup::OnDestroy() {
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this);
  _highestAchievedMedal->onValueChanged.Remove(this, &QZUltimatePackPopup::OnHighestMedalChanged);
  removeAdsPPref->onValueChanged.Remove(this, &QZUltimatePackPopup::OnRemoveAdsChanged);
}

void QZUltimatePackPopup::OnHighestMedalChanged(const ValueDataChanged<float>& change) {
  const auto threshold = static_cast<float>(SHOW_TROPHY_THRESHOLD);
  // Counts only the step across the threshold, and only while the offer sleeps, so further medals
  // cannot push a running offer on. Medals that were already high enough make no such step;
  // ConnectButton covers them.
  if (state() == UltimatePackState::None && change.oldValue < threshold && change.newValue >= threshold) {
    ToNextOfferState();
  }
}

void QZUltimatePackPopup::OnRemoveAdsChanged(const ValueDataChanged<bool>& change) {
  EnableRemoveAdsView(!change.newValue);
}

// The removal of ads and the gem and ticket items take turns: the first is shown while ads are
// still on, the other two once they are removed.
void QZUltimatePackPopup::EnableRemoveAdsView(bool isEnable) {
  SetActive(noAdsGroup, isEnable);
  SetActive(gemItem, !isEnable);
  SetActive(ticketItem, !isEnable);
}

// Moves the offer one state forward. Entering a timed state first calls GetReward on the timer
// that RemainTime will read for it; the other moves touch no timer. PermanentNormalActive leads to
// itself, so a further call leaves the state as it is.
void QZUltimatePackPopup::ToNextOfferState() {
  switch (state()) {
    case UltimatePackState::None:
      _offerEndTime->GetReward();
      _offerState->SetValue(static_cast<int>(UltimatePackState::NormalActive));
      break;
    case UltimatePackState::NormalActive:
      _discountOfferEndTime->GetReward();
      _offerState->SetValue(static_cast<int>(UltimatePackState::DiscountActive));
      break;
    case UltimatePackState::DiscountActive:
      _offerState->SetValue(static_cast<int>(UltimatePackState::LastChanceDiscount));
      break;
    case UltimatePackState::LastChanceDiscount:
    case UltimatePackState::PermanentNormalActive:
      _offerState->SetValue(static_cast<int>(UltimatePackState::PermanentNormalActive));
      break;
  }
  // Must follow the save, because the tracking chooses its routines and product from state(). It
  // also stops the routine that may have made this call.
  InitOfferStatusTracking();
}

void QZUltimatePackPopup::InitOfferStatusTracking() {
  // Everything is stopped before anything starts, so repeated calls cannot leave two countdowns or
  // two waits running. The flag goes down with its routine, and AutoShowTracking raises it again.
  StopRoutines();
  _autoShowRunning = false;
  // Once the pack is bought no routine is started, and the return leaves the button hidden, where
  // the code below would show it again.
  if (isPurchased()) {
    if (_ultimatePackButton) _ultimatePackButton->object()->SetActive(false);
    return;
  }
  switch (state()) {
    case UltimatePackState::NormalActive:
    case UltimatePackState::DiscountActive:
      Start(RemainTime(state()));
      Start(AutoShowTracking());
      break;
    case UltimatePackState::LastChanceDiscount:
      // No countdown runs in this state, so its text is written once here.
      WriteTime("00:00:00");
      Start(WaitMainScreenThen(UltimatePackState::LastChanceDiscount));
      break;
    case UltimatePackState::PermanentNormalActive:
      Start(AutoShowTracking());
      break;
    case UltimatePackState::None:
      break;
  }
  const auto product = currentIAPProductSO();
  if (_IAPButton && product) _IAPButton->OverrideSetup(product);
  if (_promotedViewController) _promotedViewController->EnablePromotedView(isDiscount());
  SetActive(_offerRemainTimeBG, isShowRemainTime());
  if (_ultimatePackButton) {
    _ultimatePackButton->object()->SetActive(state() != UltimatePackState::None);
    _ultimatePackButton->UpdateView(product, isDiscount(), isShowRemainTime());
  }
  if (product) {
    size_t index = 0;
    for (const auto& [item, amount] : product->generalItems) {
      // The position advances for skipped entries as well, so a product's third item belongs to
      // the third cell even if the second is empty. Items beyond the last cell are not shown.
      const size_t at = index++;
      if (at >= _generalItem.size() || !item) continue;
      const ItemCell& cell = _generalItem[at];
      if (!item.As<QZChassisSO>()) continue;  // Rooms of the garage are shown once the garage sells them.
      if (cell.thumbnail) cell.thumbnail->SetSprite(item->GetThumbnailImage());
      if (cell.rarityOutline) {
        // A rarity without an entry keeps the outline's present colour.
        if (const Color* tint = _rarityMaterials.Find(item->GetRarityType())) cell.rarityOutline->SetColor(*tint);
      }
      if (cell.nameTxt) cell.nameTxt->SetText(item->GetDisplayName());
    }
    for (const auto& [currency, amount] : product->currencyItems) {
      // The cell is found by currency and not by position; a currency without a cell is passed
      // over.
      const ItemCell* cell = _currencyItem.Find(currency);
      if (cell && cell->amountTxt) cell->amountTxt->SetText(ToRoundedText(amount.value));
    }
  }
  // Raised last, since listeners read the state and product back from this popup.
  OnUpdateView.Raise();
}

// Writes the popup's own text whether or not it is open, unlike RemainTime, because a fixed text
// gets no later frame to catch up in.
void QZUltimatePackPopup::WriteTime(const std::string& time) {
  if (_ultimatePackButton) _ultimatePackButton->UpdateTime(time);
  OnUpdateTime.Raise(time);
  if (_offerRemainTimeText) _offerRemainTimeText->SetValue("Time", time);
}

// Writes the time left each frame and acts when the timer is over. The timer follows from the
// state passed in, so the routine is only valid for that state; InitOfferStatusTracking replaces
// it on each move.
Routine QZUltimatePackPopup::RemainTime(UltimatePackState forState) {
  const Ref<TimeBasedRewardSO> timer =
      forState == UltimatePackState::NormalActive ? _offerEndTime : _discountOfferEndTime;
  bool waiting = false;
  while (true) {
    const std::string time = GetOfferRemainTime(*timer);
    if (_ultimatePackButton) _ultimatePackButton->UpdateTime(time);
    OnUpdateTime.Raise(time);
    if (_isShow && _offerRemainTimeText) _offerRemainTimeText->SetValue("Time", time);
    if (timer->canGetReward()) {
      // The two endings differ. The discount moves on at once, while the full price starts a wait
      // for the main screen and keeps counting at zero until then.
      if (forState == UltimatePackState::DiscountActive) {
        ToNextOfferState();  // Wherever the player is; this ends the routine with the others.
        co_return;
      }
      // canGetReward can hold for many frames while the player is elsewhere; without this flag
      // each of them would start another wait.
      if (!waiting) {
        waiting = true;
        Start(WaitMainScreenThen(forState));
      }
    }
    // Without this pause the loop would never give control back.
    co_await NextFrame();
  }
}

bool QZUltimatePackPopup::OnMainScreen() const {
  return QZDockController::CurrentSelectedButtonType() == ButtonType::Main && LoadingScreenUI::IS_LOADING_COMPLETE();
}

// Holds back until the player can see the main screen. The conditions are met one after the other,
// and the first is not checked again while the second is awaited.
Routine QZUltimatePackPopup::WaitMainScreenThen(UltimatePackState forState) {
  co_await Until([this] {
    // Set by OnFlowCompleted, so nothing passes before the mode selection has completed once. A
    // flow without a chooser counts as closed.
    if (!_selectingModeUIFlow) return false;
    const auto chooser = _selectingModeUIFlow->PlayModeUI();
    return !(chooser && chooser->isShowingModeUI);
  });
  co_await Until([this] { return OnMainScreen(); });
  // The full price moves on before the popup is asked to open, so the discounted product is
  // already the current one. The last chance stays in its state.
  if (forState == UltimatePackState::NormalActive) {
    ToNextOfferState();
  }
  ShowAutomatically();
}

Routine QZUltimatePackPopup::AutoShowTracking() {
  // Stays set after the routine has finished, until the next InitOfferStatusTracking, so
  // OnCloseClicked still sees it once the wait is over.
  _autoShowRunning = true;
  // An offer that was never shown passes at once. After that the timer, the wins and the
  // not-yet-shown flag must all agree in the same check.
  co_await Until([this] {
    if (!_offerIsEverShow->value()) return true;
    return _autoShowTime->canGetReward() && _offerCumulatedWinMatchThisSection->value() >= SHOW_WIN_THRESHOLD &&
           !_isShowedInThisSection->value();
  });
  co_await Until([this] { return OnMainScreen(); });
  ShowAutomatically();
}

void QZUltimatePackPopup::ShowAutomatically() { Show(EventParams::Of(std::string("Automatically"))); }

// Too few medals give a toast with the number required. A robot that the current product does not
// contain ends the request silently.
void QZUltimatePackPopup::TryShowIfCan(std::optional<int> transformBotID) {
  if (!MedalsReach(MIN_TROPHY_THRESHOLD)) {
    TermValues values;
    values["value"] = std::to_string(MIN_TROPHY_THRESHOLD);
    if (ToastUI::Instance()) ToastUI::Show(Localization::Translate("TransformBot_MinTrophy", values));
    return;
  }
  if (transformBotID) {
    const auto product = currentIAPProductSO();
    bool contains = false;
    if (product) {
      for (const auto& [item, amount] : product->generalItems) {
        const auto chassis = item.As<QZChassisSO>();
        // The id alone is not enough: a chassis not marked as a transforming robot may carry the
        // same number.
        if (chassis && chassis->isTransformBot && chassis->transformBotID == *transformBotID) contains = true;
      }
    }
    if (!contains) return;
  }
  Show(EventParams::Of(std::string("Manually")));
}

void QZUltimatePackPopup::Hide() {
  if (!_isShow) return;
  _isShow = false;
  if (_mainCanvas) _mainCanvas->HideImmediately();
}

void QZUltimatePackPopup::ConnectButton(Ref<QZUltimatePackButton> button) {
  // Stored before the null check, so passing null disconnects the button; its other uses here test
  // for that.
  _ultimatePackButton = button;
  if (!button) return;
  button->UpdateView(currentIAPProductSO(), isDiscount(), isShowRemainTime());
  button->object()->SetActive(state() != UltimatePackState::None && !isPurchased());
  // The timed states rewrite their text each frame, but this one wrote it once, perhaps before the
  // button was there, so it is repeated for the button and the event's listeners.
  if (state() == UltimatePackState::LastChanceDiscount) {
    button->UpdateTime("00:00:00");
    OnUpdateTime.Raise(std::string("00:00:00"));
  }
  // Starts the offer for medals that were high enough before this session. It comes last because
  // the move refreshes the button again.
  if (state() == UltimatePackState::None && MedalsReach(SHOW_TROPHY_THRESHOLD)) ToNextOfferState();
}

void QZUltimatePackPopup::OnPurchaseItemCompleted(const EventParams& parameters) {
  const auto button = parameters.Find<KV_IAPButton>(0);
  // The event may come from another purchase button, so products are compared and not buttons:
  // buying the same product elsewhere counts, and any other purchase is ignored.
  if (!button || !_IAPButton || button->product() != _IAPButton->product()) return;
  Hide();
  InitOfferStatusTracking();
}

void QZUltimatePackPopup::OnCloseClicked() {
  // Comes before the branch, so the wins start over even when the last chance only opens the
  // warning.
  _offerCumulatedWinMatchThisSection->SetValue(0);
  // The last chance does not close directly. The warning either goes away and leaves the popup as
  // it was, or OnLoseItClicked gives the offer up.
  if (state() == UltimatePackState::LastChanceDiscount) {
    if (_warningPopup) _warningPopup->Show();
    return;
  }
  Hide();
  if (_autoShowRunning) {
    // The timer has to be dealt with before tracking restarts, since the new AutoShowTracking
    // reads it in its condition.
    _autoShowTime->GetReward();
    InitOfferStatusTracking();
  }
}

void QZUltimatePackPopup::OnLetsLookClicked() {
  if (_warningPopup) _warningPopup->Hide();
}

void QZUltimatePackPopup::OnLoseItClicked() {
  if (_warningPopup) _warningPopup->Hide();
  Hide();
  // The warning is opened from the last chance, so this move normally ends in the permanent full
  // price.
  ToNextOfferState();
}

}  // namespace qz
