#pragma once

#include <cmath>
#include <concepts>
#include <span>

#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The operations whose names others have too.
namespace ExtensionMethods {

/// Halves go to the even neighbour. Whatever is not below `maxValue`, not-a-number included, gives `maxValue`.
int RoundToInt(float value, int maxValue = std::numeric_limits<int>::max());

}  // namespace ExtensionMethods

/// To the nearest whole number, halves to the even one.
template <std::floating_point T>
T RoundHalfEven(T value) {
  return std::nearbyint(value);
}

/// Maps the range `from1` to `to1` onto `from2` to `to2`, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// The number nearest to `target`, the first among equals. Without numbers it is 0, and `index` -1.
float FindClosest(std::span<const float> numbers, float target, int& index);

/// From `from` to `to`, without the difference in height.
inline Vec3 DiffOnPlane(Vec3 from, Vec3 to) { return WithY(to - from, 0.f); }

/// Seconds since 1970 in UTC, as the device's local time.
DateTime ToDateTime(int64_t timestamp);

/// Checks and roundings of floats.
struct FloatHelper {
  /// Both ends included.
  static bool IsValidRange(float value, float min, float max) { return min <= value && value <= max; }
  static float Ceil(float value, int digits);
  static float Floor(float value, int digits);
  static float Step(float value, float threshold) { return value >= threshold ? 1.f : 0.f; }
};

/// Checks of integers.
struct IntHelper {
  /// Both ends included.
  static bool IsValidRange(int index, int min, int max) { return min <= index && index <= max; }
};

/// A set of axes.
ENGINE_FLAGS(AxisFlags, None = 0, X = 1, Y = 2, Z = 4, All = 7);

/// Whether the set holds the axis with this index in a `Vec3`.
constexpr bool HasAxis(AxisFlags axes, int axis) { return HasFlag(axes, static_cast<AxisFlags>(1 << axis)); }

/// Operations on each component of a vector.
struct VectorHelper {
  /// The lower limit is tested first; axes outside the set stay as they are.
  static Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max, AxisFlags axes = AxisFlags::All);
};

}  // namespace qz
