/*
 * Offers cards for a part's next upgrade, either for watching a video, within daily limits, or for
 * a purchase. Show stores the part, fills the view and works out both amounts, and both ways of
 * getting cards end in GiveCards, which relies on that stored part. Wallet claims, keyed by day,
 * count the videos, so ResetDayIfOver has to run before they are counted. After a payout the popup
 * closes if the part can now be upgraded and otherwise refreshes its view.
 */
#include "game/garage/info_popup/qz_upgrade_popup.h"

#include <cmath>

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/framework/visibility/ui_visibility_controller.h"
#include "game/garage/cards/gear_button.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/iap/qz_pack_iap_handler.h"
#include "game/shop/shop_events.h"

namespace qz {

// One entry per rarity: multiplier is the share of the required cards a video gives, clamp the
// most it may give.
ENGINE_DESCRIBE(MissingCardData) {
  FIELD(multiplier);
  FIELD(clamp);
  FIELD(rarityOutlineSprite);
}

ENGINE_DESCRIBE(UpgradePopupSavedData) { FIELD(gotCardPartGUIDs); }

ENGINE_DESCRIBE(QZUpgradePopupSaveDataSO) { REQUIRED(dayBasedRewardSO); }

ENGINE_DESCRIBE(QZUpgradePopup) {
  REQUIRED(upgradePopupSaveDataSO);
  REQUIRED(m_CloseButton);
  FIELD(m_MissingCardsGroupContainer);
  REQUIRED(m_MissingCardRV);
  FIELD(m_MissingCardsGearButton);
  FIELD(m_MissingCardsPartIcon);
  FIELD(m_MissingCardsRarityOutline);
  REQUIRED(claimBtn);
  FIELD(getPartMissingLimit).Note("Video claims a part and a day.");
  FIELD(totalGetPartMissingLimit).Note("Video claims over all parts a day.");
  FIELD(m_CardAmount);
  FIELD(missingCardDataMap);
  REQUIRED(m_IAPButton);
  FIELD(m_IAPMissingCardsPartIcon);
  FIELD(m_IAPMissingCardsRarityOutline);
  FIELD(m_IAPCardAmount);
  ACTION(Hide);
}

namespace {

constexpr std::string_view kPopupName = "GetMissingCards";

// A missing sprite leaves the current picture in place instead of blanking the image.
void SetSprite(const Ref<Image>& image, Ref<Sprite> sprite) {
  if (image && sprite) image->SetSprite(sprite);
}

// Reporting must not get in the way of the popup: an exception from a listener is logged here and
// does not reach Show or Hide.
void RaisePopupGroup(std::string_view status) {
  try {
    GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string(kPopupName), std::string("Manually"),
                             std::string(status));
  } catch (const std::exception& error) {
    LogError("{}-{}", "LogErrorKeyGA", error.what());
  }
}

}  // namespace

void QZUpgradePopup::OnCreateInstance() {
  VisibilityController();
  if (const auto shown = m_VisibilityController.As<Component>()) HideGroupUntilShown(shown->object());
  // The cards bought are given inside the purchase, so that a purchase pays them once, and a kill pays all or none.
  if (const auto product = m_IAPButton->IAPProductSO()) {
    // The grant may be called long after this line, hence the Ref that is tested first. Cards for
    // a purchase come from here; OnPurchaseItemCompleted only updates the popup.
    QZPackIAPHandler::AddGrant(product, this, [self = Ref<QZUpgradePopup>(this)] {
      if (self) self->GrantPurchasedCards();
    });
  }
}

void QZUpgradePopup::OnStart() {
  m_CloseButton->onClick.Add(this, &QZUpgradePopup::Hide);
  claimBtn->OnRewardGranted.Add(this, &QZUpgradePopup::OnVideoReward);
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                   &QZUpgradePopup::OnPurchaseItemCompleted);
}

void QZUpgradePopup::OnDestroy() {
  m_CloseButton->onClick.Remove(this, &QZUpgradePopup::Hide);
  claimBtn->OnRewardGranted.Remove(this, &QZUpgradePopup::OnVideoReward);
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this);
  Base::OnDestroy();
}

IUIVisibilityController& QZUpgradePopup::VisibilityController() {
  // Looked up on first use and then kept. Inactive children are included because the popup's
  // content may be switched off at that time. The result is dereferenced, so a controller must
  // exist below this object.
  if (!m_VisibilityController) m_VisibilityController = GetInChildren<IUIVisibilityController>(Inactive::Include);
  return *m_VisibilityController;
}

void QZUpgradePopup::Show(Ref<QZPartSO> partSO) {
  if (!partSO) return;
  VisibilityController().Show();
  // Set before the two updates, which both read it and do nothing without a part.
  currentPartSO = partSO;
  UpdateView();
  UpdateMissingCardAmount();
  RaisePopupGroup("Start");
}

void QZUpgradePopup::Hide() {
  VisibilityController().Hide();
  RaisePopupGroup("Complete");
}

// Starts a new day when the day's reward is due, clears the saved list and saves at once. DayKey
// is built from the same reward object, so callers run this before counting claims or making new
// ones.
void QZUpgradePopup::ResetDayIfOver() {
  const auto& day = upgradePopupSaveDataSO->dayBasedRewardSO;
  if (!day->canGetReward()) return;
  day->GetReward();
  upgradePopupSaveDataSO->data().gotCardPartGUIDs.clear();
  upgradePopupSaveDataSO->Save();
}

// The day's claims are named by the moment the day began for this popup, so a new day counts afresh.
std::string QZUpgradePopup::DayKey() const {
  return "missing_cards/" + upgradePopupSaveDataSO->dayBasedRewardSO->lastRewardTime();
}

