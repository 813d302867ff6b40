#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qz {

/// A value that switches between two others by a condition, tested at every access.
template <class T>
class ConditionalVariable {
 public:
  /// A value read and written through functions. One made from a constant ignores writes, or hands them on.
  struct Variable {
    Variable(std::function<T()> get, std::function<void(T)> set) : GetFunc(std::move(get)), SetFunc(std::move(set)) {}
    Variable(T constant, std::function<void(T)> set)
        : GetFunc([constant] { return constant; }), SetFunc(std::move(set)) {}
    /// Implicit, so that a plain value can stand wherever a variable is asked for.
    Variable(T constant) : Variable(std::move(constant), [](T) {}) {}

    T Value() const { return GetFunc(); }
    void SetValue(T value) const { SetFunc(std::move(value)); }

    std::function<T()> GetFunc;
    std::function<void(T)> SetFunc;
  };

  /// Without a condition, the true variable always counts. Plain values are taken as constants.
  ConditionalVariable(Variable trueValue, Variable fallbackValue, std::function<bool()> condition)
      : trueValue(std::move(trueValue)), fallbackValue(std::move(fallbackValue)), condition(std::move(condition)) {}

  bool Holds() const { return !condition || condition(); }
  T Value() const { return Chosen().Value(); }
  void SetValue(T value) const { Chosen().SetValue(std::move(value)); }

  const Variable& TrueValue() const { return trueValue; }
  void SetTrueValue(Variable variable) { trueValue = std::move(variable); }
  const Variable& FallbackValue() const { return fallbackValue; }
  void SetFallbackValue(Variable variable) { fallbackValue = std::move(variable); }
  const std::function<bool()>& Condition() const { return condition; }

 private:
  const Variable& Chosen() const { return Holds() ? trueValue : fallbackValue; }

  Variable trueValue;
  Variable fallbackValue;
  std::function<bool()> condition;
};

/// The true value of the first entry whose condition holds, or else a fallback. The choice is remembered each time;
/// with `StaticCache` set it is kept until `ClearCache`.
template <class T>
class QueryVariable {
 public:
  using Variable = ConditionalVariable<T>::Variable;

  QueryVariable(std::optional<Variable> fallback, std::span<const ConditionalVariable<T>> entries)
      : variables(entries.begin(), entries.end()), fallbackVariable(std::move(fallback)) {}
  QueryVariable(std::optional<Variable> fallback, std::initializer_list<ConditionalVariable<T>> entries)
      : variables(entries), fallbackVariable(std::move(fallback)) {}

  T Value() { return GetVariable().Value(); }
  void SetValue(T value) { GetVariable().SetValue(std::move(value)); }
  void ClearCache() { staticCachedValue.reset(); }

  /// The entries themselves, which callers may extend.
  std::vector<ConditionalVariable<T>>& Variables() { return variables; }
  const std::optional<Variable>& FallbackVariable() const { return fallbackVariable; }
  void SetFallbackVariable(Variable variable) { fallbackVariable = std::move(variable); }

  bool StaticCache = false;

 private:
  /// Throws when nothing holds and there is no fallback.
  const Variable& GetVariable() {
    if (!StaticCache || !staticCachedValue) {
      const auto entry = std::ranges::find_if(variables, &ConditionalVariable<T>::Holds);
      if (entry == variables.end() && !fallbackVariable)
        throw std::logic_error("no entry holds, and there is no fallback");
      staticCachedValue = entry != variables.end() ? entry->TrueValue() : *fallbackVariable;
    }
    return *staticCachedValue;
  }

  std::vector<ConditionalVariable<T>> variables;
  std::optional<Variable> fallbackVariable;
  std::optional<Variable> staticCachedValue;
};

/// Assembles a `QueryVariable` of constants, call by call. It starts with no entries and no fallback.
template <class T>
class QueryVariableBuilder {
 public:
  QueryVariableBuilder& AddConditional(T value, std::function<bool()> condition) {
    queryVariable.Variables().emplace_back(value, value, std::move(condition));
    return *this;
  }
  QueryVariableBuilder& Fallback(T value) {
    queryVariable.SetFallbackVariable(std::move(value));
    return *this;
  }
  QueryVariableBuilder& StaticCache(bool cached) {
    queryVariable.StaticCache = cached;
    return *this;
  }
  qz::QueryVariable<T>& QueryVariable() { return queryVariable; }

 private:
  qz::QueryVariable<T> queryVariable{std::nullopt, {}};
};

}  // namespace qz
