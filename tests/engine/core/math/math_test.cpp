/*
 * Checks the maths that the engine builds on: rotations, rounding and wrapping, damping, colours,
 * ray hits, noise and random numbers. Most tests are plain calculations with a small tolerance;
 * the last one starts the application itself to compare the numbers that two seeds give.
 */
#include "engine/core/math/math.h"

#include <gtest/gtest.h>

#include "engine/core/math/noise.h"
#include "engine/core/math/random.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYInLeftHandedSpace) {
  EXPECT_TRUE(Near(FromEuler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler(90, 0, 0) * kForward, kDown));
  EXPECT_TRUE(Near(FromEuler(90, 90, 90) * kRight, kRight));
  // Step by step: the turn about Z takes up to left, the one about X leaves left alone, and the
  // one about Y takes it to forward. Another order would end elsewhere.
  EXPECT_TRUE(Near(FromEuler(90, 90, 90) * kUp, kForward));
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90.f, 1e-4f);
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
  // Looking straight up or down, yaw and roll turn about the same axis, so they are read back as
  // one yaw with no roll: 50 - 20 = 30 at 90 degrees, 50 + 20 = 70 at -90. A tiny negative angle
  // must read as 0, not 360.
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
                                         {{0, -1e-6f, 0}, {0, 0, 0}},        {{120, 0, 0}, {60, 180, 180}},
                                         {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}}};
  for (const auto& [given, read] : cases) EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read));
}

TEST(Math, RotationsBetweenDirectionsSurviveDegenerateInput) {
  // The pairs include equal and opposite directions, for which the cross product is zero and gives
  // no axis to turn about.
  const Vec3 directions[] = {kUp, kDown, kForward, kBack, Normalized(Vec3(1, -2, 3))};
  for (const Vec3& to : directions) {
    EXPECT_TRUE(Near(LookRotation(to * 5.f) * kForward, to));
    for (const Vec3& from : directions) {
      EXPECT_TRUE(Near(FromToRotation(from, to) * from, to));
      EXPECT_NEAR(Angle(from, RotateTowards(from, to, 10.f)), std::min(10.f, Angle(from, to)), 1e-3f);
    }
  }
  EXPECT_NEAR((LookRotation(Vec3(1, -2, 3)) * kRight).y, 0.f, 1e-6f);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  // A vector this short counts as zero, so its direction is not blown up from rounding noise.
  EXPECT_EQ(Normalized(Vec3(9e-6f, 0, 0)), kZero);
  EXPECT_EQ(Angle(kZero, kUp), 0.f);
  // From 10 to 300 the short way is 70 degrees backwards, so 30 of them end at 340.
  EXPECT_TRUE(Near(RotateTowards(FromEuler(0, 10, 0), FromEuler(0, 300, 0), 30.f), FromEuler(0, 340, 0)));
}

TEST(Math, NumbersRoundToEvenWrapAndSaturate) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(Repeat(-1.f, 4.f), 3.f);
  EXPECT_EQ(PingPong(5.f, 4.f), 3.f);
  EXPECT_EQ(DeltaAngle(350.f, 10.f), 20.f);
  // 350 is 20 degrees behind 10, so the step goes down to 5 and not up.
  EXPECT_EQ(MoveTowardsAngle(10.f, 350.f, 5.f), 5.f);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndKeepsItsSpeedLimit) {
  float value = 0.f, velocity = 0.f;
  for (int i = 0; i < 300; ++i) {
    const float next = SmoothDamp(value, 10.f, velocity, 0.2f, 0.02f, 5.f);
    // At a limit of 5 per second, a step of 0.02 seconds may cover 0.1 at most.
    ASSERT_LE(next - value, 5.f * 0.02f + 1e-4f);
    value = next;
  }
  EXPECT_NEAR(value, 10.f, 1e-3f);
  // This speed would carry the value far past 1 in one step; it must stop exactly on the target.
  velocity = 1000.f;
  EXPECT_EQ(SmoothDamp(0.f, 1.f, velocity, 0.2f, 0.02f), 1.f);
}

TEST(Math, ColoursConvert) {
  EXPECT_EQ(Color::FromHex("#F80")->ToHex(true), "FF8800FF");
  EXPECT_EQ(Color::FromHex("12ab5680")->ToHex(true), "12AB5680");
  for (const char* bad : {"", "#12345", "#12345G", "#-1-1-1"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
  for (const char* hex : {"E04010", "20C060", "5030A0", "C01080", "808080"}) {
    const Vec3 hsv = Color::FromHex(hex)->ToHsv();
    EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHex(), hex);
  }
}

TEST(Math, RaysMeetTransformedBounds) {
  // The quarter turn lays the length of 6 along X, so around x = 10 the box spans 7 to 13, and a
  // ray from the origin meets it at 7.
  const Bounds box = Bounds{kZero, {2, 2, 6}}.Transformed(ComposeMatrix({10, 0, 0}, FromEuler(0, 90, 0)));
  EXPECT_NEAR(box.Hit({kZero, kRight}).value(), 7.f, 1e-4f);
  // A ray that starts inside hits at distance 0.
  EXPECT_EQ(box.Hit({{10, 0, 0}, kUp}), 0.f);
  EXPECT_FALSE(box.Hit({kZero, kLeft}));
  EXPECT_FALSE(box.Hit({{0, 2, 0}, kRight}));
}

TEST(Noise, IsContinuousAcrossCellsAndVaries) {
  float low = 1.f, high = 0.f;
  for (float x = -20.f; x < 20.f; x += 0.01f) {
    const float value = PerlinNoise(x, 0.37f * x);
    // The tolerance is three times the step in x; a seam between noise cells would exceed it.
    ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0.37f * (x + 0.01f)), 0.03f) << x;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.3f);
  EXPECT_GT(high, 0.7f);
}

TEST(RandomSource, IntegersExcludeTheSecondLimit) {
  RandomSource random(7);
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(random.Range(-1, 2));
    // The excluded limit is the second one given, not the larger: from 2 down to -1, the value -1
    // never comes.
    falling.insert(random.Range(2, -1));
  }
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
  // The width of this range does not fit in an int, so computing it in one would overflow.
  EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(RandomSource, ShufflesIntoEveryOrder) {
  RandomSource random(7);
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  // Three letters have 3! = 6 orders, and a hundred shuffles must reach them all.
  EXPECT_EQ(orders.size(), 6u);
}

using RunSeed = EngineTest;

TEST_F(RunSeed, DecidesTheGameNumbersWhateverIsDrawn) {
  // Ends the fixture's own run first, as each call below starts an application of its own.
  Quit();
  const auto firstNumber = [&](uint64_t seed, bool draw) {
    const Application app({.contentDirs = ContentDirs(), .dataDir = dataDir(), .seed = seed});
    // Numbers drawn for visuals must not shift the sequence that the game draws from.
    if (draw) VisualRandom().Value();
    return Random().NextBits();
  };
  EXPECT_EQ(firstNumber(5, false), firstNumber(5, true));
  EXPECT_NE(firstNumber(5, false), firstNumber(6, false));
}

}  // namespace
}  // namespace engine
