#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/rows.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace engine::physics {
namespace {

::testing::AssertionResult SameBits(Vec3 actual, Vec3 expected) {
  for (int i = 0; i < 3; ++i) {
    if (std::bit_cast<uint32_t>(actual[i]) != std::bit_cast<uint32_t>(expected[i])) {
      return ::testing::AssertionFailure() << "coordinate " << i << ": " << actual[i] << " is not " << expected[i];
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameBits(float actual, float expected) { return SameBits(Vec3(actual), Vec3(expected)); }

// The solver works four lanes at a time, and a battle's course hangs on every bit: each of its results must be what
// the same arithmetic on `Vec3` and `glm::mat3` gives, in the same order. Values of mixed sizes make any reordered sum
// show in the last bits.
TEST(SolverLanesTest, GiveTheBitsOfTheSameArithmeticOnVectorsAndMatrices) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(-1.f, 1.f), exponent(-6.f, 6.f);
  const auto number = [&] { return unit(random) * std::exp2(exponent(random)); };
  const auto vector = [&] { return Vec3(number(), number(), number()); };
  const auto matrix = [&] { return glm::mat3(vector(), vector(), vector()); };

  for (int round = 0; round < 500; ++round) {
    const std::vector<Mass> masses{Mass(), Mass(vector(), std::abs(number()), matrix()),
                                   Mass(vector(), std::abs(number()), matrix())};
    const std::vector<SlotTwist> twists{Twist{}, Twist{vector(), vector()}, Twist{vector(), vector()}};

    Row row(1, 2, vector(), vector(), vector());
    row.scaleA = std::abs(number());
    row.scaleB = std::abs(number());
    row.softness = std::abs(number());
    row.Prepare(masses);
    const Vec3 turnA = masses[1].InverseInertia() * (row.angularA * row.scaleA);
    const Vec3 turnB = masses[2].InverseInertia() * (row.angularB * row.scaleB);
    EXPECT_TRUE(SameBits(row.turnA, turnA));
    EXPECT_TRUE(SameBits(row.turnB, turnB));
    const float response =
        Dot(row.linear, row.linear) * (row.pushA + row.pushB) + Dot(row.angularA, turnA) + Dot(row.angularB, turnB);
    EXPECT_TRUE(SameBits(row.mass, response > 1e-9f ? 1.f / (response + row.softness) : 0.f));

    const Twist a = twists[1], b = twists[2];
    EXPECT_TRUE(SameBits(row.Speed(twists), Dot(row.linear, a.linear - b.linear) + Dot(row.angularA, a.angular) -
                                                Dot(row.angularB, b.angular)));

    Row other(1, 2, vector(), vector(), vector());
    const Row before = other;
    const float share = other.MakeIndependentOf(row);
    EXPECT_TRUE(SameBits(share, (Dot(before.linear, row.linear) * (row.pushA + row.pushB) +
                                 Dot(before.angularA, row.turnA) + Dot(before.angularB, row.turnB)) *
                                    row.mass));
    EXPECT_TRUE(SameBits(other.linear, before.linear - row.linear * share));
    EXPECT_TRUE(SameBits(other.angularA, before.angularA - row.angularA * share));

    Body body;
    body.mass = std::abs(number()) + 1e-3f;
    body.inverseUnitInertia = matrix();
    body.pose.rotation = Normalized(Quat(unit(random), unit(random), unit(random), unit(random)));
    const glm::mat3 axes = glm::mat3_cast(body.pose.rotation);
    const glm::mat3 inertia = axes * (body.inverseUnitInertia / body.mass) * glm::transpose(axes);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(body.InverseInertia()[i], inertia[i]));
  }
}

}  // namespace
}  // namespace engine::physics
