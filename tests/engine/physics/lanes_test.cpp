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

/// The sweeps row by row, each looked at while one of its slots is unsettled: what `Solve` must give to the bit.
bool SolveRowByRow(std::span<Row> rows, std::span<SlotTwist> twists, int mostSweeps) {
  const auto apply = [&](const Row& row, float impulse) {
    const SlotTwist a = twists[row.a], b = twists[row.b];
    if (row.pushA > 0.f) {
      twists[row.a] = Twist{a.linear + row.linear * (row.pushA * impulse), a.angular + row.turnA * impulse};
    }
    if (row.pushB > 0.f) {
      twists[row.b] = Twist{b.linear - row.linear * (row.pushB * impulse), b.angular - row.turnB * impulse};
    }
  };
  for (const Row& row : rows) {
    if (row.impulse != 0.f) apply(row, row.impulse);
  }
  std::vector<int> unsettledUntil(twists.size(), 0);
  bool settled = false;
  for (int sweep = 0; sweep < mostSweeps && !settled; ++sweep) {
    settled = true;
    for (Row& row : rows) {
      if (unsettledUntil[row.a] < sweep && unsettledUntil[row.b] < sweep) continue;
      if (row.pressingCount > 0) row.BoundByPressing(rows);
      const float impulse = row.SweptImpulse(twists);
      const float change = impulse - row.impulse;
      if (change == 0.f) continue;
      row.impulse = impulse;
      apply(row, change);
      if (std::abs(change) <= 4e-3f * row.mass) continue;
      settled = false;
      if (row.pushA > 0.f) unsettledUntil[row.a] = sweep + 1;
      if (row.pushB > 0.f) unsettledUntil[row.b] = sweep + 1;
    }
  }
  return settled;
}

// The sweeps pass over a run of rows on the same two slots at once, as a contact's or a joint's; they must look at
// exactly the rows, in the order, that a sweep row by row looks at. Runs of every length, friction bounded by its
// pressing rows, springs, and slots that settle early while others go on.
TEST(SolverLanesTest, SweepsGiveTheBitsOfSweepingRowByRow) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  const auto vector = [&] { return Vec3(unit(random), unit(random), unit(random)); };
  const auto index = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  int unsettledEnds = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<Mass> masses{Mass()};
    std::vector<SlotTwist> twists{Twist{}};
    for (int slot = 1; slot < 6; ++slot) {
      const float heavy = std::exp2(4.f * unit(random));
      masses.emplace_back(vector(), 1.f / heavy, glm::mat3(1.f / heavy));
      twists.push_back(Twist{vector() * 3.f, vector()});
    }
    std::vector<Row> rows;
    while (rows.size() < 40) {
      const int a = index(6), b = (a + 1 + index(5)) % 6;
      const Vec3 normal = Normalized(vector() + Vec3(0.f, 0.f, 0.1f));
      const int pressing = index(5), firstPressing = static_cast<int>(rows.size());
      for (int i = 0; i < std::max(pressing, 1); ++i) {
        Row& row = rows.emplace_back(a, b, pressing > 0 ? normal : Normalized(vector()), vector(), vector());
        row.lower = pressing > 0 ? 0.f : -kInfinity;
        row.target = unit(random);
        row.softness = index(3) == 0 ? std::abs(unit(random)) : 0.f;
        row.impulse = index(2) == 0 ? std::abs(unit(random)) : 0.f;
        row.Prepare(masses);
      }
      for (int i = 0; i < (pressing > 0 ? 2 : 0); ++i) {
        // Friction, the second on the ground's side when a rider is carried.
        Row& row =
            rows.emplace_back(i == 1 && index(3) == 0 ? kFixedSlot : a, b, Normalized(vector()), vector(), vector());
        row.grip = 0.5f;
        row.firstPressing = firstPressing;
        row.pressingCount = pressing;
        row.boundsAsBefore = i == 1 && row.a == a;
        row.Prepare(masses);
      }
    }
    std::vector<Row> expectedRows = rows;
    std::vector<SlotTwist> expectedTwists = twists;
    const int sweeps = 1 + index(10);
    std::vector<int> scratch;
    const bool settled = Solve(rows, twists, sweeps, scratch);
    ASSERT_EQ(settled, SolveRowByRow(expectedRows, expectedTwists, sweeps)) << "round " << round;
    unsettledEnds += settled ? 0 : 1;
    for (size_t slot = 0; slot < twists.size(); ++slot) {
      ASSERT_TRUE(SameBits(twists[slot].linear, expectedTwists[slot].linear)) << "round " << round << ", " << slot;
      ASSERT_TRUE(SameBits(twists[slot].angular, expectedTwists[slot].angular)) << "round " << round << ", " << slot;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_TRUE(SameBits(rows[i].impulse, expectedRows[i].impulse)) << "round " << round << ", row " << i;
    }
  }
  EXPECT_GT(unsettledEnds, 0);
}

}  // namespace
}  // namespace engine::physics
