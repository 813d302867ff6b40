/*
 * Files solids under the layer each one carries, which `Add` and `Remove` both read from the
 * solid, so a change of layer has to pass through `Moved` or the solid stays in its old list.
 */
#include "engine/physics/binding/solids_by_layer.h"

#include <algorithm>
#include <bit>

#include "engine/core/run_state.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {

SolidsByLayer& SolidsByLayer::Get() { return PerRun<SolidsByLayer>(); }

void SolidsByLayer::Add(Solid& solid) {
  std::vector<Solid*>& list = lists_.at(solid.layer);
  if (std::ranges::find(list, &solid) == list.end()) list.push_back(&solid);
}

void SolidsByLayer::Remove(Solid& solid) { std::erase(lists_.at(solid.layer), &solid); }

void SolidsByLayer::Moved(Solid& solid, int from) {
  if (from == solid.layer) return;
  std::vector<Solid*>& old = lists_.at(from);
  const auto at = std::ranges::find(old, &solid);
  if (at == old.end()) return;
  old.erase(at);
  lists_.at(solid.layer).push_back(&solid);
}

size_t SolidsByLayer::CountOn(LayerMask layers) const {
  size_t count = 0;
  // Each round clears the lowest set bit, so mask 0b1010 adds the sizes of lists 1 and 3 and
  // stops.
  for (uint32_t bits = layers.bits; bits; bits &= bits - 1) count += lists_[std::countr_zero(bits)].size();
  return count;
}

}  // namespace engine::physics
