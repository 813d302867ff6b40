/*
 * Turns a value into its weight within the range and a weight back into a value, using the
 * run-time bounds, so a moved bound changes later answers. Scalars are compared and interpolated
 * directly. A vector must lie on the segment between the ends, which IsOutOfRange decides and
 * CalcInverseLerpValue asks first.
 */
#include "game/foundation/ranges/range_value.h"

namespace qz {

template <class T>
float RangeValue<T>::CalcInverseLerpValue(T value) const {
  if constexpr (std::same_as<T, Vec3>) {
    const Vec3 span = maxValue() - minValue();
    // A point off the segment gives 0, even one past the maximum. A zero-length span also ends
    // here, before it could divide by zero.
    if (IsOutOfRange(value) || LengthSquared(span) == 0.f) return 0.f;
    // Projects onto the span: from (0, 0, 0) to (10, 0, 0), the point (5, 0, 0) gives 50 / 100 =
    // 0.5.
    return Clamp01(Dot(value - minValue(), span) / LengthSquared(span));
  } else {
    return InverseLerp(static_cast<float>(minValue()), static_cast<float>(maxValue()), static_cast<float>(value));
  }
}

template <class T>
T RangeValue<T>::CalcInterpolatedValue(float weight) const {
  if constexpr (std::same_as<T, int>) {
    // Interpolates in float and rounds last: bounds 0 and 5 at weight 0.5 give 2.5, which becomes
    // 2.
    return RoundToInt(Lerp(static_cast<float>(minValue()), static_cast<float>(maxValue()), weight));
  } else {
    return Lerp(minValue(), maxValue(), weight);
  }
}

template <class T>
bool RangeValue<T>::IsOutOfRange(T value) const {
  if constexpr (std::same_as<T, Vec3>) {
    // The angle through its cosine: a point off the segment by less than float precision counts as on it.
    const Vec3 offset = value - minValue();
    const Vec3 span = maxValue() - minValue();
    const float lengths = Length(offset) * Length(span);
    // Without the length test a point at the minimum would divide by zero, and without the clamp
    // rounding could push the cosine past 1, where acos gives NaN.
    const float angle = lengths < 1e-15f ? 0.f : std::acos(Clamp(Dot(offset, span) / lengths, -1.f, 1.f));
    return angle != 0.f || Length(offset) > Length(span);
  } else {
    return value < minValue() || value > maxValue();
  }
}

template <class T>
std::string RangeValue<T>::ToString() const {
  if constexpr (std::same_as<T, Vec3>) {
    const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    return fmt::format("RangeVector3Value [{}, {}]", text(minValue()), text(maxValue()));
  } else {
    return fmt::format("{} [{}, {}]", std::same_as<T, int> ? "RangeIntValue" : "RangeFloatValue", minValue(),
                       maxValue());
  }
}

// The member bodies live in this source, so another element type needs its own line here to link.
template class RangeValue<float>;
template class RangeValue<int>;
template class RangeValue<Vec3>;

}  // namespace qz
