#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// The positional parameters of one raise on the bus. Each code's slots are noted beside its declaration.
///
/// Objects can be read as any class or interface they have. Everything else must be read as exactly the type that was
/// passed: an `int` is no `float`, and a list of `Ref<Derived>` is no list of `Ref<Base>`.
class EventParams {
 public:
  EventParams() = default;
  explicit EventParams(std::vector<Box> slots) : slots(std::move(slots)) {}
  EventParams(const EventParams& other);
  EventParams(EventParams&& other) noexcept = default;
  EventParams& operator=(const EventParams& other);
  EventParams& operator=(EventParams&& other) noexcept;
  ~EventParams();

  template <class... Args>
  static EventParams Of(const Args&... arguments) {
    EventParams params;
    params.slots = SpareSlots(sizeof...(Args));
    (params.slots.emplace_back(arguments), ...);
    return params;
  }

  int size() const { return static_cast<int>(slots.size()); }
  bool empty() const { return slots.empty(); }
  /// Whether the slot exists and holds something.
  bool Has(int index) const { return index >= 0 && index < size() && !slots[index].IsEmpty(); }
  /// Throws when there is no such slot.
  const Box& operator[](int index) const;

  /// Throws when the slot is missing or holds another type. An empty slot gives an empty `Ref` or `shared_ptr`.
  template <class T>
  T Get(int index) const {
    return (*this)[index].As<T>();
  }
  /// None when the slot is missing, empty or holds another type.
  template <class T>
  std::optional<T> TryGet(int index) const {
    return Has(index) ? slots[index].TryAs<T>() : std::nullopt;
  }
  /// The slot's object if it is a `T`; otherwise empty.
  template <class T>
  Ref<T> Find(int index) const {
    return TryGet<Ref<T>>(index).value_or(nullptr);
  }
  /// For slots that raisers fill with either an `int` or a `float`.
  float GetNumber(int index) const;

  /// Changes what the later listeners of this raise see.
  void Set(int index, Box value) const;

 private:
  /// An empty list with room for `count`, from the lists of raises that have ended: the bus is raised many times a
  /// step, and this way only the first raises of a run take memory for their slots.
  static std::vector<Box> SpareSlots(size_t count);
  static void Recycle(std::vector<Box>& slots);

  mutable std::vector<Box> slots;
};

}  // namespace qz
