#include "game/shop/iap/qz_pack_iap_handler.h"

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_so.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The shipped starting wallet, a part without cards, a counter at 0 and ads on.
class PackIAPHandlerTest : public EngineTest, public Object {
 protected:
  void SetUp() override {
    WriteContent("data/bolt.yaml", "{is: ItemSO, m_guid: bolt, m_ItemModules: {CardItemModule: {}}}");
    WriteContent("data/test/iap.yaml", R"(
assets:
  counter: {is: PPrefIntVariable, m_Key: TestCounter}
  remove_ads: {is: PPrefBoolVariable, m_Key: TestRemoveAds}
  bundle: {is: IAPProductSO, itemID: bundle, price: 4.99, isRemoveAds: true, currencyItems: {Premium: {value: 500}, RVTicket: {value: 10}}, generalItems: {bolt: {value: 7}}, consumableItems: {./counter: {value: 3}}}
  no_ads: {is: IAPProductSO, itemID: no_ads, productType: NonConsumable, isRemoveAds: true, price: 2.99}
  all: {is: IAPProductSOContainer, list: [./bundle, ./no_ads]})");
    EngineTest::SetUp();
    Spawn(R"(
      children:
        - use: economy/currency_services
        - components: [{QZPackIAPHandler: {_IAPProductSOContainer: test/iap/all, isRemoveAds: test/iap/remove_ads}}])");
    RunFrames();
    gems = Balance(CurrencyType::Premium);
    tickets = Balance(CurrencyType::RVTicket);
  }

  float Balance(CurrencyType type) const { return CurrencyManager::Instance()->GetCurrencySO(type)->value(); }
  static void Deliver(std::string id, std::string transaction) {
    GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase, id, nullptr, transaction);
  }

  float gems = 0, tickets = 0;
};

// Everything the product holds arrives in one go, with its bought count; the same store transaction delivered again
// pays nothing, and another transaction of a consumable pays again.
TEST_F(PackIAPHandlerTest, APurchasePaysItsWholeContentsOncePerStoreTransaction) {
  int seasonGrants = 0;
  QZPackIAPHandler::AddGrant(Content::Load<IAPProductSO>("test/iap/bundle"), this, [&] {
    ++seasonGrants;
    // Inside the purchase, after the balances.
    EXPECT_EQ(Balance(CurrencyType::Premium), gems + 500.f * static_cast<float>(seasonGrants));
  });
  Deliver("bundle", "t-1");
  Deliver("bundle", "t-1");
  EXPECT_EQ(Balance(CurrencyType::Premium), gems + 500.f);
  EXPECT_EQ(Balance(CurrencyType::RVTicket), tickets + 10.f);
  EXPECT_EQ(Content::Load<ItemSO>("bolt")->GetNumOfCards(), 7);
  EXPECT_EQ(Content::Load<PPrefIntVariable>("test/iap/counter")->value(), 3);
  EXPECT_EQ(Content::Load<IAPProductSO>("test/iap/bundle")->PurchasedTime(), 1);
  EXPECT_EQ(seasonGrants, 1);
  // A consumable bought without a button (a purchase restored by the store) does not remove ads.
  EXPECT_FALSE(Content::Load<PPrefBoolVariable>("test/iap/remove_ads")->value());
  EXPECT_TRUE(Wallet::IsClaimed(QZPackIAPHandler::ClaimKey("t-1")));

  Deliver("bundle", "t-2");
  EXPECT_EQ(Balance(CurrencyType::Premium), gems + 1000.f);
  EXPECT_EQ(seasonGrants, 2);

  Deliver("no_ads", "t-3");
  EXPECT_TRUE(Content::Load<PPrefBoolVariable>("test/iap/remove_ads")->value());
  EXPECT_TRUE(Content::Load<IAPProductSO>("test/iap/no_ads")->IsPurchased());
}

// The store's answer and the grant reach the disk together: restarting right after a delivery keeps both.
TEST_F(PackIAPHandlerTest, APaidPurchaseSurvivesARestart) {
  Deliver("bundle", "t-9");
  Restart();
  Spawn("use: economy/currency_services");
  EXPECT_EQ(Balance(CurrencyType::Premium), gems + 500.f);
  EXPECT_TRUE(Wallet::IsClaimed(QZPackIAPHandler::ClaimKey("t-9")));
}

}  // namespace
}  // namespace qz
