/*
 * Plays both ways of getting a stuck robot back on its wheels: a button that costs coins and a
 * panel where a tap must catch a moving needle. The fixture spawns the purse and both panels, and
 * records the analytics events of the timing panel. Tests then report a robot as stuck, through
 * its car or on the event bus, and check the coins, the panel's state and clock, and whether the
 * robot survives.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_so.h"
#include "game/robot/flipping/flip_timing_controller.h"
#include "robot_fixture.h"

namespace qz {
namespace {

/// The shipped flip panels over a fight, with the game's purse.
class FlippingTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
    const Ref<SceneObject> canvas =
        Spawn("{canvas: 0, children: [{use: ui/fight/flip_button}, {use: ui/fight/flip_timing}]}");
    button = canvas->FindDescendant("FlipButton")->FindChild("Button");
    panel = canvas->FindDescendant("FlipTiming")->Get<FlipTimingController>();
    GameEventHandler::OnInvoke().Add(&listener, [this](EnumValue code, const EventParams& params) {
      // Keeps the first parameter of each such event in order, so that a test can compare the
      // whole course of a panel.
      if (code == EnumValue(LogFirebaseEventCode::FlipTiming)) logged.push_back(params.Get<std::string>(0));
    });
  }
  static Ref<CurrencySO> Coins() { return Content::Load<CurrencySO>("economy/currencies/coins"); }
  static void Stuck(const Ref<QZRobot>& robot, bool stuck) {
    GameEventHandler::Invoke(EnumValue(stuck ? RobotStatusEventCode::OnRobotImmobilized
                                             : RobotStatusEventCode::OnRobotRecoveredFromImmobilized),
                             robot);
  }
  /// Lets the needle run until it stands on the zone of `multiplier`, then taps.
  void TapOn(float multiplier) {
    // Should the zone not come up within five seconds, the assertion leaves only this helper, and
    // the calling test goes on without a tap.
    ASSERT_TRUE(RunUntil([&] { return panel->MultiplierResult() == multiplier; }, 5.f));
    panel->TapToFlip();
  }

  Ref<SceneObject> button;
  Ref<FlipTimingController> panel;
  Object listener;
  std::vector<std::string> logged;
};

TEST_F(FlippingTest, ThePaidButtonShowsWhileThePlayerIsStuckAndSpendsOncePerFlip) {
  const Ref<QZRobot> player = Robot("player", true);
  EXPECT_EQ(button->FindDescendant("Price")->Get<Text>()->text(), "50 <sprite name=Standard>");
  EXPECT_FALSE(button->IsActiveSelf());
  // At 50 a flip, 120 coins pay for two and leave 20, so the third click must change nothing.
  Coins()->SetValue(120);
  const Ref<CarPhysics> car = player->ChassisInstance()->CarPhysics();
  // Raised on the car itself, where the other tests put the event on the bus.
  car->OnCarImmobilized.Raise();
  ASSERT_TRUE(button->IsActiveSelf());
  button->Get<Button>()->Click();
  button->Get<Button>()->Click();
  EXPECT_EQ(Coins()->value(), 20.f);
  EXPECT_TRUE(button->IsActiveSelf()) << "it stays for another paid flip";
  EXPECT_FALSE(button->Get<Button>()->interactable()) << "20 coins do not pay for a third";
  button->Get<Button>()->Click();
  EXPECT_EQ(Coins()->value(), 20.f);
  car->OnCarRecoveredFromImmobilized.Raise();
  EXPECT_FALSE(button->IsActiveSelf());
}

TEST_F(FlippingTest, ATapInTheGreenRightsThePlayerAndAMissOnlyNudges) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> bot = Robot("bot", false, {8, 0, 0});
  bot->object()->SetName("Robot_Player");  // A bot named like this once opened the player's panel.
  Stuck(bot, true);
  EXPECT_FALSE(panel->IsOpen());
  Stuck(player, true);
  ASSERT_TRUE(panel->IsOpen());
  Stuck(bot, false);
  EXPECT_TRUE(panel->IsOpen()) << "only the player's own recovery closes it";

  TapOn(2.f);
  // Read right after the tap, from which point the clock must stand still.
  const float timer = panel->Timer();
  panel->TapToFlip();  // Ignored while the miss plays out.
  RunSeconds(0.4f);
  EXPECT_EQ(panel->Timer(), timer) << "the clock waits while a tap plays out";
  EXPECT_TRUE(panel->IsOpen());
  // With the 0.4 s above this makes 1.1 s, enough for the miss to play out; an earlier tap would
  // be ignored.
  RunSeconds(0.7f);
  TapOn(5.f);
  RunSeconds(0.6f);
  EXPECT_FALSE(panel->IsOpen());
  // A single "Failed" also shows that the second tap during the miss was not counted.
  EXPECT_EQ(logged, (std::vector<std::string>{"Start", "Failed", "Complete"}));
}

TEST_F(FlippingTest, WhenTheClockRunsOutThePlayersRobotIsLost) {
  const Ref<QZRobot> player = Robot("player", true);
  Stuck(player, true);
  // Nobody taps, so nothing holds the clock: the robot still lives at 9.5 s and is lost by 10.2 s.
  RunSeconds(9.5f);
  EXPECT_FALSE(player->IsDead());
  RunSeconds(0.7f);
  EXPECT_TRUE(player->IsDead());
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(logged.back(), "Failed");
}

}  // namespace
}  // namespace qz
