#pragma once

#include "game/shop/iap/purchasing_handlers.h"

namespace qz {

/// Grants what a real-money product holds, in one wallet transaction with its bought record: currencies, cards of
/// parts, other items, the saved counters that it raises, the removal of ads, and what other features add to it (the
/// season pass) and the opening of its boxes. A purchase that the store names by its transaction is
/// paid at most once.
class QZPackIAPHandler : public IAPPurchasingHandler {
 public:
  /// `grant` runs inside the purchase of `product`, so that what it stores reaches the disk with the payment. It ends
  /// with `owner`.
  static void AddGrant(Ref<IAPProductSO> product, Ref<Object> owner, std::function<void()> grant);
  /// The claim key of a store transaction.
  static std::string ClaimKey(std::string_view transactionId) { return "purchase/" + std::string(transactionId); }

 protected:
  void OnProcessPurchase(const EventParams& parameters) override;
  void HandleProcessPurchase(Ref<IAPProductSO> product, bool processedWithoutButton) override;

 private:
  ENGINE_TYPE(QZPackIAPHandler, IAPPurchasingHandler);

  std::string transactionId_;
};

}  // namespace qz
