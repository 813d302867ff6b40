/*
 * Shows one timed pack and lets the player claim it. On every frame the bound pack is asked
 * whether its wait is over; the answer becomes the view's state, and the buttons are then
 * refreshed for the way the pack is paid, by videos or by currency. The claim button and a granted
 * video both end in `Claim`, which leaves the payment to the pack and starts the currency
 * animation only after it succeeded. `UpdateView` redraws what depends on the pack itself, when a
 * pack is bound, a video is granted or a claim is tried.
 */
#include "game/economy/rewards/pack_reward_ui.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/currency_manager.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(PackRewardUI) {
  FIELD(m_Avatar);
  FIELD(m_RewardText);
  FIELD(m_ClaimBtnText);
  FIELD(m_RVBtnText);
  FIELD(m_ClaimBtn);
  FIELD(m_RVBtn);
  FIELD(m_ClaimRVBtn);
  FIELD(m_ResourceLocationProvider);
  FIELD(m_PackRewardSO);
  ACTION(Claim);
}

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// `UpdateView` and the video handler report a missing pack through this. `OnFrame` tests the
// reference itself, so an unbound view does not log an error on every frame.
bool PackRewardUI::HasPack() {
  if (m_PackRewardSO) return true;
  LogError("{} | PackRewardSO Null", object()->name());
  return false;
}

void PackRewardUI::OnStart() {
  if (m_ClaimBtn) m_ClaimBtn->onClick.Add(this, &PackRewardUI::Claim);
  if (m_ClaimRVBtn) {
    m_ClaimRVBtn->OnRewardGranted.Add(this, &PackRewardUI::ClaimRVBtn_OnRewardGranted);
    m_ClaimRVBtn->OnStartWatchAds.Add(this, [this] { OnStartReward.Raise(); });
    m_ClaimRVBtn->OnFailedWatchAds.Add(this, [this] { OnFailedReward.Raise(); });
  }
  UpdateView();
}

// Listeners hear changes only: a pack that stays Waiting for 300 frames raises the event once. The
// field is set first, so a listener that reads `packRewardState()` gets the new state.
void PackRewardUI::SetPackRewardState(PackReward::PackRewardState state) {
  if (state == m_PackRewardState) return;
  m_PackRewardState = state;
  OnChangeState(state);
}

void PackRewardUI::OnFrame() {
  if (!m_PackRewardSO) return;
  // The state has to be settled before the switch, because both handlers read it to choose between
  // the countdown and the price or progress.
  SetPackRewardState(m_PackRewardSO->IsGetReward() ? PackReward::PackRewardState::Ready
                                                   : PackReward::PackRewardState::Waiting);
  switch (m_PackRewardSO->ReducedValue.RequirementsPack) {
    case PackReward::RequirementsPack::Coin:
    case PackReward::RequirementsPack::Gem:
      CurrencyButtonHandle();
      break;
    case PackReward::RequirementsPack::Ads:
      AdsButtonHandle();
      break;
  }
}

void PackRewardUI::SetUpPack(Ref<PackRewardSO> pack) {
  m_PackRewardSO = pack;
  UpdateView();
}

void PackRewardUI::UpdateView() {
  if (!HasPack()) return;
  const PackRewardSO& pack = *m_PackRewardSO;
  const bool byVideo = pack.ReducedValue.RequirementsPack == PackReward::RequirementsPack::Ads;
  SetText(m_RewardText, pack.m_IsShowingCurrency() ? FormatText("{0}", pack.CurrencyPack.Value)
                                                   : FormatText("{0}", pack.ItemPack.Value));
  if (m_Avatar && pack.icon) m_Avatar->SetSprite(pack.icon);
  // The video button of a pack paid with videos is the one that shows; the claim button stands for the price.
  if (m_ClaimRVBtn) m_ClaimRVBtn->object()->SetActive(byVideo);
  if (m_RVBtn) m_RVBtn->object()->SetActive(byVideo);
  SetText(m_RVBtnText, FormatText("{0}/{1}", pack.GetTotalAdsWatched(), pack.ReducedValue.Value));
}

void PackRewardUI::AdsButtonHandle() {
  const PackRewardSO& pack = *m_PackRewardSO;
  const bool enough = pack.IsEnoughAds();
  if (m_RVBtn) m_RVBtn->object()->SetActive(!enough);
  if (m_ClaimBtnText) m_ClaimBtnText->object()->SetActive(enough);
  if (m_PackRewardState == PackReward::PackRewardState::Waiting) {
    if (m_RVBtn) m_RVBtn->SetInteractable(false);
    SetText(m_RVBtnText, pack.RemainingTimeInMinute());
    return;
  }
  // A pack that needs 3 videos shows its progress, such as 1 of 3; one that needs a single video
  // gets a plain label.
  SetText(m_RVBtnText, pack.ReducedValue.Value > 1
                           ? FormatText("{0}/{1}", pack.GetTotalAdsWatched(), pack.ReducedValue.Value)
                           : std::string("WATCH AD"));
  if (m_RVBtn) m_RVBtn->SetInteractable(!enough);
  if (m_ClaimBtn) m_ClaimBtn->SetInteractable(pack.IsClaim());
  SetText(m_ClaimBtnText, "CLAIM");
}

void PackRewardUI::CurrencyButtonHandle() {
  const PackRewardSO& pack = *m_PackRewardSO;
  if (m_PackRewardState == PackReward::PackRewardState::Waiting) {
    if (m_ClaimBtn) m_ClaimBtn->SetInteractable(false);
    SetText(m_ClaimBtnText, pack.RemainingTimeInMinute());
    return;
  }
  // Outside the wait the button follows `IsClaim` frame by frame, and the label goes back from the
  // countdown to the price.
  if (m_ClaimBtn) m_ClaimBtn->SetInteractable(pack.IsClaim());
  SetText(m_ClaimBtnText, FormatText("{0}", pack.ReducedValue.Value));
}

void PackRewardUI::ClaimRVBtn_OnRewardGranted(const RewardGrantedEventData&) {
  if (!HasPack()) return;
  // The video is recorded before `Claim`, so that the pack's own check already takes it into
  // account. If the pack is still not claimable, nothing is paid and the view is just redrawn.
  m_PackRewardSO->SetAdsValue(1);
  UpdateView();
  Claim();
}

void PackRewardUI::Claim() {
  OnClaimAction.Raise();
  // The order matters: the pack's `Claim` pays, so it is reached only when `IsClaim` agrees, and a
  // refusal there also keeps the animation from playing.
  if (m_PackRewardSO && m_PackRewardSO->IsClaim() && m_PackRewardSO->Claim(&m_ResourceLocationProvider)) {
    ShowCurrencyGranted();
  }
  UpdateView();
}

// Coins and gems won fly from the pack's picture to the bar, over counters that already hold them, and sound as they
// land, as every other prize of the main screen does.
void PackRewardUI::ShowCurrencyGranted() {
  const PackRewardSO& pack = *m_PackRewardSO;
  if (!pack.m_IsShowingCurrency()) return;
  const auto manager = CurrencyManager::Instance();
  if (!manager) return;
  // Without a picture the icons start from this object's own position.
  const Vec3 from = m_Avatar ? m_Avatar->object()->Position() : object()->Position();
  manager->PlayAcquireAnimation(pack.CurrencyPack.CurrencyType, pack.CurrencyPack.Value, from);
}

}  // namespace qz
