#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class CurrencyBuyButton;
class IAPProductSO;
class IAPProductSOContainer;
class KV_IAPButton;
class PPrefBoolVariable;

/// Grants a real-money purchase that the store has processed: marks the product bought and, for a remove-ads
/// product, removes ads. Subclasses grant the contents.
class IAPPurchasingHandler : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnProcessPurchase(const EventParams& parameters);
  virtual void HandleProcessPurchase(Ref<IAPProductSO> product, bool processedWithoutButton);

  Ref<IAPProductSOContainer> _IAPProductSOContainer;
  Ref<PPrefBoolVariable> isRemoveAds;
  Ref<KV_IAPButton> _IAPButton;

 private:
  ENGINE_TYPE(IAPPurchasingHandler, Component);
};

/// Marks a product bought with the game's currencies. Subclasses grant the contents.
class CurrencyProductPurchasingHandler : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnProcessPurchase(const EventParams& parameters);

  Ref<CurrencyBuyButton> currencyBuyButton;

 private:
  ENGINE_TYPE(CurrencyProductPurchasingHandler, Component);
};

}  // namespace qz
