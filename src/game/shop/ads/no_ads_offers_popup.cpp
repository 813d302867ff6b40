#include "game/shop/ads/no_ads_offers_popup.h"

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/basic_variables.h"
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
  FIELD(m_IsLessonRunning);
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
  if (showing_ || waiting_) return;  // One offer or ad at a time; a second ad meanwhile is dropped.
  pending_ = std::move(then);
  waiting_ = true;
  Start(WaitAndShow());
}

bool NoAdsOffersPopup::LessonsLeaveScreen() const {
  return (!m_IsFTUEFocus || !m_IsFTUEFocus->value()) && (!m_IsLessonRunning || !m_IsLessonRunning->value()) &&
         LoadingScreenUI::IS_LOADING_COMPLETE() && !LoadingScreenUI::IsLoading();
}

// A lesson goes first: the offer, or the ad when no offer is due, comes once the screen has been free of lessons for a
// moment. That moment outlasts the frames between two steps of a lesson, and the wait of a lesson that begins as the
// home screen comes back.
Routine NoAdsOffersPopup::WaitAndShow() {
  for (float free = 0.f; free < kLessonFreeSeconds;) {
    co_await NextFrame();
    free = LessonsLeaveScreen() ? free + Time::RealDelta() : 0.f;
  }
  waiting_ = false;
  std::function<void()> then = std::exchange(pending_, nullptr);
  if (removeAds->value()) co_return;
  if (!m_ShowTimer->canGetReward()) {
    if (then) then();
    co_return;
  }
  pending_ = std::move(then);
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
