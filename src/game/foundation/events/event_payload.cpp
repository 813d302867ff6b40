/*
 * Keeps the registry of the slots that each event code carries, keyed by the address of its
 * enumeration's description. QZ_EVENT_CODES registers each table during static initialisation;
 * afterwards Find looks codes up, and both forms of Require turn a misfit into an
 * invalid_argument.
 */
#include "game/foundation/events/event_payload.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "game/foundation/prelude.h"

namespace qz::payload {

namespace {

/// Filled before the run starts, by the headers that declare codes, and read only afterwards.
std::unordered_map<const EnumInfo*, std::span<const Shape>>& Declarations() {
  // Being local to the function, the map is built on first use, so registrations can run in any
  // order during static initialisation.
  static std::unordered_map<const EnumInfo*, std::span<const Shape>> declarations;
  return declarations;
}

std::string Slots(const Shape& shape) { return shape.text.empty() ? "no parameters" : fmt::format("[{}]", shape.text); }

}  // namespace

bool Register(const EnumInfo& type, std::span<const Shape> shapes) {
  // Only the span is stored, so the shapes must live as long as the registry; Table::Shapes
  // provides a static array. The returned true gives the macro's inline variable its initialiser.
  Declarations()[&type] = shapes;
  return true;
}

const Shape* Find(EnumValue code) {
  if (!code) return nullptr;
  const auto found = Declarations().find(code.type());
  if (found == Declarations().end()) return nullptr;
  const auto shape = std::ranges::find(found->second, code.value(), &Shape::value);
  return shape == found->second.end() ? nullptr : &*shape;
}

void Require(EnumValue code, int arguments) {
  if (!code) throw std::invalid_argument("The event code is missing");
  const Shape* shape = Find(code);
  if (!shape) throw std::invalid_argument(fmt::format("{} declares no payload", code.FullName()));
  const int total = static_cast<int>(shape->slots.size());
  // The default of -1 skips the count check. With two required slots and one omittable, 2 and 3
  // arguments pass while 1 and 4 throw.
  if (arguments >= 0 && (arguments < shape->required || arguments > total)) {
    throw std::invalid_argument(
        fmt::format("{} takes {}, and was raised with {} slots", code.FullName(), Slots(*shape), arguments));
  }
}

void Require(EnumValue code, std::span<const TypeTag* const> listenerSlots) {
  Require(code);
  const Shape& shape = *Find(code);
  // A listener may take fewer slots, counted from the front: for [A, B], [A] fits and [B] does
  // not. Tags are compared by address, so a base class or a Box does not match here, unlike in the
  // compile-time check.
  const bool fits = listenerSlots.size() <= shape.slots.size() &&
                    std::equal(listenerSlots.begin(), listenerSlots.end(), shape.slots.begin());
  if (!fits)
    throw std::invalid_argument(
        fmt::format("{} takes {}: a listener asked for other slots", code.FullName(), Slots(shape)));
}

}  // namespace qz::payload
