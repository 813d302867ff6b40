/*
 * Drives the coin exchange popup through game events and checks the balances, the answer and the
 * popup's visibility. The fixture spawns the currency services before the popup and counts
 * requests to jump to the gem shop. A test asks for coins, presses the popup's button and compares
 * both wallets. Asking and pressing each run half a second, so the group's alpha is read after the
 * popup has finished opening or closing.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/shop/currency_exchange_popup_ui.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class ExchangePopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    gems = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    popup = Spawn("{canvas: 0, children: [{use: shop/exchange_popup}]}")->FindDescendant("ExchangePopup");
    GameEventHandler::OnInvoke().Add(coins.get(), [this](EnumValue code, const EventParams&) {
      if (code == IAPEventCode::OnJumpToPremiumCurrencyPackSector) ++jumps;
    });
    RunFrames(2);
  }
  void Ask(float wanted) {
    // The callback stores its answer instead of checking it, so a test can tell no answer, one
    // answer and repeated answers apart.
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, wanted,
                             std::function<void(bool)>([this](bool exchanged) { answers.push_back(exchanged); }));
    RunSeconds(0.5f);
  }
  float Shown() const { return popup->FindChild("Popup")->Get<UiGroup>()->alpha(); }
  std::string Text(const char* name) const { return popup->FindDescendant(name)->Get<engine::Text>()->text(); }
  void Exchange() {
    popup->FindDescendant("Exchange")->Get<Button>()->onClick.Raise();
    RunSeconds(0.5f);
  }

  Ref<CurrencySO> coins, gems;
  Ref<SceneObject> popup;
  std::vector<bool> answers;
  int jumps = 0;
};

TEST_F(ExchangePopupTest, TradesGemsForTheMissingCoinsAtThePacksRate) {
  ASSERT_EQ(gems->value(), 20.f);
  EXPECT_EQ(Shown(), 0.f);
  Ask(151);
  EXPECT_EQ(Shown(), 1.f);
  EXPECT_EQ(popup->FindDescendant("Coins")->FindChild("Amount")->Get<engine::Text>()->text(), "151");
  // 151 coins cost 16 gems and the 10 coins of the next test cost 1, which fits one gem per ten
  // coins with a started ten paid in full.
  EXPECT_EQ(popup->FindDescendant("Exchange")->FindDescendant("Label")->Get<engine::Text>()->text(), "16");
  Exchange();
  EXPECT_EQ(gems->value(), 4.f);
  // The player gets exactly the 151 coins asked for; the rounding of the price adds none.
  EXPECT_EQ(coins->value(), 100.f + 151.f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Shown(), 0.f);
  EXPECT_EQ(jumps, 0);
}

TEST_F(ExchangePopupTest, ShortOfGemsItChangesNothingAndLeadsToTheGemShop) {
  Ask(1000);
  Exchange();
  EXPECT_EQ(gems->value(), 20.f);
  EXPECT_EQ(coins->value(), 100.f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(Shown(), 0.f);

  // A request without an answer still trades; one without the coins wanted opens nothing.
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, nullptr);
  // The same wait as in Ask, so a popup that had begun to open would show in the alpha.
  RunSeconds(0.5f);
  EXPECT_EQ(Shown(), 0.f);
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, 10.f);
  RunSeconds(0.5f);
  Exchange();
  EXPECT_EQ(gems->value(), 19.f);
  EXPECT_EQ(coins->value(), 110.f);
  // Still only the refusal from the first request: the trade without a callback must not reach the
  // earlier one.
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace qz
