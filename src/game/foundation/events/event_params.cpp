#include "game/foundation/events/event_params.h"

namespace qz {

const Box& EventParams::operator[](int index) const {
  if (index < 0 || index >= size()) {
    throw std::out_of_range(fmt::format("The event has {} parameters; slot {} was asked for", size(), index));
  }
  return slots[index];
}

float EventParams::GetNumber(int index) const {
  if (const auto whole = TryGet<int>(index)) return static_cast<float>(*whole);
  return Get<float>(index);
}

void EventParams::Set(int index, Box value) const { slots.at(index) = std::move(value); }

}  // namespace qz
