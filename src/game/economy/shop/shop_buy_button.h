#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class ItemSO;
class PPrefIntVariable;
class ShopProductSO;
struct DiscountableValue;

/// A button bound to one product, which writes the product's numbers into its texts. A text that holds "{value}" when
/// the button is made keeps that as its template, so "x{value}" reads "x250"; any other text is overwritten whole.
class ShopBuyButton : public Component {
 public:
  /// The texts of one amount; each is optional.
  struct DiscountableValueText {
    Ref<Text> valueText;
    Ref<Text> originalValueText;
    Ref<Text> discountRateText;

    ENGINE_RECORD(DiscountableValueText);
  };
  struct CurrencyDiscountableValueText : DiscountableValueText {
    bool isShowCurrencyIcon = false;  ///< The value is followed by the currency's picture.

    ENGINE_RECORD(CurrencyDiscountableValueText, DiscountableValueText);
  };

  static constexpr std::string_view bindingKey = "{value}";

  virtual bool IsInteractiable() const;
  /// Ignored while the button is locked.
  virtual void SetIsInteractiable(bool interactable);
  bool IsLockBtn() const { return isLockBtn; }
  void SetIsLockBtn(bool locked);
  Ref<ShopProductSO> product() const { return shopProductSO; }
  const OrderedMap<CurrencyType, Ref<UiRect>>& CurrencyEmitPoints() const { return currencyEmitPoints; }
  const ResourceLocationProvider& SourceLocationProvider() const { return sourceLocationProvider; }

  /// Binds another product and shows it.
  virtual void OverrideSetup(Ref<ShopProductSO> product);
  void UpdateView() { SetupView(); }
  void SetText(Ref<Text> text, std::string_view content);

  ActionList<bool> OnInteractiveChanged;
  ActionList<Ref<ShopProductSO>> OnSetupView;

 protected:
  virtual void SetupView();
  virtual void OnButtonClicked() {}
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();
  virtual void CheckButtonInteractive() {}
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The value, original value and discount of one amount.
  void ShowValue(const DiscountableValueText& texts, const DiscountableValue& value, std::string suffix = "");
  void ShowDiscountRate(Ref<Text> text, float rate);

  Ref<ShopProductSO> shopProductSO;
  Ref<Button> button;
  DiscountableValueText priceTxt;

 private:
  ENGINE_TYPE(ShopBuyButton, Component);

  OrderedMap<CurrencyType, Ref<UiRect>> currencyEmitPoints;  ///< Where the icons of each granted currency start.
  Ref<Image> productIcon;
  OrderedMap<CurrencyType, CurrencyDiscountableValueText> currencyItemValueTxtDic;
  OrderedMap<Ref<ItemSO>, DiscountableValueText> generalItemValueTxtDic;
  OrderedMap<Ref<PPrefIntVariable>, DiscountableValueText> consumableItemValueTxtDic;
  ResourceLocationProvider sourceLocationProvider;       ///< Reported when the pack's contents are granted.
  OrderedMap<Ref<Text>, std::string> customizedTextDic;  ///< Templates, by text.
  bool hasSetup = false;
  bool isLockBtn = false;
};

}  // namespace qz
