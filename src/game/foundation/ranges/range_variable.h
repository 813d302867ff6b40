/*
 * Wraps a range in an asset, so that the components that refer to it work with one and the same
 * RangeValue. The plain variable forwards to that object. The persistent variant overrides the
 * four bound accessors: reading a bound first copies the stored value into the shared range, and
 * setting one writes to both places.
 */
#pragma once

#include "game/foundation/ranges/range_progress.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

/// A range that several components share.
template <class T>
class RangeVariable : public Asset {
 public:
  const std::shared_ptr<RangeValue<T>>& rangeValue() const { return m_RangeValue; }
  virtual T minValue() const { return m_RangeValue->minValue(); }
  virtual T maxValue() const { return m_RangeValue->maxValue(); }
  virtual void SetMinValue(T min) { m_RangeValue->SetMinValue(min); }
  virtual void SetMaxValue(T max) { m_RangeValue->SetMaxValue(max); }

  // Hands over the shared pointer itself, not a copy of the bounds.
  std::shared_ptr<RangeProgress<T>> CreateRangeProgress(T value) const {
    return std::make_shared<RangeProgress<T>>(m_RangeValue, value);
  }
  // This and the next two ask the range object directly, not the virtual getters, so with
  // persistent bounds they see what the last minValue() and maxValue() calls or the setters put
  // there.
  float CalcInverseLerpValue(T value) const { return m_RangeValue->CalcInverseLerpValue(value); }
  T CalcInterpolatedValue(float weight) const { return m_RangeValue->CalcInterpolatedValue(weight); }
  bool IsOutOfRange(T value) const { return m_RangeValue->IsOutOfRange(value); }

 private:
  ENGINE_GENERIC_TYPE(RangeVariable, Asset) { REQUIRED(m_RangeValue); }

  // Made up front, because the forwarding methods dereference it without a null check.
  std::shared_ptr<RangeValue<T>> m_RangeValue = std::make_shared<RangeValue<T>>();
};

class RangeFloatVariable : public RangeVariable<float> {
  ENGINE_TYPE(RangeFloatVariable, RangeVariable<float>);
};

class RangeIntVariable : public RangeVariable<int> {
  ENGINE_TYPE(RangeIntVariable, RangeVariable<int>);
};

class RangeVector3Variable : public RangeVariable<Vec3> {
  ENGINE_TYPE(RangeVector3Variable, RangeVariable<Vec3>);
};

/// A range variable whose bounds survive restarts. `rangeValue()` shows a stored bound only after it has been read
/// through `minValue()` or `maxValue()`.
template <class Range, class Stored>
class RangePPrefVariable : public Range {
 public:
  using T = Stored::ValueType;

  // Although const, this changes the shared range: constness covers the pointer, not the object
  // behind it.
  T minValue() const override {
    this->rangeValue()->SetMinValue(m_PPrefMinVariable->value());
    return Range::minValue();
  }
  T maxValue() const override {
    this->rangeValue()->SetMaxValue(m_PPrefMaxVariable->value());
    return Range::maxValue();
  }
  // Both writes are needed. With the range alone changed, the next minValue() would overwrite the
  // new bound with the old stored one.
  void SetMinValue(T min) override {
    Range::SetMinValue(min);
    m_PPrefMinVariable->SetValue(min);
  }
  void SetMaxValue(T max) override {
    Range::SetMaxValue(max);
    m_PPrefMaxVariable->SetValue(max);
  }

 private:
  ENGINE_GENERIC_TYPE(RangePPrefVariable, Range) {
    REQUIRED(m_PPrefMinVariable);
    REQUIRED(m_PPrefMaxVariable);
  }

  // The stored value type has to match the element type of Range, or the overrides above do not
  // compile.
  Ref<Stored> m_PPrefMinVariable;
  Ref<Stored> m_PPrefMaxVariable;
};

class RangePPrefFloatVariable : public RangePPrefVariable<RangeFloatVariable, PPrefFloatVariable> {
  ENGINE_TYPE(RangePPrefFloatVariable, RangePPrefVariable<RangeFloatVariable, PPrefFloatVariable>);
};

class RangePPrefIntVariable : public RangePPrefVariable<RangeIntVariable, PPrefIntVariable> {
  ENGINE_TYPE(RangePPrefIntVariable, RangePPrefVariable<RangeIntVariable, PPrefIntVariable>);
};

}  // namespace qz
