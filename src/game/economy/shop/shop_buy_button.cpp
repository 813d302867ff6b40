/*
 * Binds a button to a product and writes the product's amounts into the texts assigned to them.
 * Templates are collected on creation, before any text is overwritten; enabling or `OverrideSetup`
 * then subscribes to the events and fills the view, and disabling unsubscribes. Derived buttons
 * extend the setup, click, subscription and affordability steps. The texts are found by currency,
 * item or counter, so an amount without assigned texts is simply not shown.
 */
#include "game/economy/shop/shop_buy_button.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(ShopBuyButton::DiscountableValueText) {
  FIELD(valueText);
  FIELD(originalValueText);
  FIELD(discountRateText);
  SHORT_FORM(valueText);
}

ENGINE_DESCRIBE(ShopBuyButton::CurrencyDiscountableValueText) { FIELD(isShowCurrencyIcon); }

ENGINE_DESCRIBE(ShopBuyButton) {
  FIELD(shopProductSO);
  REQUIRED(button);
  FIELD(currencyEmitPoints);
  FIELD(productIcon);
  FIELD(priceTxt);
  FIELD(currencyItemValueTxtDic);
  FIELD(generalItemValueTxtDic);
  FIELD(consumableItemValueTxtDic);
  FIELD(OnInteractiveChanged);
  FIELD(OnSetupView);
  FIELD(sourceLocationProvider);
  FIELD(isLockBtn);
}

bool ShopBuyButton::IsInteractiable() const { return button->interactable(); }

void ShopBuyButton::SetIsInteractiable(bool interactable) {
  // The event goes out on a real change only, and a locked button keeps its present state.
  if (isLockBtn || interactable == button->interactable()) return;
  button->SetInteractable(interactable);
  OnInteractiveChanged.Raise(interactable);
}

void ShopBuyButton::SetIsLockBtn(bool locked) {
  isLockBtn = locked;
  if (button->interactable()) SetIsInteractiable(true);
}

void ShopBuyButton::OnCreate() {
  const auto remember = [this](const DiscountableValueText& texts) {
    for (const Ref<Text>& text : {texts.valueText, texts.originalValueText, texts.discountRateText}) {
      // Templates must be taken now, since the first `SetText` replaces the placeholder for good.
      // A text that is assigned in several places is remembered once.
      if (text && text->text().find(bindingKey) != std::string::npos && !customizedTextDic.contains(text)) {
        customizedTextDic[text] = text->text();
      }
    }
  };
  remember(priceTxt);
  for (const auto& [currency, texts] : currencyItemValueTxtDic) remember(texts);
  for (const auto& [item, texts] : generalItemValueTxtDic) remember(texts);
  for (const auto& [counter, texts] : consumableItemValueTxtDic) remember(texts);
}

void ShopBuyButton::OnEnable() {
  // A button already set up by `OverrideSetup` is skipped, which avoids a second subscription to
  // the same click.
  if (hasSetup || !shopProductSO) return;
  SubscribeEvents();
  SetupView();
}

void ShopBuyButton::OnDisable() {
  UnsubscribeEvents();
  // Cleared so that the next enabling subscribes again and redraws, with whichever product is
  // bound by then.
  hasSetup = false;
}

void ShopBuyButton::OverrideSetup(Ref<ShopProductSO> product) {
  // Unsubscribing comes before the swap, because a derived class may find what it listens to
  // through the old product.
  UnsubscribeEvents();
  shopProductSO = product;
  SubscribeEvents();
  SetupView();
  hasSetup = true;
}

void ShopBuyButton::SubscribeEvents() { button->onClick.Add(this, &ShopBuyButton::OnButtonClicked); }

void ShopBuyButton::UnsubscribeEvents() { button->onClick.Remove(this, &ShopBuyButton::OnButtonClicked); }

void ShopBuyButton::SetText(Ref<Text> text, std::string_view content) {
  if (!text) return;
  const std::string* found = customizedTextDic.Find(text);
  // The stored template is used each time, not the text on screen, so the placeholder is still
  // there when the value changes again.
  text->SetText(found ? ReplaceAll(*found, bindingKey, content) : std::string(content));
}

void ShopBuyButton::ShowDiscountRate(Ref<Text> text, float rate) {
  if (!text) return;
  const std::string percent = ToText(rate);
  // A localized text takes the bare number as a parameter and places the sign itself. Others get
  // the sign added here: with a rate text of 25, the template "-{value}" reads "-25%".
  if (const auto parameters = text->Get<TermParameters>()) {
    parameters->SetValue("PERCENT", percent);
  } else {
    SetText(text, percent + "%");
  }
}

void ShopBuyButton::ShowValue(const DiscountableValueText& texts, const DiscountableValue& value, std::string suffix) {
  SetText(texts.valueText, ToRoundedText(value.value) + suffix);
  SetText(texts.originalValueText, ToRoundedText(value.originalValue));
  ShowDiscountRate(texts.discountRateText, value.discountRate());
}

void ShopBuyButton::SetupView() {
  const ShopProductSO& product = *shopProductSO;
  for (const auto& [currency, texts] : currencyItemValueTxtDic) {
    const DiscountableValue* value = product.currencyItems.Find(currency);
    // An amount that the product does not hold leaves its texts as they were.
    if (!value) continue;
    std::string icon;
    if (texts.isShowCurrencyIcon) {
      const auto manager = CurrencyManager::Instance();
      const auto currencySO = manager ? manager->GetCurrencySO(currency) : nullptr;
      icon = " " + (currencySO ? currencySO->InlineSprite() : "");
    }
    ShowValue(texts, *value, icon);
  }
  for (const auto& [item, texts] : generalItemValueTxtDic) {
    if (const DiscountableValue* value = product.generalItems.Find(item)) ShowValue(texts, *value);
  }
  for (const auto& [counter, texts] : consumableItemValueTxtDic) {
    if (const DiscountableValue* value = product.consumableItems.Find(counter)) ShowValue(texts, *value);
  }
  if (productIcon) productIcon->SetSprite(product.icon);
  // Runs before `OnSetupView`, so its listeners find the affordability already checked.
  CheckButtonInteractive();
  OnSetupView.Raise(shopProductSO);
}

}  // namespace qz
