/*
 * Runs the fight controls against real robots: a key stands in for the stick, pointer presses go
 * straight to the brake and the double tap, and the results are read from the player's car. Input
 * reaches the car as frames run, so the tests step a frame or two after a push before they look.
 * The later tests check that a car is not left driving or sped up when its controls stop, its
 * reverse is cancelled or the robot is rebuilt.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/joystick.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/robot/controls/double_tap_to_reverse.h"
#include "game/robot/controls/hold_button.h"
#include "game/robot/controls/player_controller.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

/// The shipped controls over a fight, under a camera that looks along +X.
class ControlsTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    const Ref<SceneObject> eye = Spawn("components: [Camera]");
    eye->SetTag("MainCamera");
    // The camera looks along +X while a robot faces +Z, so pushing the stick up asks for a drive
    // and a right turn at once.
    eye->SetPose({-10, 8, 0}, LookRotation(kRight));
    controls = Spawn("{canvas: 0, children: [{use: ui/fight/controls}]}")->FindDescendant("Controls");
    stick = controls->FindDescendant("Stick");
  }
  void TearDown() override {
    // Key state is static and outlives the test, so a test that ends early must not leave the key
    // down for the next one.
    Input::SetKey(Key::Up, false);
    RobotTest::TearDown();
  }

  Ref<PlayerController> Controller() const { return controls->Get<PlayerController>(); }
  Ref<DoubleTapToReverse> Reverse() const { return stick->Get<DoubleTapToReverse>(); }
  Ref<HoldButton> Brake() const { return controls->FindDescendant("Brake")->Get<HoldButton>(); }
  static Ref<CarPhysics> Car(const Ref<QZRobot>& robot) { return robot->ChassisInstance()->CarPhysics(); }
  // The press alone makes a tap; no release is sent.
  void Tap() { Reverse()->OnPointerDown({}); }
  static void Push(bool up) { Input::SetKey(Key::Up, up); }

  Ref<SceneObject> controls;
  Ref<SceneObject> stick;
};

TEST_F(ControlsTest, TheStickDrivesThePlayersRobotAlongTheCameraAndTheBrakeHoldsItBack) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> bot = Robot("bot", false, {10, 0, 10});
  StartLevel();
  EXPECT_EQ(Controller()->Player(), Car(player)) << "a bot's spawn came later and changed nothing";

  Push(true);
  RunFrames(2);
  const Ref<CarPhysics> car = Car(player);
  EXPECT_VEC_NEAR(Normalized(car->InputDir()), kRight, 1e-4f) << "up on the stick is away from the camera";
  EXPECT_EQ(car->AccelInput(), 1.f);
  EXPECT_GT(car->RotationInput(), 0.9f) << "the robot faces +Z, so the stick points to its right";
  EXPECT_EQ(Car(bot)->InputDir(), kZero);

  Brake()->OnPointerDown({});
  RunFrames(2);
  EXPECT_EQ(car->AccelInput(), -1.f) << "the brake holds while the stick still steers";
  EXPECT_NE(car->InputDir(), kZero);
  // No release was sent and no frame runs before the checks, so disabling the button must itself
  // end the hold and clear the car's input.
  Brake()->SetEnabled(false);
  EXPECT_FALSE(Brake()->IsHolding());
  EXPECT_EQ(car->AccelInput(), 0.f) << "switching the brake off under the finger releases it";
  Brake()->SetEnabled(true);

  Push(false);
  RunFrames(2);
  EXPECT_EQ(car->InputDir(), kZero);
  EXPECT_EQ(car->AccelInput(), 0.f);
}

TEST_F(ControlsTest, WhenTheControlsStopFeedingTheCarItStops) {
  const Ref<QZRobot> player = Robot("player", true);
  StartLevel();
  struct Case {
    const char* name;
    std::function<void()> stop;
  };
  // Each case cuts the controls off in its own way while the key stays down, so a car at rest is
  // due to the stop and not to a released stick.
  const std::vector<Case> cases = {
      {"final round", [] { GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr); }},
      {"hidden", [this] { Controller()->SetActive(false); }},
      {"player died", [&] { GameEventHandler::Invoke(QZPvPEventCode::OnAnyPlayerDied, player); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset event and the reactivation undo what the case before left behind; the assertion
    // below then proves that the car is driven again.
    GameEventHandler::Invoke(QZPvPEventCode::OnResetBots);
    Controller()->SetActive(true);
    Push(true);
    RunFrames(2);
    ASSERT_NE(Car(player)->InputDir(), kZero);
    c.stop();
    RunFrames(2);
    EXPECT_EQ(Car(player)->InputDir(), kZero);
    EXPECT_EQ(Car(player)->AccelInput(), 0.f);
    Push(false);
  }
}

TEST_F(ControlsTest, TwoQuickTapsReverseForHalfASecondWithACooldown) {
  const Ref<QZRobot> player = Robot("player", true);
  StartLevel();
  const Ref<CarPhysics> car = Car(player);
  // Read before the first tap, because a reverse changes the multiplier on the car itself.
  const float factor = car->CarTopSpeedMultiplier;
  const auto reversing = [&] { return Reverse()->IsReversing(); };

  Tap();
  // 0.4 s between taps still counts as a double tap; the end of this test shows that 0.6 s does
  // not.
  RunSeconds(0.4f);
  Tap();
  EXPECT_TRUE(reversing());
  EXPECT_FLOAT_EQ(car->CarTopSpeedMultiplier, factor * 18);
  RunFrames();
  EXPECT_EQ(car->AccelInput(), -1.f);
  EXPECT_TRUE(Controller()->IsUsingBrake());
  RunSeconds(0.2f);
  Tap();  // While it runs: not even recorded.
  Push(true);
  RunFrames(2);
  EXPECT_FALSE(reversing()) << "the stick cancels it";
  EXPECT_FLOAT_EQ(car->CarTopSpeedMultiplier, factor);
  EXPECT_EQ(car->AccelInput(), 1.f);
  Push(false);

  // These two taps are close enough together, but the second comes only a little over 0.3 s after
  // the last reverse began. The pair that follows ends about 0.8 s after it and is accepted.
  Tap();
  RunSeconds(0.1f);
  Tap();
  EXPECT_FALSE(reversing()) << "within the cooldown after the last start";
  RunSeconds(0.3f);
  Tap();
  RunSeconds(0.2f);
  Tap();
  EXPECT_TRUE(reversing());
  // Nothing cancels this one, so it must end by itself; 0.6 s leaves a little slack over its half
  // second.
  EXPECT_TRUE(RunUntil([&] { return !reversing(); }, 0.6f));
  EXPECT_FLOAT_EQ(car->CarTopSpeedMultiplier, factor);
  // One reverse was cancelled and one ran out; the pair refused by the cooldown is not counted.
  EXPECT_EQ(Content::Load<IntVariable>("robot/reverse_count")->value(), 2);

  // Waits out the cooldown first, so that only the gap between the taps can be the reason for the
  // refusal.
  RunSeconds(1.f);
  Tap();
  RunSeconds(0.6f);
  Tap();
  EXPECT_FALSE(reversing()) << "taps half a second apart are no double tap";
}

TEST_F(ControlsTest, ARebuildDuringAReverseLeavesTheNewCarsSpeedAlone) {
  const Ref<QZRobot> player = Robot("player", true);
  StartLevel();
  Tap();
  Tap();
  ASSERT_TRUE(Reverse()->IsReversing());
  // The rebuild swaps the car while the old one still carries the raised multiplier.
  player->BuildRobot(false);
  EXPECT_FALSE(Reverse()->IsReversing());
  EXPECT_FLOAT_EQ(Car(player)->CarTopSpeedMultiplier, player->ChassisInstance()->CarPhysics()->CarTopSpeedMultiplier);
  // One second is longer than the reverse would have lasted, so a late attempt to restore the old
  // speed would show up as a change to this value.
  const float built = Car(player)->CarTopSpeedMultiplier;
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(Car(player)->CarTopSpeedMultiplier, built);
  EXPECT_EQ(Controller()->Player(), Car(player));
}

}  // namespace
}  // namespace qz
