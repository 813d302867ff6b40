#pragma once

#include <optional>

#include "game/foundation/variables/variable.h"

namespace qz {

/// A variable whose value is a collection of `T`, changed in place. The run works on a copy of the authored
/// collection, made when it is first needed. The item events come after the change.
template <class Collection, class T>
class CollectionVariable : public Asset {
 public:
  /// The live collection. Changing it directly raises nothing.
  virtual Collection& value() {
    if (!m_RuntimeValue) m_RuntimeValue = m_InitialValue;
    return *m_RuntimeValue;
  }
  /// Replaces the contents and raises `onValueChanged`, but no item event. Given the live collection, does nothing.
  virtual void SetValue(const Collection& collection) {
    if (m_RuntimeValue && &collection == &*m_RuntimeValue) return;
    const ValueDataChanged<Collection> change{m_RuntimeValue.value_or(Collection()), collection};
    m_RuntimeValue = collection;
    onValueChanged.Raise(change);
  }
  const Collection& initialValue() const { return m_InitialValue; }
  /// Back to the authored contents, without an event.
  virtual void ResetValue() { m_RuntimeValue = m_InitialValue; }

  int count() { return static_cast<int>(value().size()); }
  auto begin() { return value().begin(); }
  auto end() { return value().end(); }
  virtual void Clear() {
    value().clear();
    onItemCleared.Raise();
  }

  void BeforeWrite() override {
    if (!m_InitialValue.empty()) m_RuntimeValue = m_InitialValue;
  }

  Event<ValueDataChanged<Collection>> onValueChanged;
  Event<T> onItemAdded;
  Event<T> onItemRemoved;
  Event<> onItemCleared;  ///< Also when it was empty.
  Collection m_InitialValue;

 protected:
  std::optional<Collection> m_RuntimeValue;

 private:
  ENGINE_GENERIC_TYPE(CollectionVariable, Asset) { FIELD(m_InitialValue); }
};

}  // namespace qz
