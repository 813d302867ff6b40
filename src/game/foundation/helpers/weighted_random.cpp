/*
 * Maps a draw to an index by running sum. Weights 0.2 and 0.3 with draw 0.6 pick nothing as they
 * are, but index 1 once scaled to 0.4 and 0.6.
 */
#include "game/foundation/helpers/weighted_random.h"

#include <numeric>

namespace qz {

std::optional<size_t> PickIndex(std::span<const float> weights, float draw) {
  float sum = 0.f;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (draw <= sum) return i;
  }
  return std::nullopt;
}

std::optional<size_t> PickIndexRedistribute(std::span<const float> weights, float draw) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  // A positive total also means that the search from the end below finds a positive weight.
  if (!(total > 0.f)) return std::nullopt;
  std::vector<float> shares;
  for (const float weight : weights) shares.push_back(weight / total);
  if (const auto index = PickIndex(shares, draw)) return index;

  // Rounding left the sum of the shares a hair under the draw.
  size_t last = weights.size() - 1;
  while (weights[last] <= 0.f) --last;
  return last;
}

}  // namespace qz
