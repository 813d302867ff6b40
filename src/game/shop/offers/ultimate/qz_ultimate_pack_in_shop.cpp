/*
 * Mirrors the popup's offer state in a section of the shop. A routine started in OnCreate waits
 * for the popup and then subscribes to its two events: on one the section pulls state and product
 * itself, on the other it is handed the finished time text. The saved removal of ads is followed
 * separately, from the start.
 */
#include "game/shop/offers/ultimate/qz_ultimate_pack_in_shop.h"

#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"
#include "game/shop/screen/promoted_view_controller.h"

namespace qz {

ENGINE_DESCRIBE(QZUltimatePackInShop) {
  FIELD(promotedViewController);
  FIELD(timeLimitedLastChance);
  FIELD(timeLimitedBox);
  FIELD(purchaseBtn);
  FIELD(noAdsIcon);
  FIELD(garageNameText);
  REQUIRED(removeAdsPPref);
}

void QZUltimatePackInShop::OnCreate() {
  Start(ConnectWhenReady());
  // The event reports changes alone, so the saved value has to be applied once by hand.
  EnableRemoveAdsView(!removeAdsPPref->value());
  removeAdsPPref->onValueChanged.Add(this, &QZUltimatePackInShop::OnRemoveAdsChanged);
}

void QZUltimatePackInShop::OnDestroy() {
  removeAdsPPref->onValueChanged.Remove(this, &QZUltimatePackInShop::OnRemoveAdsChanged);
  // Empty while ConnectWhenReady is still waiting; in that case there is no subscription to undo.
  if (ultimatePack) {
    ultimatePack->OnUpdateView.Remove(this, &QZUltimatePackInShop::UpdateView);
    ultimatePack->OnUpdateTime.Remove(this, &QZUltimatePackInShop::OnUpdateTime);
  }
}

Routine QZUltimatePackInShop::ConnectWhenReady() {
  co_await Until([] { return bool(QZUltimatePackPopup::Instance()); });
  ultimatePack = QZUltimatePackPopup::Instance();
  ultimatePack->OnUpdateView.Add(this, &QZUltimatePackInShop::UpdateView);
  ultimatePack->OnUpdateTime.Add(this, &QZUltimatePackInShop::OnUpdateTime);
  // Updates raised before the subscription were missed, so the current state is pulled once.
  UpdateView();
}

void QZUltimatePackInShop::UpdateView() {
  if (!ultimatePack) return;
  const UltimatePackState state = ultimatePack->state();
  // The subscriptions last until OnDestroy, so a later update can turn a hidden section on again.
  object()->SetActive(state != UltimatePackState::None);
  if (state == UltimatePackState::None) return;
  const auto product = ultimatePack->currentIAPProductSO();
  if (purchaseBtn && product) purchaseBtn->OverrideSetup(product);
  if (promotedViewController) {
    promotedViewController->EnablePromotedView(state == UltimatePackState::DiscountActive ||
                                               state == UltimatePackState::LastChanceDiscount);
  }
  // The permanent price has no end to show; the last chance keeps its box.
  if (timeLimitedBox) timeLimitedBox->SetActive(state != UltimatePackState::PermanentNormalActive);
}

void QZUltimatePackInShop::OnUpdateTime(const std::string& time) {
  if (timeLimitedLastChance) timeLimitedLastChance->SetValue("Time", "<color=#ffffffff>" + time + "</color>");
}

void QZUltimatePackInShop::EnableRemoveAdsView(bool isEnable) {
  if (noAdsIcon) noAdsIcon->SetActive(isEnable);
}

}  // namespace qz
