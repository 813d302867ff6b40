#include "engine/physics/collision/separation.h"

#include <gtest/gtest.h>

#include <random>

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
        EXPECT_EQ(quick.point, full.point);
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

}  // namespace
}  // namespace engine::physics
