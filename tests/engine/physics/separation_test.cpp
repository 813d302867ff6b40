#include "engine/physics/collision/separation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/physics/collision/box_shape.h"

namespace engine::physics {
namespace {

// Boxes turned every way, from overlapping to far apart: asked only whether they lie farther apart than a limit, the
// answer must be the whole one within it, and beyond it a distance that is also beyond it.
TEST(SeparationTest, BoxesStopLookingOnlyBeyondTheLimit) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-3.f, 3.f), size(0.05f, 1.5f), turn(-1.f, 1.f);
  const auto box = [&] { return MakeBox({size(random), size(random), size(random)}); };
  const auto pose = [&] {
    return Pose{{place(random), place(random), place(random)},
                Normalized(Quat(turn(random), turn(random), turn(random), turn(random)))};
  };
  int cut = 0, whole = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto shapeA = box(), shapeB = box();
    const Placed a{*shapeA->AsConvex(), pose()}, b{*shapeB->AsConvex(), pose()};
    const Separation full = Separate(a, b);
    for (const float limit : {0.f, 0.02f, 0.3f}) {
      const Separation quick = Separate(a, b, limit);
      if (full.distance <= limit) {
        ++whole;
        EXPECT_EQ(quick.distance, full.distance);
        EXPECT_EQ(quick.normal, full.normal);
      } else {
        ++cut;
        EXPECT_GT(quick.distance, limit);
        EXPECT_LE(quick.distance, full.distance);
      }
    }
  }
  EXPECT_GT(cut, 100);
  EXPECT_GT(whole, 100);
}

// Two boxes' point is found apart from their separation: on the first box, toward the second.
TEST(SeparationTest, TwoBoxesNearPointLiesOnTheFirstTowardTheSecond) {
  const BoxShape above({1.f, 0.5f, 1.f}), below({4.f, 1.f, 4.f});
  const Placed a{above, {{0.5f, 3.f, 0.f}, RotationOf({0.f, 0.3f, 0.f})}}, b{below, {}};
  EXPECT_TRUE(std::isnan(Separate(a, b).point.x));
  const Vec3 point = NearPointOfBoxes(a, b);
  EXPECT_NEAR(point.x, 0.5f, 1e-5f);
  EXPECT_NEAR(point.y, 2.5f, 1e-5f);
  EXPECT_NEAR(point.z, 0.f, 1e-5f);
}

// A box's face is placed from a third of the products of turning each corner, and must give the same bits, also for
// directions along an axis and on a tie between two.
TEST(SeparationTest, PlacedBoxFacesAreTheTurnedCorners) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> place(-30.f, 30.f), size(0.01f, 4.f), turn(-1.f, 1.f);
  std::uniform_int_distribution<int> pick(0, 3);
  const auto coordinate = [&] {
    constexpr std::array<float, 3> kPlain{0.f, -1.f, 0.5f};
    return pick(random) == 0 ? kPlain[pick(random) % 3] : turn(random);
  };
  for (int i = 0; i < 3000; ++i) {
    const BoxShape box({size(random), size(random), size(random)});
    const glm::mat3 axes = glm::mat3_cast(Normalized(Quat(turn(random), turn(random), turn(random), turn(random))));
    const Vec3 offset(place(random), place(random), place(random));
    Vec3 direction(coordinate(), coordinate(), coordinate());
    if (direction == Vec3(0.f)) direction.y = 1.f;

    Polygon local, expected, placed;
    const Vec3 normal = box.FaceToward(direction, local);
    for (int c = 0; c < local.count; ++c) expected.Add(offset + axes * local[c]);
    EXPECT_EQ(box.PlacedFaceToward(direction, axes, offset, placed), normal);
    ASSERT_EQ(placed.count, expected.count);
    EXPECT_EQ(std::memcmp(placed.corners.data(), expected.corners.data(), sizeof(placed.corners[0]) * placed.count), 0)
        << "box " << i;
  }
}

}  // namespace
}  // namespace engine::physics
