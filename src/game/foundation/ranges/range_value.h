#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace qz {

/// An authored minimum and maximum, with run-time copies that the game may move. Content writes `[min, max]`.
/// Built for `float`, `int` and `Vec3`; a vector range is the segment between its ends.
template <class T>
class RangeValue {
 public:
  RangeValue() = default;
  RangeValue(T min, T max) : m_MinValue(min), m_MaxValue(max), m_RuntimeMinValue(min), m_RuntimeMaxValue(max) {}

  T minValue() const { return m_RuntimeMinValue; }
  T maxValue() const { return m_RuntimeMaxValue; }
  void SetMinValue(T min) { m_RuntimeMinValue = min; }
  void SetMaxValue(T max) { m_RuntimeMaxValue = max; }
  /// The range as it was authored.
  RangeValue Authored() const { return {m_MinValue, m_MaxValue}; }

  /// Where `value` lies, from 0 to 1.
  float CalcInverseLerpValue(T value) const;
  /// The value at `weight`, which is held within 0 to 1. Integers round halves to even.
  T CalcInterpolatedValue(float weight) const;
  bool IsOutOfRange(T value) const;
  std::string ToString() const;

 private:
  T m_MinValue{}, m_MaxValue{};
  T m_RuntimeMinValue{}, m_RuntimeMaxValue{};
};

using RangeFloatValue = RangeValue<float>;
using RangeIntValue = RangeValue<int>;
using RangeVector3Value = RangeValue<Vec3>;

}  // namespace qz

template <class T>
struct engine::Codec<qz::RangeValue<T>> {
  static void Read(qz::RangeValue<T>& range, const DataNode& node, ReadContext& context) {
    const auto ends = ReadValue<std::vector<T>>(node, context);
    if (ends.size() != 2) node.Fail("a range is written [min, max]");
    range = {ends[0], ends[1]};
  }
  static DataNode Write(const qz::RangeValue<T>& range) {
    return WriteValue(std::vector{range.Authored().minValue(), range.Authored().maxValue()});
  }
  static void Copy(qz::RangeValue<T>& to, const qz::RangeValue<T>& from, CopyContext&) { to = from.Authored(); }
};
