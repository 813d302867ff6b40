/*
 * Polls the reward timer and the ad service on each frame to decide what the button shows, and
 * turns a granted video reward into an opened box. The grant runs as one wallet transaction that
 * claims the current period, starts the unpacking and takes the timed reward; the analytics events
 * follow once it has committed. A separate endless coroutine handles the wobble, and two popup
 * events hide and show the whole group.
 */
#include "game/shop/free_box/free_box_button.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/home_events.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads/ads_manager.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(FreeBoxButton) {
  FIELD(minCurrencyActive);
  REQUIRED(_rvButtonBehavior);
  FIELD(_freeBoxButton);
  FIELD(_timeRewardedTxt);
  FIELD(_boxRect);
  FIELD(_mainFreeBox);
  FIELD(_titleBox);
  FIELD(_iconWarning);
  FIELD(_iconLoadingAds);
  FIELD(canvasGroupVisibility);
  FIELD(_qzGachaPackManagerSO);
  FIELD(_currencySO);
  FIELD(_timeBasedRewardSO);
  ACTION(ResetTimeFreeBox);
}

void FreeBoxButton::OnCreate() {
  _rvButtonBehavior->OnRewardGranted.Add(this, &FreeBoxButton::OnRewardGrantedRevenge);
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, &FreeBoxButton::HandleOnEnablePlayModePopup);
  GameEventHandler::AddActionEvent(PlayModePopup::Disable, this, &FreeBoxButton::HandleOnDisablePlayModePopup);
}

void FreeBoxButton::HandleOnEnablePlayModePopup() {
  if (canvasGroupVisibility) canvasGroupVisibility->Hide();
}

void FreeBoxButton::HandleOnDisablePlayModePopup() {
  if (canvasGroupVisibility) canvasGroupVisibility->Show();
}

void FreeBoxButton::UpdateFreeBox() {
  // These four are needed together: if one is unset, nothing below is refreshed. The other
  // references are optional and are checked one by one.
  if (!_timeBasedRewardSO || !_timeRewardedTxt || !_titleBox || !_currencySO) return;
  const auto ads = AdsManager::Instance();
  const bool ready = ads && ads->IsReadyRewarded();
  const bool due = _timeBasedRewardSO->canGetReward();
  _timeRewardedTxt->SetText(_timeBasedRewardSO->remainingTime());
  // Takes both conditions. When the box is due but no video is loaded, the title and the loading
  // icon show while the button stays disabled.
  if (_freeBoxButton) _freeBoxButton->SetInteractable(ready && due);
  if (_mainFreeBox) _mainFreeBox->SetActive(_currencySO->value() >= minCurrencyActive);
  // The countdown and the title take turns in the same state: one is active exactly when the other
  // is not.
  _timeRewardedTxt->object()->SetActive(!due);
  _titleBox->SetActive(due);
  if (_iconWarning) _iconWarning->SetActive(due);
  if (_iconLoadingAds) _iconLoadingAds->SetActive(!ready);
}

Routine FreeBoxButton::RotateBox() {
  while (true) {
    // Checked again on each pass, so the wobble begins within about 2 s of the box falling due.
    // The sequence lasts 0.5 s and ends at angle 0, well before the next pass could start another.
    if (_timeBasedRewardSO && _timeBasedRewardSO->canGetReward() && _boxRect) {
      tween::Sequence(this)
          .Append(tween::RotateLocal(_boxRect, Vec3(0, 0, 10), 0.1f))
          .Append(tween::RotateLocal(_boxRect, Vec3(0, 0, -10), 0.2f))
          .Append(tween::RotateLocal(_boxRect, Vec3(0, 0, 0), 0.2f));
    }
    co_await Seconds(2.f);
  }
}

// The box, the wait that follows it and the claim of this period reach the disk together: a kill leaves the box
// opened and the wait started, or neither.
void FreeBoxButton::OnRewardGrantedRevenge(const RewardGrantedEventData&) {
  // The last reward time names the period, so two grants within one period claim the same key. It
  // is read here, before GetReward runs in the transaction.
  const std::string key = "free_box/" + (_timeBasedRewardSO ? _timeBasedRewardSO->lastRewardTime() : std::string());
  Wallet::Transaction tx(ResourceLocation::RV, "FreeBox");
  tx.Claim(key).Then([this] {
    OnFreeBox();
    if (_timeBasedRewardSO) _timeBasedRewardSO->GetReward();
  });
  // A commit that fails ends here, so no analytics event reports a box that was not granted.
  if (!tx.Commit()) return;
  GameEventHandler::Invoke(MonetizationEventCode::FreeBox_MainUI, std::string("MainUI"));
  GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"), std::string(""));
}

// The reward handler runs this as a step of its transaction. Called directly, it starts the
// unpacking without a claim and without touching the timer.
void FreeBoxButton::OnFreeBox() {
  GachaPackList packs;
  if (_qzGachaPackManagerSO) {
    if (const auto pack = _qzGachaPackManagerSO->GetGachaPackCurrentArena(GachaPackRarity::Classic)) {
      packs.push_back(pack);
    }
  }
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, packs, nullptr);
}

void FreeBoxButton::ResetTimeFreeBox() {
  if (_timeBasedRewardSO) _timeBasedRewardSO->ResetTime();
}

}  // namespace qz
