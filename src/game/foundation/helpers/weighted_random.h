#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/random.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An entry that can be picked by weight: it has a float `Probability`, as a field or a method. The weights of a list
/// need not add up to 1.
template <class T>
concept IRandomizable = requires(const T& entry) { std::invoke(&T::Probability, entry); };

/// The first entry at which the running sum reaches `draw`; none when the sum stays below it.
std::optional<size_t> PickIndex(std::span<const float> weights, float draw);
/// The same with the weights scaled to add up to 1; none only when there is no weight at all.
std::optional<size_t> PickIndexRedistribute(std::span<const float> weights, float draw);

/// The weights of records, or of what `Ref`s or `shared_ptr`s point at.
template <class T>
std::vector<float> ProbabilitiesOf(const std::vector<T>& entries) {
  std::vector<float> weights;
  for (const T& entry : entries) {
    if constexpr (IRandomizable<T>) {
      weights.push_back(std::invoke(&T::Probability, entry));
    } else {
      weights.push_back(std::invoke(&std::remove_cvref_t<decltype(*entry)>::Probability, *entry));
    }
  }
  return weights;
}

// Both draw exactly one number, and answer the default of `T` when they pick nothing.
namespace ExtensionMethods {

/// Takes the weights as they are, so a sum below 1 leaves a chance of nothing.
template <class T>
T GetRandom(const std::vector<T>& entries) {
  const auto index = PickIndex(ProbabilitiesOf(entries), Random().Value());
  return index ? entries[*index] : T{};
}

/// Picks in proportion to the weights.
template <class T>
T GetRandomRedistribute(const std::vector<T>& entries) {
  const auto index = PickIndexRedistribute(ProbabilitiesOf(entries), Random().Value());
  return index ? entries[*index] : T{};
}

}  // namespace ExtensionMethods

}  // namespace qz
