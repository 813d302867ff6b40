/*
 * Gives each object a slot and a generation, which together form its handle, alive while the slot
 * still has that generation. The constructor takes an unused slot or grows the table, and Retire,
 * which the destructor also calls, raises the generation and frees the slot for reuse. Handles
 * read the same table through detail::slotGenerations.
 */
#include "engine/core/objects/object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "engine/core/objects/ref.h"
#include "engine/core/reflection/type_info.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

constexpr uint32_t kFirstGeneration = 1;

/// Outlives runs, so that a handle kept from an earlier run stays dead.
struct Slots {
  // Slot 0 is never handed out and stays at generation 1, so a default handle, {0, 0}, never
  // matches.
  std::vector<uint32_t> generations{kFirstGeneration};
  std::vector<uint32_t> unused;
  std::vector<const Object*> holders{nullptr};  ///< The live object in each slot.
};

Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

struct InstanceIds {
  int last = 0;
};

}  // namespace

constinit const uint32_t* detail::slotGenerations = &kFirstGeneration;

std::string NameOfType(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

Object::Object() : instanceId_(++PerRun<InstanceIds>().last) {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(kFirstGeneration);
    slots.holders.push_back(nullptr);
    // Growing may have moved the array that IsAlive reads through this pointer.
    detail::slotGenerations = slots.generations.data();
  }
  handle_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
  slots.holders[handle_.slot] = this;
  slots.unused.pop_back();
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // A second call must not list the slot as unused twice, or two objects would share it.
  if (!IsAlive()) return;
  ++TheSlots().generations[handle_.slot];
  TheSlots().holders[handle_.slot] = nullptr;
  TheSlots().unused.push_back(handle_.slot);
}

bool Object::IsA(const TypeInfo& type) const { return Type().IsA(type); }

// Slot 0 is left out: 5 generations with 1 unused slot give 5 - 1 - 1 = 3 objects.
int Object::LiveCount() { return static_cast<int>(TheSlots().generations.size() - 1 - TheSlots().unused.size()); }

void Object::EachLive(const std::function<void(const Object&)>& visit) {
  for (const Object* object : TheSlots().holders) {
    if (object) visit(*object);
  }
}

const TypeInfo& Object::StaticType() {
  static const TypeInfo& type = TypeInfo::Declare("Object", typeid(Object), nullptr);
  return type;
}

DeadReference::DeadReference(const std::type_info& pointerType, bool wasSet)
    : std::runtime_error(fmt::format("Use of {} reference ({})", wasSet ? "a destroyed object's" : "an empty",
                                     NameOfType(pointerType))) {}

}  // namespace engine
