/*
 * Small, mostly independent components for the shop's sections and cells. Several turn shared
 * variables, such as medals or removed ads, into which objects are active, and they differ in when
 * they look: once at creation, again when a flag turns true, or on every frame. The skip-ad group
 * also feeds itself through the event bus, where a completed purchase uses up the reward timer
 * that its next frame reads. The sprite lookups and the visibility test are plain queries that
 * change nothing.
 */
#include "game/shop/screen/shop_sections.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/home/home_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/offers/full_skin_popup.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(ShowAtTrophy) {
  FIELD(go);
  REQUIRED(highestAchievedMedal);
}

void ShowAtTrophy::OnCreate() {
  // The threshold itself counts, so a medal value equal to it already shows the object.
  if (go) go->SetActive(highestAchievedMedal->value() >= static_cast<float>(FullSkinPopup::SHOW_TROPHY_THRESHOLD));
}

ENGINE_DESCRIBE(RemoveAdsShopSection) {
  REQUIRED(removeAds);
  FIELD(UnpurchasedGroup);
  FIELD(purchasedGroup);
}

void RemoveAdsShopSection::Apply() {
  const bool removed = removeAds->value();
  if (purchasedGroup) purchasedGroup->SetActive(removed);
  if (UnpurchasedGroup) UnpurchasedGroup->SetActive(!removed);
}

// Sets the look at the start, then sleeps until the flag is true and sets it once more. If ads
// were removed beforehand, the second Apply just repeats the first. The routine then ends, so a
// flag going back to false would not be shown.
Routine RemoveAdsShopSection::Follow() {
  Apply();
  co_await Until([this] { return removeAds->value(); });
  Apply();
}

ENGINE_DESCRIBE(ShopCell_IAP) {
  FIELD(rewardTxt);
  FIELD(originalRewardTxt);
  FIELD(removeAdsIcon);
  FIELD(button);
}

ENGINE_DESCRIBE(QZSkipAdOfferGroup) {
  REQUIRED(_discountOffer);
  FIELD(_minTrophyShow);
  REQUIRED(_highestAchivedMedalVariable);
  REQUIRED(_discoundOfferCD);
  FIELD(_normalOffer);
}

void QZSkipAdOfferGroup::OnCreate() {
  const auto children = object()->Children();
  if (!children.empty()) HideGroupUntilShown(children.front());
}

void QZSkipAdOfferGroup::OnStart() {
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                   &QZSkipAdOfferGroup::OnPurchaseItemCompleted);
}

void QZSkipAdOfferGroup::OnDestroy() {
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this);
}

void QZSkipAdOfferGroup::OnFrame() {
  // Checked every frame, so the offers swap without an event when the cool-down ends or the medals
  // rise. Both conditions must hold: with _minTrophyShow at 100, 99 medals give the normal offer
  // even if the timer is ready, and 100 give the discounted one.
  const bool discounted = _discoundOfferCD->canGetReward() && _minTrophyShow <= _highestAchivedMedalVariable->value();
  _discountOffer->object()->SetActive(discounted);
  if (_normalOffer) _normalOffer->object()->SetActive(!discounted);
}

void QZSkipAdOfferGroup::OnPurchaseItemCompleted(const EventParams& parameters) {
  const auto button = parameters.Find<KV_IAPButton>(0);
  // Products are compared, not buttons, so another button selling the same product starts the
  // cool-down too. The test for an empty product keeps a button without one from matching a
  // discount offer that has none either.
  if (button && button->product() && button->product() == _discountOffer->product()) _discoundOfferCD->GetReward();
}

ENGINE_DESCRIBE(RaritySpriteSO) {
  FIELD(_defaultCurrencyRaritySprite);
  FIELD(_currencyRaritySprites);
  FIELD(_defaultItemRaritySprite);
  FIELD(_itemRaritySprites);
}

Ref<Sprite> RaritySpriteSO::GetRaritySprite(CurrencyType currencyType) const {
  const Ref<Sprite>* found = _currencyRaritySprites.Find(currencyType);
  // A currency with no entry and one whose entry holds no sprite both fall back to the default,
  // which may itself be empty.
  return found && *found ? *found : _defaultCurrencyRaritySprite;
}

Ref<Sprite> RaritySpriteSO::GetRaritySprite(RarityType rarityType) const {
  const Ref<Sprite>* found = _itemRaritySprites.Find(rarityType);
  return found && *found ? *found : _defaultItemRaritySprite;
}

ENGINE_DESCRIBE(TrackingPackEvent) {
  FIELD(m_Content);
  FIELD(m_ScrollViewViewport);
  FIELD(m_RectTransformHotOffersPopupUI);
  FIELD(m_HotOffersPopupUI);
}

void TrackingPackEvent::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonShop, this, [this] { m_IsTrackHotOffer = true; });
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, [this] { m_IsTrackHotOffer = false; });
}

void TrackingPackEvent::OnDestroy() {
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonShop, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this);
}

bool TrackingPackEvent::IsFullyVisible(Ref<UiRect> rect) const {
  if (!rect || !m_ScrollViewViewport) return false;
  const Rect view = m_ScrollViewViewport->ScreenBounds();
  const Rect bounds = rect->ScreenBounds();
  // Touching edges count as inside, and both rectangles are in screen space, so they compare
  // directly. On one axis, a view from 100 with a length of 500 ends at 600: an item at 450 with a
  // length of 150 also ends at 600 and fits, while one at 451 does not.
  return bounds.x >= view.x && bounds.y >= view.y && bounds.x + bounds.width <= view.x + view.width &&
         bounds.y + bounds.height <= view.y + view.height;
}

}  // namespace qz
