#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace qz {

/// A value that switches between two others by a condition, tested at every access.
template <class T>
class ConditionalVariable {
 public:
  /// A value read and written through functions. One made from a constant ignores writes.
  struct Variable {
    Variable(std::function<T()> get, std::function<void(T)> set) : GetFunc(std::move(get)), SetFunc(std::move(set)) {}
    Variable(
        T constant, std::function<void(T)> set = [](T) {})
        : GetFunc([constant] { return constant; }), SetFunc(std::move(set)) {}

    T Value() const { return GetFunc(); }
    void SetValue(T value) const { SetFunc(std::move(value)); }

    std::function<T()> GetFunc;
    std::function<void(T)> SetFunc;
  };

  /// Without a condition, `whenTrue` always counts.
  ConditionalVariable(Variable whenTrue, Variable fallback, std::function<bool()> test)
      : trueValue(std::move(whenTrue)), fallbackValue(std::move(fallback)), condition(std::move(test)) {}

  bool Holds() const { return !condition || condition(); }
  T Value() const { return Chosen().Value(); }
  void SetValue(T value) const { Chosen().SetValue(std::move(value)); }

  Variable trueValue;
  Variable fallbackValue;

 private:
  const Variable& Chosen() const { return Holds() ? trueValue : fallbackValue; }

  std::function<bool()> condition;
};

/// The first of several values whose condition holds, or else a fallback.
template <class T>
class QueryVariable {
 public:
  using Variable = ConditionalVariable<T>::Variable;

  QueryVariable(Variable fallback = T(), std::vector<ConditionalVariable<T>> entries = {})
      : variables(std::move(entries)), fallbackVariable(std::move(fallback)) {}

  T Value() { return GetVariable().Value(); }
  void SetValue(T value) { GetVariable().SetValue(std::move(value)); }
  void ClearCache() { staticCachedValue.reset(); }

  std::vector<ConditionalVariable<T>> variables;
  Variable fallbackVariable;
  bool StaticCache = false;  ///< Freezes the latest choice until `ClearCache`.

 private:
  const Variable& GetVariable() {
    if (!StaticCache || !staticCachedValue) {
      const auto entry = std::ranges::find_if(variables, &ConditionalVariable<T>::Holds);
      staticCachedValue = entry != variables.end() ? entry->trueValue : fallbackVariable;
    }
    return *staticCachedValue;
  }

  std::optional<Variable> staticCachedValue;
};

/// Assembles a `QueryVariable` of constants, call by call.
template <class T>
struct QueryVariableBuilder {
  QueryVariableBuilder& AddConditional(T value, std::function<bool()> condition) {
    queryVariable.variables.emplace_back(std::move(value), T(), std::move(condition));
    return *this;
  }
  QueryVariableBuilder& Fallback(T value) {
    queryVariable.fallbackVariable = std::move(value);
    return *this;
  }
  QueryVariableBuilder& StaticCache(bool cached) {
    queryVariable.StaticCache = cached;
    return *this;
  }

  QueryVariable<T> queryVariable;
};

}  // namespace qz
