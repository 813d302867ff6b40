#include "game/shop/ads/no_ads_offers_popup.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"

namespace qz {

ENGINE_DESCRIBE(NoAdsOffersPopup) {
  FIELD_AS(m_RootCanvas, "rootCanvas");
  REQUIRED(visibility);
  REQUIRED(noThanksButton);
  REQUIRED(removeAds);
  REQUIRED(m_ShowTimer);
  FIELD(m_IsFTUEFocus);
  ACTION(OnNoThanks);
}

void NoAdsOffersPopup::OnCreateInstance() {
  HideGroupUntilShown(visibility->object());
  noThanksButton->onClick.Add(this, &NoAdsOffersPopup::OnNoThanks);
  removeAds->onValueChanged.Add(this, &NoAdsOffersPopup::OnRemoveAdsChanged);
}

void NoAdsOffersPopup::OnDestroy() {
  if (removeAds) removeAds->onValueChanged.RemoveAll(this);
}

void NoAdsOffersPopup::AskBeforeAd(std::function<void()> then) {
  if (removeAds->value()) return;
  if (showing_ || pending_) return;  // One offer at a time; a second ad meanwhile is dropped.
  if (!m_ShowTimer->canGetReward()) {
    if (then) then();
    return;
  }
  pending_ = std::move(then);
  Start(WaitAndShow());
}

Routine NoAdsOffersPopup::WaitAndShow() {
  co_await Until([this] {
    return (!m_IsFTUEFocus || !m_IsFTUEFocus->value()) && LoadingScreenUI::IS_LOADING_COMPLETE() &&
           !LoadingScreenUI::IsLoading();
  });
  if (removeAds->value()) {
    pending_ = nullptr;
    co_return;
  }
  m_ShowTimer->GetReward();
  showing_ = true;
  visibility->Show();
}

void NoAdsOffersPopup::OnNoThanks() {
  if (!showing_) return;
  std::function<void()> then = std::exchange(pending_, nullptr);
  Close();
  if (then) then();
}

// Bought here or anywhere else: the offer goes, and the ad it stood before with it.
void NoAdsOffersPopup::OnRemoveAdsChanged(const ValueDataChanged<bool>& change) {
  if (!change.newValue) return;
  pending_ = nullptr;
  if (showing_) Close();
}

void NoAdsOffersPopup::Close() {
  showing_ = false;
  visibility->Hide();
}

}  // namespace qz
