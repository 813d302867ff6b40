/*
 * Turns a store purchase into a single wallet transaction and, after it commits, reports it and
 * animates the icons. The event handler keeps the transaction id and lets the base class look up
 * the product, which leads back to the override here that builds the transaction. Features
 * register extra grants in a list kept for the run, and those matching the product are run inside
 * the same transaction. A transaction id that is already claimed ends the work before anything is
 * added.
 */
#include "game/shop/iap/qz_pack_iap_handler.h"

#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/modules/card_item_module.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"

namespace qz {

namespace {

bool ShownOnTheBar(CurrencyType type) {
  return type == CurrencyType::Standard || type == CurrencyType::Premium || type == CurrencyType::EventTicket;
}

}  // namespace

ENGINE_DESCRIBE(QZPackIAPHandler) {}

namespace {

struct Grant {
  Ref<IAPProductSO> product;
  Ref<Object> owner;
  std::function<void()> grant;
};

std::vector<Grant>& Grants() {
  auto& grants = PerRun<std::vector<Grant>>();
  // Entries whose owner is gone are dropped on each access, so their callbacks, which may refer to
  // that owner, are not run.
  std::erase_if(grants, [](const Grant& each) { return each.owner == nullptr; });
  return grants;
}

}  // namespace

void QZPackIAPHandler::AddGrant(Ref<IAPProductSO> product, Ref<Object> owner, std::function<void()> grant) {
  Grants().push_back({product, owner, std::move(grant)});
}

void QZPackIAPHandler::OnProcessPurchase(const EventParams& parameters) {
  // Stored before the base call, because that call reaches HandleProcessPurchase, which reads it.
  // An event without an id gives an empty string, and that turns off both the claim check and the
  // claim.
  transactionId_ = parameters.TryGet<std::string>(2).value_or("");
  IAPPurchasingHandler::OnProcessPurchase(parameters);
}

void QZPackIAPHandler::HandleProcessPurchase(Ref<IAPProductSO> product, bool processedWithoutButton) {
  if (!transactionId_.empty() && Wallet::IsClaimed(ClaimKey(transactionId_))) return;
  Wallet::Transaction tx(ResourceLocation::IAP, product->itemID);
  for (const auto& [currency, amount] : product->currencyItems) tx.Acquire(currency, amount.value);
  GachaPackList packs;
  for (const auto& [item, amount] : product->generalItems) {
    if (!item) continue;
    const int count = static_cast<int>(amount.value);
    if (const auto pack = item.As<GachaPack>()) {
      for (int i = 0; i < count; ++i) packs.push_back(pack);
    } else if (item->GetModule<CardItemModule>()) {
      // Cards are added by count, and the item's normal unlock is tried with them. Items without a
      // card module use the unlock that ignores requirements, and their amount is not used.
      tx.AddCards(item, count).Then([item] { item->TryUnlockItem(); });
    } else {
      tx.Then([item] { item->TryUnlockIgnoreRequirement(); });
    }
  }
  for (const auto& [counter, amount] : product->consumableItems) {
    // The amount is captured now but the counter is read when the step runs, so a change made in
    // between is kept. A counter at 2 with an amount of 3 ends at 5.
    if (counter)
      tx.Then([counter, add = static_cast<int>(amount.value)] { counter->SetValue(counter->value() + add); });
  }
  const bool consumable = product->productType == ProductType::Consumable;
  // The boxes open inside the purchase, so that what they grant reaches the disk with it.
  if (!packs.empty()) {
    tx.Then([packs] { GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, packs, nullptr); });
  }
  // Does the work of the base HandleProcessPurchase, which is not called, so that the flags are
  // set within the transaction. A change to the remove-ads rule has to be made in both places.
  tx.Then([this, product, removesAds = product->isRemoveAds && !(consumable && processedWithoutButton)] {
    product->SetIsPurchased(true);
    if (removesAds) isRemoveAds->SetValue(true);
    // A grant must not call AddGrant: growing the vector during this loop would invalidate its
    // iterators.
    for (const Grant& each : Grants()) {
      if (each.product == product && each.grant) each.grant();
    }
  });
  // The claim belongs to the same transaction as the contents, so the id is recorded along with
  // what it paid for. This is the key tested at the top.
  if (!transactionId_.empty()) tx.Claim(ClaimKey(transactionId_));
  // After a failed commit there is neither an analytics event nor an animation.
  if (!tx.Commit()) return;
  // A purchase made now, not one the store hands back: from a popup of the main screen, or from the shop.
  if (!processedWithoutButton) {
    RaiseAnalytics(LogIAPEventCode::IAPPack, product, _IAPButton && _IAPButton->cartType() != CartType::shop);
  }

  // The icons fly from the button that sold them, over counters that already hold the amounts.
  if (const auto manager = CurrencyManager::Instance(); manager && _IAPButton) {
    // Only the picture is left to do here, since the amounts were acquired above. A purchase
    // without a button has no starting point and skips it.
    for (const auto& [currency, amount] : product->currencyItems) {
      if (!ShownOnTheBar(currency)) continue;  // Tickets and cards have no counter to fly to.
      const Ref<UiRect>* from = _IAPButton->CurrencyEmitPoints().Find(currency);
      const Vec3 start = from && *from ? (*from)->object()->Position() : _IAPButton->object()->Position();
      manager->PlayAcquireAnimation(currency, amount.value, start);
    }
  }
}

}  // namespace qz
