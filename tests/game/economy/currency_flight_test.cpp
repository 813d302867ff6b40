#include "engine/text/text.h"
#include "game/economy/currency_manager.h"
#include "game/economy/display/currency_ui.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class CurrencyFlight : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    GameEventHandler::OnInvoke().Add(coins.get(), [this](EnumValue code, const EventParams&) {
      if (code == EconomyEventCode::AcquireResource) ++acquired;
    });
  }

  Ref<SceneObject> SpawnBar() { return Spawn("{canvas: 0, children: [{use: economy/currency_bar}]}"); }

  Ref<CurrencySO> coins;
  int acquired = 0;
};

TEST_F(CurrencyFlight, CounterHoldsTheGainBackAndCountsItUpAsIconsLand) {
  const Ref<SceneObject> screen = SpawnBar();
  RunFrames(2);
  const Ref<Text> counter = screen->FindDescendant("Coins")->FindChild("Amount")->Get<Text>();
  ASSERT_EQ(coins->value(), 100.f);
  ASSERT_EQ(counter->text(), "100");

  bool done = false;
  std::vector<std::string> shown;
  CurrencyManager::Instance()->AcquireWithAnimation(CurrencyType::Standard, 400.f, ResourceLocation::PvP, "duel",
                                                    Vec3(540, 960, 0), [&] { done = true; });
  EXPECT_EQ(coins->value(), 500.f);  // Saved before anything flies.
  EXPECT_EQ(acquired, 1);
  EXPECT_EQ(counter->text(), "100");
  ASSERT_TRUE(RunUntil([&] {
    if (shown.empty() || shown.back() != counter->text()) shown.push_back(counter->text());
    return done;
  }));
  EXPECT_EQ(counter->text(), "500");
  EXPECT_NEAR(coins->HiddenValue(), 0.f, 1e-3f);
  EXPECT_GT(shown.size(), 3u) << "it steps up icon by icon";
  EXPECT_EQ(acquired, 1);
}

TEST_F(CurrencyFlight, WithoutABarTheGainIsKeptAndNothingIsHeldBack) {
  int callbacks = 0;
  CurrencyManager::Instance()->AcquireWithAnimation(CurrencyType::Standard, 50.f, ResourceLocation::Box, "", Vec3(0.f),
                                                    [&] { ++callbacks; });
  EXPECT_EQ(coins->value(), 150.f);
  EXPECT_EQ(coins->HiddenValue(), 0.f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(WasLogged("nowhere to fly"));
}

TEST_F(CurrencyFlight, EmissionsLandEveryIconOnceAndThenFinish) {
  SpawnBar();
  const auto manager = CurrencyManager::Instance();
  EXPECT_EQ(manager->IconAmountOf(CurrencyType::Standard, 0.01f), 1) << "a positive gain shows at least one icon";
  EXPECT_EQ(manager->IconAmountOf(CurrencyType::Standard, 0.f), 1);

  int landedNone = 0;
  const auto none = manager->CreateEmission(CurrencyType::Premium, 0, Vec3(0.f), Vec3(100.f));
  none->OnAllMoveComplete([&] { ++landedNone; });
  none->RadiateEmit();
  EXPECT_EQ(landedNone, 1) << "at once, inside the start";

  for (const bool sequential : {false, true}) {
    int each = 0, all = 0;
    const auto emission = manager->CreateEmission(CurrencyType::Premium, 7, Vec3(100.f), Vec3(900.f));
    emission->OnEachMoveComplete([&] { ++each; });
    emission->OnAllMoveComplete([&] { all += each == 7 ? 1 : 100; });
    sequential ? emission->Emit() : emission->RadiateEmit();
    ASSERT_TRUE(RunUntil([&] { return all > 0; }, 5.f));
    RunSeconds(1.f);
    EXPECT_EQ(each, 7);
    EXPECT_EQ(all, 1);
  }
}

}  // namespace
}  // namespace qz
