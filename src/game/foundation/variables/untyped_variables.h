#pragma once

#include "game/foundation/events/bundle.h"
#include "game/foundation/variables/variable.h"

namespace qz {

/// A variable that holds any asset.
class ScriptableObjectVariable : public Variable<Ref<Asset>> {
 public:
  /// Empty when there is no value, and also, with an entry in the log, when it is no `M`.
  template <class M>
  Ref<M> Get() const {
    Ref<M> typed;
    Guard([&] { typed = Box(m_RuntimeValue).As<Ref<M>>(); });
    return typed;
  }
  /// Stores without an event.
  void Set(Ref<Asset> asset) { m_RuntimeValue = asset; }

 private:
  ENGINE_TYPE(ScriptableObjectVariable, Variable<Ref<Asset>>);
};

/// A variable that holds a value of any type.
class GenericVariableReference : public VariableReference<Box> {
 public:
  /// The default of `M`, with an entry in the log, when the value is no `M`.
  template <class M>
  M Get() const {
    M typed{};
    Guard([&] { typed = m_RuntimeValue.As<M>(); });
    return typed;
  }
  /// Stores without an event.
  void Set(Box newValue) { m_RuntimeValue = std::move(newValue); }

  /// Compares objects, enumeration members and the types of the basic variables; other values always differ.
  bool IsEquals(const Box& a, const Box& b) const override;

 private:
  ENGINE_TYPE(GenericVariableReference, VariableReference<Box>);
};

/// A variable that holds a bag of values, made when it is first needed.
class HashtableBundleVariableReference : public VariableReference<std::shared_ptr<IBundle>> {
 public:
  std::shared_ptr<IBundle> value() const override;

  void AddData(std::string key, Box data) { value()->Add(std::move(key), std::move(data)); }
  template <class T>
  T GetData(std::string_view key) const {
    return value()->Get<T>(key);
  }
  template <class T>
  std::optional<T> TryGetData(std::string_view key) const {
    return value()->TryGet<T>(key);
  }
  void RemoveData(std::string_view key) { value()->Remove(key); }
  bool Contains(std::string_view key) const { return value()->Contains(key); }
  /// Empties the bag and lets go of it, without an event.
  void ClearAll();

 private:
  ENGINE_TYPE(HashtableBundleVariableReference, VariableReference<std::shared_ptr<IBundle>>);
};

}  // namespace qz
