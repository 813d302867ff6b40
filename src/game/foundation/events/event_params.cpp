/*
 * Holds the boxed slots of one raise and reuses their memory through a pool of emptied lists for
 * each thread. Of and the copy constructor draw a list from the pool; the destructor and move
 * assignment give one back.
 */
#include "game/foundation/events/event_params.h"

namespace qz {
namespace {

/// Kept lists, each empty with room for the most slots that a raise carries.
std::vector<std::vector<Box>>& Spares() {
  thread_local std::vector<std::vector<Box>> spares;
  return spares;
}

constexpr size_t kMostSpares = 64;
constexpr size_t kRoomKept = 6;

}  // namespace

std::vector<Box> EventParams::SpareSlots(size_t count) {
  std::vector<std::vector<Box>>& spares = Spares();
  std::vector<Box> slots;
  if (!spares.empty() && count <= kRoomKept) {
    slots = std::move(spares.back());
    spares.pop_back();
  }
  // A pooled list already has this room, so only a new one allocates: 3 slots get room for 6, and
  // 8 slots get room for 8.
  slots.reserve(std::max(count, kRoomKept));
  return slots;
}

void EventParams::Recycle(std::vector<Box>& slots) {
  // Only lists with room for exactly 6 are kept. This turns away oversized lists and those emptied
  // by a move, and it lets any spare serve any request of up to 6 slots.
  if (slots.capacity() != kRoomKept) return;
  std::vector<std::vector<Box>>& spares = Spares();
  if (spares.size() >= kMostSpares) return;
  slots.clear();
  if (spares.capacity() == 0) spares.reserve(kMostSpares);
  spares.push_back(std::move(slots));
}

EventParams::EventParams(const EventParams& other) : slots(SpareSlots(other.slots.size())) {
  slots.assign(other.slots.begin(), other.slots.end());
}

EventParams& EventParams::operator=(const EventParams& other) {
  if (this != &other) slots.assign(other.slots.begin(), other.slots.end());
  return *this;
}

EventParams& EventParams::operator=(EventParams&& other) noexcept {
  if (this == &other) return *this;
  // The old list must go back before the move, which would otherwise free its memory.
  Recycle(slots);
  slots = std::move(other.slots);
  return *this;
}

EventParams::~EventParams() { Recycle(slots); }

const Box& EventParams::operator[](int index) const {
  if (index < 0 || index >= size()) {
    throw std::out_of_range(fmt::format("The event has {} parameters; slot {} was asked for", size(), index));
  }
  return slots[index];
}

float EventParams::GetNumber(int index) const {
  // The int is tried first because a box gives only its exact type: an int 3 becomes 3.0f.
  // Anything else goes to Get, which throws if it is no float.
  if (const auto whole = TryGet<int>(index)) return static_cast<float>(*whole);
  return Get<float>(index);
}

// Works on a const raise because the slots are mutable. It can replace a slot but not add one:
// at() throws for an index out of range.
void EventParams::Set(int index, Box value) const { slots.at(index) = std::move(value); }

}  // namespace qz
