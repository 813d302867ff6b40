/*
 * Compares positions by distance and rotations by angle for test assertions, with a message that
 * tells what differed.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math/math.h"

namespace engine {

/// `EXPECT_TRUE(Near(a, b))` prints the values when it fails.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  // The tolerance itself still passes. A NaN distance compares false and so counts as a failure.
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, expected.x, expected.y, expected.z);
}

// The tolerance is an angle in degrees, not a difference between components.
inline testing::AssertionResult Near(Quat actual, Quat expected, float degrees = 0.01f) {
  if (Angle(actual, expected) <= degrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Angle(actual, expected) << " degrees apart";
}

}  // namespace engine
