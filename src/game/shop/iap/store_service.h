#pragma once

#include "engine/core/format.h"
#include "game/foundation/singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class IAPProductSO;
class KV_IAPButton;

/// What the game asks of the store: whether it is ready, and the prices to show. It carries out purchases and
/// announces each on the bus: `OnProcessPurchase`, then `OnPurchaseItemCompleted`, or `OnPurchaseFailed`.
class StoreService : public Singleton<StoreService> {
 public:
  virtual bool HasInitialized() const { return true; }
  virtual bool IsConsumable(const IAPProductSO& product) const;
  /// May be empty; then the product's own price is shown.
  virtual std::string LocalizedPriceString(const IAPProductSO& product) const;
  /// What a price tag of the product reads: the store's price, or the product's own when the store tells none.
  std::string PriceText(const IAPProductSO& product) const;
  virtual std::string IsoCurrencySymbol(const IAPProductSO& product) const { return "$"; }
  /// The localised price as a number: its digits, points and commas read in the store's culture. None when that
  /// cannot be read.
  std::optional<double> PriceInLocalCurrency(const IAPProductSO& product) const;
  virtual const Culture& culture() const { return Culture::Current(); }
  /// Starts a purchase, which ends in exactly one answer on the bus.
  virtual void Purchase(Ref<KV_IAPButton> button) {}

 private:
  ENGINE_TYPE(StoreService, Singleton<StoreService>);
};

/// A store on this machine: each purchase asks, in a panel that says plainly that it is simulated, whether to go on.
/// No money is taken and nothing leaves the machine. The answer comes on a later frame.
class SimulatedStoreService : public StoreService {
 public:
  std::string LocalizedPriceString(const IAPProductSO& product) const override;
  const Culture& culture() const override;
  void Purchase(Ref<KV_IAPButton> button) override;

  static constexpr std::string_view TRANSACTION_KEY = "SimulatedStore_Transactions";

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

  /// Price texts as a store of another country would give them, by product id.
  OrderedMap<std::string, std::string> localizedPrices;
  std::string cultureName;  ///< Empty for the game's own.

 protected:
  void OnCreateInstance() override;

 private:
  ENGINE_TYPE(SimulatedStoreService, StoreService);
  Routine Refuse(Ref<KV_IAPButton> button);
  void Answer(bool bought);
  Routine Announce(Ref<KV_IAPButton> button, std::string productId, bool bought);

  Ref<SceneObject> purchasePanel;
  Ref<Text> productText;  ///< What is bought and for how much.
  Ref<Button> confirmButton;
  Ref<Button> cancelButton;
  Ref<KV_IAPButton> pending_;
  bool asking_ = false;
};

}  // namespace qz
