/*
 * Follows a currency gain from the balance to the counter on screen. The balance rises at once,
 * while a hidden amount is held back from the counter and released as the flying icons land. SetUp
 * spawns the currency services, keeps the coins' asset and counts acquire events; tests that need
 * a counter or a target for the icons spawn a bar. Flights advance only while frames run, so the
 * state right after a call shows what happens before any icon moves.
 */
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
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
      // Other events, such as a spend, leave the count alone.
      if (code == EconomyEventCode::AcquireResource) ++acquired;
    });
  }

  // Returns the canvas object around the bar, so tests look for the chips below it.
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
  // A text is recorded only when it differs from the last one, so `shown` holds the counter's
  // steps from "100" on. More than three entries means it did not jump straight to "500".
  ASSERT_TRUE(RunUntil([&] {
    if (shown.empty() || shown.back() != counter->text()) shown.push_back(counter->text());
    return done;
  }));
  EXPECT_EQ(counter->text(), "500");
  // The amount is released in portions, so a tiny float remainder is allowed.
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
  // The callback has already run here although no frame has passed, so a caller waiting for the
  // flight is not left hanging.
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

  Time::SetScale(0.f);  // A paused game still sees its rewards arrive.
  for (const bool sequential : {false, true}) {
    int each = 0, all = 0;
    const auto emission = manager->CreateEmission(CurrencyType::Premium, 7, Vec3(100.f), Vec3(900.f));
    emission->OnEachMoveComplete([&] { ++each; });
    // Adds 1 if all seven icons have landed by then and 100 if it comes too early. A final value
    // of 1 thus proves both that it ran once and that it ran last.
    emission->OnAllMoveComplete([&] { all += each == 7 ? 1 : 100; });
    sequential ? emission->Emit() : emission->RadiateEmit();
    ASSERT_TRUE(RunUntil([&] { return all > 0; }, 5.f));
    // A further second gives late or repeated callbacks the chance to show.
    RunSeconds(1.f);
    EXPECT_EQ(each, 7);
    EXPECT_EQ(all, 1);
  }
  Time::SetScale(1.f);
}

TEST_F(CurrencyFlight, AFlightEndsQuietlyWithItsEmitter) {
  SpawnBar();
  bool landed = false;
  const auto manager = CurrencyManager::Instance();
  // Watches the flight without keeping it alive. The inner scope drops the test's own reference,
  // so a successful `lock()` afterwards means that something else holds the flight.
  std::weak_ptr<CurrencyIconsEmitter::Emission> flight;
  {
    const auto emission = manager->CreateEmission(CurrencyType::Standard, 5, Vec3(100.f), Vec3(900.f));
    emission->OnAllMoveComplete([&] { landed = true; });
    emission->RadiateEmit();
    flight = emission;
  }
  RunSeconds(0.3f);
  EXPECT_TRUE(flight.lock()) << "the emitter holds it while it flies";
  DestroyNow(manager->object());
  // Long enough for a flight that had outlived its emitter to land and set the flag.
  RunSeconds(2.f);
  EXPECT_FALSE(landed);
  EXPECT_FALSE(flight.lock()) << "and lets go of it when it goes";
}

TEST_F(CurrencyFlight, RadiatingIconsBurstFurtherOneAfterAnother) {
  // With five seconds before the icons move on, the 0.6 s that this test runs show the burst
  // alone, not the flight to the target.
  WriteContent("data/slow.yaml", "{is: CurrencyEmitterConfigSO, delayToMove: 5}");
  const Ref<SceneObject> layer = Spawn(R"(
    canvas: 0
    children:
      - name: Flights
        rect: fill
        components:
          - CurrencyIconsEmitter: {currencyIconPrefab: economy/flying_icon, baseSrcDes: economy/marker,
                                   currencySODictionary: economy/currencies/wallet, currencyEmitterConfigSO: slow})");
  const Ref<SceneObject> flights = layer->FindChild("Flights");
  flights->Get<CurrencyIconsEmitter>()
      ->CreateEmission(CurrencyType::Premium, Vec3(300.f), Vec3(600.f), 11)
      ->RadiateEmit();
  RunSeconds(0.2f);  // The first has burst, the last has not yet begun.
  const auto distances = [&] {
    const Vec2 source = UiRect::Of(flights->FindChild("Marker(Clone)"))->anchoredPosition();
    std::vector<float> all;
    for (int i = 0; i < flights->ChildCount(); ++i) {
      const Ref<SceneObject> icon = flights->Child(i);
      // Leaves out icons that are not active and children without an image, such as the markers.
      if (icon->IsActive() && icon->Get<Image>()) all.push_back(Length(UiRect::Of(icon)->anchoredPosition() - source));
    }
    std::ranges::sort(all);
    return all;
  };
  const std::vector<float> early = distances();
  // The distances are sorted, so the front one belongs to an icon still at the source, while
  // another has already reached the first radius of 10.
  EXPECT_NEAR(early.front(), 0.f, 0.01f);
  EXPECT_TRUE(std::ranges::any_of(early, [](float d) { return std::abs(d - 10.f) < 0.01f; }));
  RunSeconds(0.4f);
  const std::vector<float> burst = distances();
  ASSERT_EQ(burst.size(), 11u);
  // The radii grow by 9 from icon to icon: 10, 19, 28 and so on up to 100 for the eleventh.
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(burst[i], 10.f + 9.f * i, 0.01f);
}

TEST_F(CurrencyFlight, ACounterShowsTheRoundedShownAmountAndNeverLessThanNothing) {
  const Ref<SceneObject> screen = SpawnBar();
  const Ref<SceneObject> chip = screen->FindDescendant("Coins");
  const Ref<CurrencyUI> counter = chip->Get<CurrencyUI>();
  const Ref<Text> text = chip->FindChild("Amount")->Get<Text>();
  // Halves round to the even neighbour, so 2.5 shows "2" and 3.5 shows "4". The hidden amount is
  // taken off first: 1000 less 400 shows "600", and 10 less 25 would be -15 but shows "0".
  for (const auto& [balance, hidden, shown] : std::vector<std::tuple<float, float, std::string>>{
           {2.5f, 0, "2"}, {3.5f, 0, "4"}, {12345, 0, "12.34K"}, {10, 25, "0"}, {1000, 400, "600"}}) {
    coins->SetValue(balance);
    coins->SetHiddenValue(hidden);
    // No frame runs in between, so the counter must follow each change at once.
    EXPECT_EQ(text->text(), shown) << balance << " less " << hidden;
  }
  coins->SetHiddenValue(0);
  // While updates are off, the new balance of 70 leaves the old "1,000" standing. Switching them
  // on again refreshes the text by itself, without another change of the balance.
  counter->SetIsTextUpdateEnabled(false);
  coins->SetValue(70);
  EXPECT_EQ(text->text(), "1,000");
  counter->SetIsTextUpdateEnabled(true);
  EXPECT_EQ(text->text(), "70");
  counter->SetDisplayedAmount(-5);
  EXPECT_EQ(text->text(), "0");

  // Empty until the click, so a default currency cannot pass for the one asked for.
  std::optional<CurrencyType> asked;
  counter->OnBuyMoreCurrencyBtnClicked.Add(counter.get(), [&](CurrencyType type) { asked = type; });
  chip->Get<Button>()->Click();
  EXPECT_EQ(asked, CurrencyType::Standard);
}

}  // namespace
}  // namespace qz
