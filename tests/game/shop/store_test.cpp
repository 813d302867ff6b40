/*
 * Runs purchases through a simulated store, from the button's price text to the granted product,
 * and checks the events raised on the way. The fixture writes its own products, restarts, then
 * spawns the store, the purchase handler and one buy button in a single tree. A click waits for
 * the simulated store's confirmation; some tests skip the button and raise the processing event
 * directly. Other tests check price formatting, the value shown on pack buttons and the lookup of
 * currency products.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/iap/store_service.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Also an Object, so that it can own the event listener it registers in SetUp.
class Store : public EngineTest, public Object {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/test/store.yaml", R"(
assets:
  gems: {is: IAPProductSO, itemID: gems_small, price: 1.99, originalPrice: 3.98, discountRate: 50}
  no_ads: {is: IAPProductSO, itemID: no_ads, productType: NonConsumable, isRemoveAds: true, price: 4.99, originalPrice: 4.99}
  no_ads_pack: {is: IAPProductSO, itemID: no_ads_pack, isRemoveAds: true, price: 9.99, originalPrice: 9.99}
  products: {is: IAPProductSOContainer, list: [./gems, ./no_ads, ./no_ads_pack]}
  gem_pack: {is: IAPProductSO, itemID: gems_big, price: 4.99, currencyItems: {Premium: {value: 550}, Standard: {value: 900}}}
  part_pack: {is: IAPProductSO, itemID: parts, price: 2.99, generalItems: {parts/guns/rattler: {value: 12}}}
  remove_ads: {is: PPrefBoolVariable, m_Key: TestRemoveAds})");
    // The products are written after the base SetUp, so the restart comes before the first use of
    // a test/store path.
    Restart();
    // Only gems_small has a localized price, with a comma as its decimal sign, so the store's
    // culture has to be de-DE for it to be read as 1.99.
    root = Spawn(R"(
      components:
        - SimulatedStoreService: {localizedPrices: {gems_small: "1,99 €"}, cultureName: de-DE}
        - IAPPurchasingHandler: {_IAPProductSOContainer: test/store/products, isRemoveAds: test/store/remove_ads}
      children:
        - name: Buy
          components:
            - Button
            - KV_IAPButton: {shopProductSO: test/store/gems, button: .:Button, priceTxt: {valueText: ./Price:Text, originalValueText: ./Was:Text}}
          children: [{name: Price, text: {}}, {name: Was, text: {}}])");
    // Keeps only the purchase events, in the order raised. Each name is followed by a space, hence
    // the trailing space in the expected strings.
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) {
      if (code.Is<IAPEventCode>()) trace += code.Name() + " ";
    });
  }

  static Ref<IAPProductSO> Product(std::string_view name) {
    return Content::Load<IAPProductSO>("test/store/" + std::string(name));
  }
  std::string Text(std::string_view child) {
    return root->FindChild("Buy/" + std::string(child))->Get<engine::Text>()->text();
  }

  Ref<SceneObject> root;
  std::string trace;
};

// The original price is converted by the ratio of the store's price to the product's own, then
// written in the form of the store's text. Where that text is readable and not free, both prices
// are equal, so the ratio is 1 and the row checks the form alone: 3.98 becomes "3,98 €" after
// "1,99 €".
TEST_F(Store, OriginalPriceIsWrittenLikeTheStoresPrice) {
  struct Case {
    float price, original;
    std::string localized;
    std::optional<double> local;
    std::string culture, expected;
  };
  const std::vector<Case> cases = {
      {4.99f, 9.98f, "", std::nullopt, "en-US", "$9.98"},    // No store text: the product's own.
      {1.99f, 3.98f, "1,99 €", 1.99, "de-DE", "3,98 €"},     // Number first: the sign follows.
      {1.99f, 3.98f, "US$1.99", 1.99, "en-US", "US$3.98"},   // Sign first.
      {1.f, 1234.5f, "$1.00", 1.0, "en-US", "$1,235"},       // No decimals from 1000 up.
      {1.99f, 3.98f, "??", std::nullopt, "en-US", "$3.98"},  // Unreadable: the product's own.
      {0.f, 3.98f, "$0.00", 0.0, "en-US", "$3.98"},          // Free: no rate to convert by.
  };
  for (const Case& each : cases) {
    const auto product = CreateAsset<IAPProductSO>();
    // A fresh product for each row, so no price carries over from the row before.
    product->price = each.price;
    product->originalPrice = each.original;
    EXPECT_EQ(KV_IAPButton::OriginalPriceText(*product, each.localized, each.local, *Culture::Find(each.culture)),
              each.expected)
        << each.localized;
  }
}

TEST_F(Store, ButtonShowsTheStoresPricesAndASimulatedPurchaseAnswersOnce) {
  RunFrames(1);
  EXPECT_EQ(Text("Price"), "1,99 €");
  EXPECT_EQ(Text("Was"), "3,98 €");
  // The number is parsed from "1,99 €", not taken from the product's price field.
  EXPECT_EQ(StoreService::Instance()->PriceInLocalCurrency(*Product("gems")), 1.99);

  const auto button = root->FindChild("Buy")->Get<Button>();
  button->Click();
  button->Click();  // A second one while the first asks: refused.
  RunFrames(2);
  // Only the refused second click has been answered; the first stays pending until it is
  // confirmed.
  EXPECT_EQ(trace, "OnPurchaseFailed ");
  // Confirm belongs to the simulated store, so the service instance has to be cast to it.
  Cast<SimulatedStoreService>(StoreService::Instance().get())->Confirm();
  RunFrames(2);
  EXPECT_EQ(trace, "OnPurchaseFailed OnProcessPurchase OnPurchaseItemCompleted ");
  // Two clicks but one purchase: the refused one is not counted.
  EXPECT_EQ(Product("gems")->PurchasedTime(), 1);
  EXPECT_TRUE(button->interactable());  // A consumable can be bought again.
}

TEST_F(Store, RemoveAdsGrantFollowsTheProductAndNonConsumablesAreBoughtOnce) {
  const auto removeAds = Content::Load<PPrefBoolVariable>("test/store/remove_ads");
  GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, std::string("no_ads_pack"), nullptr);
  EXPECT_FALSE(removeAds->value());  // A consumable processed without a button.
  // Processed twice on purpose: the second delivery of a non-consumable must leave the count at 1.
  GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, std::string("no_ads"), nullptr);
  GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, std::string("no_ads"), nullptr);
  EXPECT_TRUE(removeAds->value());
  EXPECT_EQ(Product("no_ads")->PurchasedTime(), 1);
  // An id that no listed product carries is reported as an error, which has to be expected before
  // the event that causes it.
  ExpectError("Can't get product SO");
  GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, std::string("unknown"), nullptr);
}

// gem_pack holds 550 Premium and 900 Standard and shows 550; part_pack has no currency and shows
// its 12 parts. The gems product lists no contents, so the placeholder "-" must stay untouched.
TEST_F(Store, PackButtonShowsWhatItsPackGivesFirst) {
  struct Case {
    const char* product;
    const char* shown;
  };
  for (const Case& each : {Case{"gem_pack", "550"}, Case{"part_pack", "12"}, Case{"gems", "-"}}) {
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the product's
    // name.
    const auto pack = Spawn(fmt::format(R"(
      components:
        - Button
        - PackIAP: {{shopProductSO: test/store/{}, button: .:Button, m_RewardValueText: ./Value:Text}}
      children: [{{name: Value, text: {{text: "-"}}}}])",
                                        each.product));
    RunFrames(1);
    EXPECT_EQ(pack->FindChild("Value")->Get<engine::Text>()->text(), each.shown) << each.product;
  }
}

TEST_F(Store, CurrencyProductsAreFoundByName) {
  // Uses the shipped products, not those of the fixture. A name that is not among them gives null,
  // not some other product.
  const auto products = Content::Load<CurrencyProductSOContainer>("shop/currency_products/all");
  const auto coins = products->GetProductSO("Exchange_CoinPack");
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->currencyType, CurrencyType::Premium);
  EXPECT_FALSE(products->GetProductSO("Exchange_GemPack"));
}

}  // namespace
}  // namespace qz
