/*
 * Sells three small products through a real buy button and checks the money taken, the events
 * raised, the texts shown and what is remembered as purchased. SetUp records the name of each
 * event on the bus in raised, while SpawnButton routes the button's own signals into affordable
 * and outcome. Press empties raised before it clicks, so the string then holds the events of that
 * one press in their order. The last test leaves the button out and works on the product assets
 * across a restart.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/economy/shop/currency_buy_button.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The odd product has a fractional price and is the one marked NonConsumable. The dear one carries
// a discount twice: 400 of 500 coins, and 200 of 250 gems, which is 20 percent as well.
constexpr std::string_view kProducts = R"(
is: CurrencyProductSO
currencyType: Standard
assets:
  gift: {price: 0}
  odd: {price: 10.5, productType: NonConsumable}
  dear: {price: 400, originalPrice: 500, discountRate: 20, currencyItems: {Premium: {value: 200, originalValue: 250}}})";

class Shop : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/offers.yaml", kProducts);
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    GameEventHandler::OnInvoke().Add(
        coins.get(), [this](EnumValue code, const EventParams& params) { raised += code.Name() + " "; });
  }

  Ref<CurrencyBuyButton> SpawnButton(std::string_view product) {
    // The text passes through fmt, so doubled braces come out single and the lone pair takes the
    // product name. The Gems text thus becomes the template x{value}, which the button fills in as
    // x200.
    const Ref<SceneObject> screen = Spawn(fmt::format(R"(
      canvas: 0
      children:
        - use: economy/currency_buy_button
          with: {{product: offers/{}}}
          set:
            CurrencyBuyButton.currencyItemValueTxtDic: {{Premium: {{valueText: $Gems, discountRateText: $Off}}}}
          children:
            - {{name: Gems, text: "x{{value}}"}}
            - {{name: Off, text: "?"}})",
                                                      product));
    const auto button = screen->GetInChildren<CurrencyBuyButton>();
    // Both signals are connected before UpdateView, so an affordability report made there is not
    // missed.
    button->OnInteractiveChanged.Add(button.get(), [this](bool affordable) { this->affordable = affordable; });
    button->OnPurchaseItem.Add(button.get(), [this](bool ok) { outcome = ok; });
    button->UpdateView();
    return button;
  }
  std::string TextOf(Ref<CurrencyBuyButton> button, std::string_view name) {
    return button->object()->FindDescendant(name)->Get<Text>()->text();
  }
  void Press(Ref<CurrencyBuyButton> button) {
    raised.clear();
    button->Get<Button>()->Click();
  }

  Ref<CurrencySO> coins;
  std::string raised;
  std::optional<bool> affordable, outcome;
};

TEST_F(Shop, AFreeProductCostsNothingAndSucceeds) {
  const auto button = SpawnButton("gift");
  EXPECT_EQ(TextOf(button, "Amount"), "Free");
  Press(button);
  // A price of zero still takes the normal path: the consume event is raised, then the completion,
  // and the 100 coins stay as they were.
  EXPECT_EQ(raised, "ConsumeResource OnPurchaseItemCompleted ");
  EXPECT_EQ(coins->value(), 100.f);
  EXPECT_EQ(outcome, true);
}

TEST_F(Shop, TheRoundedPriceIsPaidAndAShortfallTakesNothing) {
  // The balance lies between the listed 10.5 and the rounded 10, where the affordability signal
  // and the payment give different answers.
  coins->SetValue(10.f);
  const auto odd = SpawnButton("odd");
  EXPECT_EQ(affordable, false) << "10.5 is not affordable with 10";
  EXPECT_TRUE(odd->Get<Button>()->interactable()) << "it stays pressable";
  Press(odd);
  EXPECT_EQ(coins->value(), 0.f) << "but a press pays 10";
  EXPECT_EQ(outcome, true);

  const auto dear = SpawnButton("dear");
  Press(dear);
  // With 0 coins left against a price of 400, the refusal raises this one event and no
  // ConsumeResource.
  EXPECT_EQ(raised, "OnPurchaseUnaffordableItem ");
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(coins->value(), 0.f);
  // Both spawned buttons write to the same affordable member. 450 covers 10.5 and 400 alike, so it
  // does not matter which of them reports last.
  coins->SetValue(450.f);
  EXPECT_EQ(affordable, true) << "it follows the balance";
}

TEST_F(Shop, TextsFollowTheirTemplatesAndDiscountsRound) {
  const auto button = SpawnButton("dear");
  EXPECT_EQ(TextOf(button, "Amount"), "400");
  EXPECT_EQ(TextOf(button, "Gems"), "x200");
  EXPECT_EQ(TextOf(button, "Off"), "20%");

  // 66.5 of 100 leaves 33.5 percent, shown as 34, while 10.5 coins were paid as 10; both agree
  // with rounding a half to the even neighbour. An original value of 0 gives a rate of 0 instead
  // of a division by zero.
  for (const auto& [value, original, rate] : std::vector<std::tuple<float, float, float>>{
           {80, 100, 20}, {66.5f, 100, 34}, {100, 100, 0}, {5, 0, 0}, {0, 0, 0}}) {
    EXPECT_EQ((DiscountableValue{value, original}.discountRate()), rate) << value << " of " << original;
  }
}

TEST_F(Shop, OnlyLastingProductsStayPurchased) {
  const auto gift = Content::Load<ShopProductSO>("offers/gift");
  const auto odd = Content::Load<ShopProductSO>("offers/odd");
  int announced = 0;
  gift->OnProductPurchased.Add(gift.get(), [&](Ref<ShopProductSO>) { ++announced; });
  gift->SetIsPurchased(true);
  odd->SetIsPurchased(true);
  Restart();
  // The assets are loaded again because the restart must be judged by what was stored. The gift
  // forgets that it is purchased but keeps its count of 1; ResetData below clears both for the
  // other product.
  const auto giftAgain = Content::Load<ShopProductSO>("offers/gift");
  const auto oddAgain = Content::Load<ShopProductSO>("offers/odd");
  EXPECT_FALSE(giftAgain->IsPurchased());
  EXPECT_EQ(giftAgain->PurchasedTime(), 1);
  EXPECT_TRUE(oddAgain->IsPurchased());
  EXPECT_EQ(announced, 1);
  oddAgain->ResetData();
  EXPECT_FALSE(oddAgain->IsPurchased());
  EXPECT_EQ(oddAgain->PurchasedTime(), 0);
}

}  // namespace
}  // namespace qz
