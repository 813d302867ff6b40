/*
 * Rounds, clamps and searches numbers, and converts timestamps to local time.
 */
#include "game/foundation/helpers/number_helpers.h"

namespace qz {

int ExtensionMethods::RoundToInt(float value, int maxValue) {
  // The limit is tested before the conversion because a float too large for an int has no defined
  // result there.
  return value < static_cast<float>(maxValue) ? engine::RoundToInt(value) : maxValue;
}

float FindClosest(std::span<const float> numbers, float target, int& index) {
  index = -1;
  float best = kInfinity;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    // The strict comparison keeps the first of equals: for 1 and 3 with target 2, index 0 stays.
    if (const float distance = std::abs(numbers[i] - target); distance < best) {
      best = distance;
      index = i;
    }
  }
  return index < 0 ? 0.f : numbers[index];
}

DateTime ToDateTime(int64_t timestamp) { return DateTime::FromUnixSeconds(static_cast<double>(timestamp)).ToLocal(); }

float FloatHelper::Ceil(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  // With 2 digits, 1.234 becomes 123.4, then 124, then 1.24.
  return std::ceil(value * scale) / scale;
}

float FloatHelper::Floor(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  return std::floor(value * scale) / scale;
}

Vec3 VectorHelper::Clamp(Vec3 value, Vec3 min, Vec3 max, AxisFlags axes) {
  for (int axis = 0; axis < 3; ++axis) {
    if (HasAxis(axes, axis)) value[axis] = engine::Clamp(value[axis], min[axis], max[axis]);
  }
  return value;
}

}  // namespace qz
