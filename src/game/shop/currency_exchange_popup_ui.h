#pragma once

#include <functional>

#include "game/economy/resource_location_provider.h"
#include "game/foundation/variables/variable_references.h"
#include "game/foundation/widgets/text/text_adapter.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class CurrencyProductSO;
class EventParams;
class FloatVariableReference;

/// Makes up missing coins with gems. Any feature asks for it on the bus with the coins it wants and an answer; the
/// popup shows the price in gems, and on confirmation trades them, or sends the player to the gems of the shop.
class CurrencyExchangePopupUI : public ComposeCanvasElementVisibilityController {
 public:
  /// Gems for that many coins, rounded up.
  virtual int CalcRequiredAmountOfPremiumCurrency(float exchangeAmountOfStandardCurrency) const;
  virtual void OnExchangeButtonClicked();
  virtual void OnHidePopup();
  /// [0] coins wanted, [1] an optional answer taking whether the coins were bought.
  virtual void OnShowPopup(const EventParams& parameters);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Button> m_ExchangeButton;
  Ref<FloatVariableReference> m_ExchangeRatio;
  TextAdapter m_AmountOfStandardCurrencyText;
  TextAdapter m_AmountOfPremiumCurrencyText;
  ResourceLocationProvider m_ResourceLocationProvider;
  float m_ExchangeAmountOfStandardCurrency = 0;
  std::function<void(bool)> m_ExchangeResponseCallback;

 private:
  ENGINE_TYPE(CurrencyExchangePopupUI, ComposeCanvasElementVisibilityController);
};

/// Gems per coin as a coin pack of the shop sells them: its price over its coins. Without a pack, 1.
class ShopProductExchangeRatioVariable : public FloatVariableReference {
 public:
  float value() const override;
  /// The rate follows the pack alone.
  void SetValue(float) override {}

 private:
  ENGINE_TYPE(ShopProductExchangeRatioVariable, FloatVariableReference);

  Ref<CurrencyProductSO> m_StandardPackProduct;
};

}  // namespace qz
