#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/core/objects/object.h"

namespace engine {

/// Thrown when an empty `Ref`, or one whose target was destroyed, is used.
class DeadReference : public std::runtime_error {
 public:
  DeadReference(const std::type_info& pointerType, bool wasSet);
};

/// A reference to an `Object`, as a class or as an interface, that never dangles: it tests false once the target is
/// destroyed, and using it then throws. `T` may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(HandleOf(target)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.get()), handle_(other.handle()) {}

  explicit operator bool() const { return handle_.IsAlive(); }
  /// Null once the target is gone. For use on the spot: never store it.
  T* get() const { return handle_.IsAlive() ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.IsAlive()) [[unlikely]]
      throw DeadReference(typeid(T*), handle_.slot != 0);
    return *target_;
  }
  Handle handle() const { return handle_; }

  /// The target as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    if constexpr (std::derived_from<T, Object>) {
      return Cast<U>(get());
    } else {
      return dynamic_cast<U*>(get());
    }
  }

  /// By identity, which outlasts the target, so that entries can still be found and removed. Only the comparison
  /// with `nullptr` asks whether the target lives.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle_ == other.handle();
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !handle_.IsAlive(); }

 private:
  static Handle HandleOf(const T* target) {
    if (!target) return {};
    if constexpr (std::derived_from<T, Object>) {
      return target->handle();
    } else {
      return dynamic_cast<const Object&>(*target).handle();
    }
  }

  T* target_ = nullptr;
  Handle handle_;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.handle().slot; }
};
