#pragma once

#include "game/foundation/ranges/range_value.h"
#include "game/foundation/variables/variable.h"

namespace qz {

/// A value within a range, with its fraction and a change event: what a progress bar shows. Held by `shared_ptr`.
template <class T>
class RangeProgress : public Object {
 public:
  /// Shares the range, so moving a bound moves it for all its holders.
  RangeProgress(std::shared_ptr<RangeValue<T>> range, T value)
      : m_Value(value), m_InverseLerpValue(range->CalcInverseLerpValue(value)), m_RangeValue(std::move(range)) {}
  RangeProgress(const RangeValue<T>& range, T value) : RangeProgress(std::make_shared<RangeValue<T>>(range), value) {}

  T minValue() const { return m_RangeValue->minValue(); }
  T maxValue() const { return m_RangeValue->maxValue(); }
  void SetMinValue(T min) { m_RangeValue->SetMinValue(min); }
  void SetMaxValue(T max) { m_RangeValue->SetMaxValue(max); }

  /// Not limited to the bounds.
  virtual T value() const { return m_Value; }
  virtual void SetValue(T newValue) {
    const T oldValue = std::exchange(m_Value, newValue);
    m_InverseLerpValue = CalcInverseLerpValue(newValue);
    if (!IsSameValue(oldValue, newValue)) onValueChanged.Raise({oldValue, newValue});
  }
  /// The fraction as of the last write: moving a bound does not refresh it.
  float inverseLerpValue() const { return m_InverseLerpValue; }
  float CalcInverseLerpValue(T at) const { return m_RangeValue->CalcInverseLerpValue(at); }
  T CalcInterpolatedValue(float weight) const { return m_RangeValue->CalcInterpolatedValue(weight); }

  /// Makes listeners redraw, for instance after the bounds moved.
  void NotifyDatasetChanged() { onValueChanged.Raise({value(), value()}); }

  Event<ValueDataChanged<T>> onValueChanged;

 protected:
  mutable T m_Value;  ///< Mutable for subclasses that keep the value elsewhere.

 private:
  float m_InverseLerpValue;
  std::shared_ptr<RangeValue<T>> m_RangeValue;
};

/// A progress whose value lives in a stored variable, and which follows every change of that variable.
template <class T>
class RangePersistentProgress : public RangeProgress<T> {
 public:
  RangePersistentProgress(std::shared_ptr<RangeValue<T>> range, Ref<Variable<T>> variable)
      : RangeProgress<T>(std::move(range), variable->value()), m_PersistentValue(variable) {
    variable->onValueChanged.Add(this, [this] { SetValue(GetPersistentValue()); });
  }

  /// While a write is being announced, the variable does not hold the new value yet.
  T value() const override { return isWriting ? this->m_Value : this->m_Value = GetPersistentValue(); }
  void SetValue(T newValue) override {
    const bool wasWriting = std::exchange(isWriting, true);
    Guard([&] { RangeProgress<T>::SetValue(newValue); });
    isWriting = wasWriting;
    SavePersistentValue(this->m_Value);
  }

 protected:
  virtual T GetPersistentValue() const { return m_PersistentValue->value(); }
  virtual void SavePersistentValue(T newValue) { m_PersistentValue->SetValue(newValue); }

 private:
  Ref<Variable<T>> m_PersistentValue;
  bool isWriting = false;
};

using RangePersistentFloatProgress = RangePersistentProgress<float>;
using RangePersistentIntProgress = RangePersistentProgress<int>;

}  // namespace qz