// The wallet's claims are what was paid: the saved list of guids can trail them after a kill, the keys cannot.
int QZUpgradePopup::ClaimsToday(const QZPartSO& part) const {
  int count = 0;
  while (Wallet::IsClaimed(fmt::format("{}/{}/{}", DayKey(), part.guid(), count))) ++count;
  return count;
}

// The same count over all parts; its keys have no guid, so they stay apart from the keys of a
// single part.
int QZUpgradePopup::ClaimsToday() const {
  int count = 0;
  while (Wallet::IsClaimed(fmt::format("{}/{}", DayKey(), count))) ++count;
  return count;
}

void QZUpgradePopup::UpdateView() {
  ResetDayIfOver();
  if (!currentPartSO) return;
  SetActive(m_MissingCardsGroupContainer, true);
  // The video offer needs room under both limits, the day's total and the part's own;
  // OnVideoReward checks the same two again before paying.
  m_MissingCardRV->SetActive(ClaimsToday() < totalGetPartMissingLimit &&
                             ClaimsToday(*currentPartSO) < getPartMissingLimit);
  if (m_MissingCardsGearButton) m_MissingCardsGearButton->SetPartSO(currentPartSO);
  const auto picture = currentPartSO->GetThumbnailImage();
  SetSprite(m_MissingCardsPartIcon, picture);
  SetSprite(m_IAPMissingCardsPartIcon, picture);
  if (const MissingCardData* rule = missingCardDataMap.Find(currentPartSO->GetRarityType())) {
    SetSprite(m_MissingCardsRarityOutline, rule->rarityOutlineSprite);
    SetSprite(m_IAPMissingCardsRarityOutline, rule->rarityOutlineSprite);
  }
}

// Works out what each offer gives. Without a rule for the rarity, without a card requirement or at
// the top level there is nothing to work out, and it returns early.
void QZUpgradePopup::UpdateMissingCardAmount() {
  if (!currentPartSO) return;
  const MissingCardData* rule = missingCardDataMap.Find(currentPartSO->GetRarityType());
  const auto cards = currentPartSO->TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  if (!rule || !cards || currentPartSO->IsMaxUpgradeLevel()) return;
  const int required = cards->requiredNumOfCards;
  // The share is capped first and then rounded up, so a fraction still gives a whole card: 10
  // required at a multiplier of 0.25 with a clamp of 5 gives 2.5, rounded up to 3.
  getMissingCardAmount =
      static_cast<int>(std::ceil(std::min(rule->multiplier * static_cast<float>(required), float(rule->clamp))));
  // The purchase covers exactly what is lacking: 10 required with 7 owned gives 3. The lower bound
  // of 0 covers a player who already has more than enough.
  getMissingCardAmountIAP = std::max(0, required - currentPartSO->GetNumOfCards());
  if (m_CardAmount) m_CardAmount->SetText(fmt::format("x{}", getMissingCardAmount));
  if (m_IAPCardAmount) m_IAPCardAmount->SetText(fmt::format("x{}", getMissingCardAmountIAP));
}

void QZUpgradePopup::HideWhenUpgradable() {
  if (currentPartSO && currentPartSO->IsEnoughCardToUpgrade()) {
    Hide();
  } else {
    UpdateView();
  }
}

void QZUpgradePopup::GiveCards(int count) {
  const auto generator = GachaCardGenerator::Instance();
  // A count of 0 or less opens no pack, so an offer that has nothing to give ends here.
  if (!generator || !currentPartSO || count <= 0) return;
  const GachaCardList cards = generator->GenerateRepeat<GachaCard_Part>(count, EventParams::Of(currentPartSO));
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, nullptr, nullptr);
}

// Runs inside the video's transaction. The day's claim and the part's claim are paid with the cards, so neither limit
// can be passed by a kill, and the video is never paid twice.
void QZUpgradePopup::OnVideoReward(const RewardGrantedEventData&) {
  if (!currentPartSO) return;
  // The day may have ended while the popup was open or the video ran, so it is rolled over before
  // the limits are read.
  ResetDayIfOver();
  const Ref<QZPartSO> part = currentPartSO;
  const int today = ClaimsToday(), ofPart = ClaimsToday(*part);
  if (today >= totalGetPartMissingLimit || ofPart >= getPartMissingLimit) return;
  GameEventHandler::Invoke(MonetizationEventCode::GetMissingCard, part->GetDisplayName(), std::string("UpgradePopup"));
  Wallet::Transaction tx(ResourceLocation::RV, part->GetItemID());
  // Both claims use the counts read above as their next free numbers, which keeps the keys free of
  // gaps for ClaimsToday.
  tx.Claim(fmt::format("{}/{}", DayKey(), today));
  tx.Claim(fmt::format("{}/{}/{}", DayKey(), part->guid(), ofPart));
  // The part is captured, so the guid recorded is that of the part the claims were made for.
  tx.Then([this, part] {
    upgradePopupSaveDataSO->data().gotCardPartGUIDs.push_back(part->guid());
    GiveCards(getMissingCardAmount);
  });
  // When the commit fails the saved list is not written and the popup stays as it is.
  if (!tx.Commit()) return;
  upgradePopupSaveDataSO->Save();
  HideWhenUpgradable();
}

void QZUpgradePopup::GrantPurchasedCards() { GiveCards(getMissingCardAmountIAP); }

void QZUpgradePopup::OnPurchaseItemCompleted(const EventParams& parameters) {
  // Purchases made through other buttons raise the same event and are ignored; position 0 names
  // the button.
  if (parameters.size() == 0 || parameters.Find<KV_IAPButton>(0) != m_IAPButton) return;
  HideWhenUpgradable();
}

}  // namespace qz
