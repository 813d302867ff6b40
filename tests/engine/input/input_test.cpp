/*
 * Checks how raw pointer and key calls become per-frame state. Presses, moves and releases are
 * made between frames and show up after the next RunFrames, so each test makes its calls, runs a
 * frame and then reads Input.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TheFirstFingerDownIsThePrimaryPointer) {
  Input::PressPointer(7, {10, 10});
  Input::PressPointer(3, {90, 90});
  EXPECT_FALSE(Input::PointerHeld());
  RunFrames();
  EXPECT_TRUE(Input::PointerPressed());

  Input::MovePointer(7, {15, 10});
  Input::ReleasePointer(3, {90, 90});
  RunFrames();
  // Finger 3 lifted in this frame, but finger 7 is the primary one, so the pointer reports no
  // release.
  EXPECT_FALSE(Input::PointerPressed() || Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), Vec2(15, 10));
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);

  Input::ReleasePointer(7, {15, 10});
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased());
  // A lifted finger stays listed as ended for one frame and is gone in the next.
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  Input::PressPointer(7, {10, 10});
  Input::PressPointer(3, {90, 90});
  RunFrames();
  Input::MovePointer(3, {80, 80});
  // Finger 3 lifts while 7 is still down, so its whole stay is ignored.
  Input::ReleasePointer(3, {80, 80});
  Input::ReleasePointer(7, {10, 10});
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].finger, 7);
  Input::PressPointer(3, {50, 50});  // Alone now, it counts.
  RunFrames();
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
}

TEST_F(InputTest, RepeatsAreEventsButNoPressesAndLosingFocusLiftsKeys) {
  Input::SetKey(Key::W, true);
  RunFrames();
  EXPECT_TRUE(Input::KeyPressed(Key::W));

  // A second press without a release counts as a repeat.
  Input::SetKey(Key::W, true);
  RunFrames();
  EXPECT_FALSE(Input::KeyPressed(Key::W));
  EXPECT_EQ(Input::Events().size(), 1u);

  Input::ReleaseAll();
  RunFrames();
  EXPECT_TRUE(Input::KeyReleased(Key::W));
  EXPECT_FALSE(Input::KeyHeld(Key::W));
}

}  // namespace
}  // namespace engine
