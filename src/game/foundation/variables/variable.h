#pragma once

#include <cmath>

#include "game/foundation/prelude.h"

namespace qz {

/// What a change event carries.
template <class T>
struct ValueDataChanged {
  T oldValue;
  T newValue;
};

/// Whether a write changes nothing. Not-a-number equals itself; values that cannot be compared always differ.
template <class T>
bool IsSameValue(const T& a, const T& b) {
  if constexpr (std::floating_point<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;
  }
}

/// An asset that holds one value for the run, shared by all who refer to it, and tells them when it changes.
template <class T>
class VariableReference : public Asset {
 public:
  using ValueType = T;

  virtual T value() const { return m_RuntimeValue; }
  /// Raises `onValueChanged` after storing, and only for a different value.
  virtual void SetValue(T newValue) {
    const ValueDataChanged<T> change{std::exchange(m_RuntimeValue, newValue), std::move(newValue)};
    if (!IsEquals(change.oldValue, change.newValue)) NotifyValueChanged(change);
  }
  virtual bool IsEquals(const T& a, const T& b) const { return IsSameValue(a, b); }
  virtual void NotifyValueChanged(const ValueDataChanged<T>& change) { onValueChanged.Raise(change); }

  Event<ValueDataChanged<T>> onValueChanged;

 protected:
  mutable T m_RuntimeValue{};  ///< Mutable for subclasses that use it as a cache.

 private:
  ENGINE_GENERIC_TYPE(VariableReference, Asset) {}
};

/// A variable that starts each run from an authored value.
template <class T>
class Variable : public VariableReference<T> {
 public:
  const T& initialValue() const { return m_InitialValue; }
  /// Back to the authored value, without an event.
  virtual void ResetValue() { this->m_RuntimeValue = m_InitialValue; }
  void AfterRead() override { this->m_RuntimeValue = m_InitialValue; }

  T m_InitialValue{};

 private:
  ENGINE_GENERIC_TYPE(Variable, VariableReference<T>) {
    FIELD(m_InitialValue);
    ACTION(ResetValue);
  }
};

}  // namespace qz
