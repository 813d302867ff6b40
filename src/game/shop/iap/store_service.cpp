/*
 * Turns the store's price texts into price tags and numbers, and plays a purchase through on this
 * machine. Purchase keeps the button in pending_ and opens the panel; Confirm or Cancel runs
 * Answer, which closes the panel and starts Announce, and that raises the result a frame later.
 * asking_ stays true from the question to the answer and lets one purchase through at a time. A
 * price missing from localizedPrices comes back empty, and PriceText then shows the product's own.
 */
#include "game/shop/iap/store_service.h"

#include "engine/storage/preferences.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(StoreService) {}

bool StoreService::IsConsumable(const IAPProductSO& product) const {
  return product.productType == ProductType::Consumable;
}

std::string StoreService::LocalizedPriceString(const IAPProductSO& product) const { return product.defaultPrice(); }

std::string StoreService::PriceText(const IAPProductSO& product) const {
  const std::string localized = LocalizedPriceString(product);
  return localized.empty() ? product.defaultPrice() : localized;
}

// Reads the store's text without PriceText's fallback, so an empty text gives none and a warning.
// With ',' as the decimal separator, "1.234,50" loses its point, has its comma turned into a point
// and is parsed as 1234.5; with '.', "1,234.50" gives the same number.
std::optional<double> StoreService::PriceInLocalCurrency(const IAPProductSO& product) const {
  // Only digits and the two separators count; the culture says which separator is the decimal one.
  const Culture& local = culture();
  const char decimal = local.decimalSeparator.empty() ? '.' : local.decimalSeparator.front();
  std::string number;
  for (const char c : LocalizedPriceString(product)) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == decimal) {
      number += '.';
    } else if (c != '.' && c != ',') {
      continue;
    }
  }
  const auto price = number.empty() ? std::nullopt : ParseDouble(number);
  if (!price) LogWarning("Can't convert the price string \"{}\" of {}", LocalizedPriceString(product), product.itemID);
  return price;
}

ENGINE_DESCRIBE(SimulatedStoreService) {
  FIELD(localizedPrices);
  FIELD(cultureName);
  FIELD(purchasePanel);
  FIELD(productText);
  FIELD(confirmButton);
  FIELD(cancelButton);
  ACTION(Confirm);
  ACTION(Cancel);
}

void SimulatedStoreService::OnCreateInstance() {
  if (confirmButton) confirmButton->onClick.Add(this, &SimulatedStoreService::Confirm);
  if (cancelButton) cancelButton->onClick.Add(this, &SimulatedStoreService::Cancel);
  if (purchasePanel) purchasePanel->SetActive(false);
}

std::string SimulatedStoreService::LocalizedPriceString(const IAPProductSO& product) const {
  const std::string* text = localizedPrices.Find(product.itemID);
  return text ? *text : "";
}

// A name that Culture::Find does not know falls back to the current culture, as an empty one does.
// PriceInLocalCurrency takes its decimal separator from here, so the name must suit the texts in
// localizedPrices.
const Culture& SimulatedStoreService::culture() const {
  const Culture* found = cultureName.empty() ? nullptr : Culture::Find(cultureName);
  return found ? *found : Culture::Current();
}

void SimulatedStoreService::Purchase(Ref<KV_IAPButton> button) {
  if (!button || !button->IAPProductSO()) return;
  if (asking_) {
    Start(Refuse(button));  // One purchase at a time: the newer one fails.
    return;
  }
  asking_ = true;
  pending_ = button;
  if (productText) {
    const IAPProductSO& product = *button->IAPProductSO();
    productText->SetText(Localization::Translate(
        "Store_Simulated_Product",
        {{"Product", Localization::Translate(product.productName)}, {"Price", PriceText(product)}}));
  }
  if (purchasePanel) purchasePanel->SetActive(true);
}

Routine SimulatedStoreService::Refuse(Ref<KV_IAPButton> button) {
  co_await NextFrame();
  GameEventHandler::Invoke(IAPEventCode::OnPurchaseFailed, button);
}

void SimulatedStoreService::Answer(bool bought) {
  if (!asking_) return;
  asking_ = false;
  if (purchasePanel) purchasePanel->SetActive(false);
  // Emptied before the announcement, so a listener on the bus can start the next purchase without
  // meeting this one's button.
  const Ref<KV_IAPButton> button = std::exchange(pending_, nullptr);
  const auto product = button ? button->IAPProductSO() : nullptr;
  // The id is copied now, because the button may be given another product before the next frame.
  // Without a product the answer is a failure, even on Confirm.
  Start(Announce(button, product ? product->itemID : "", bought && product));
}

Routine SimulatedStoreService::Announce(Ref<KV_IAPButton> button, std::string productId, bool bought) {
  co_await NextFrame();
  if (!bought) {
    GameEventHandler::Invoke(IAPEventCode::OnPurchaseFailed, button);
    co_return;
  }
  // Each purchase has an id of its own, as a store's transactions do, so that one delivered twice pays once.
  const int number = Preferences::GetInt(TRANSACTION_KEY) + 1;
  // Stored before the events go out, so a purchase begun by a listener takes the next number. A
  // stored 4 becomes 5 here and the id reads "simulated-5".
  Preferences::SetInt(TRANSACTION_KEY, number);
  GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, productId, button, "simulated-" + std::to_string(number));
  // Raised second because listeners such as ProSkillSet::OnPurchase ask at once whether the
  // product is owned, so ownership has to be recorded during OnProcessPurchase.
  if (button) GameEventHandler::Invoke(IAPEventCode::OnPurchaseItemCompleted, button);
}

}  // namespace qz
