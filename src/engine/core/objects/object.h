#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace engine {

class TypeInfo;
template <class T>
class TypeBuilder;

/// The door through which the engine reaches what ENGINE_TYPE and ENGINE_RECORD declare, private or not.
struct TypeAccess {
  template <class T>
  static constexpr bool DescribesItself() {
    return requires { requires std::same_as<typename T::Self, T>; };
  }
  template <class T>
  static const TypeInfo& Type() {
    return T::StaticType();
  }
  template <class T>
  static TypeInfo& Make(const char* name);  // In describe.h.
};

template <class T>
concept Described = TypeAccess::DescribesItself<T>();

template <Described T>
const TypeInfo& TypeOf() {
  return TypeAccess::Type<T>();
}

/// A C++ type's name as written in source, with its namespace.
std::string NameOfType(const std::type_info& type);

namespace detail {

/// The current generation of every handle slot. Slot 0 is never alive.
extern constinit const uint32_t* slotGenerations;

}  // namespace detail

/// Names one object for as long as it lives, and nothing afterwards.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return detail::slotGenerations[slot] == generation; }
  bool operator==(const Handle&) const = default;
};

/// Anything that a `Ref` can point at, and that can own listeners, routines and tweens: scene objects, components,
/// assets, and plain classes that derive from it (held by value or by smart pointer as usual).
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  /// False once destroyed, while the memory waits for the end of the frame.
  bool IsAlive() const { return handle_.IsAlive(); }
  /// Unique in the run and rising with creation: the way to order objects.
  int InstanceId() const { return instanceId_; }

  const TypeInfo& Type() const { return DynamicType(); }
  bool IsA(const TypeInfo& type) const;

  /// Runs once the fields hold what content, a save file or a clone's original gave.
  virtual void AfterRead() {}
  /// Runs before the fields are saved or cloned.
  virtual void BeforeWrite() {}

  static int LiveCount();
  /// Calls `visit` with each live object: to find what piles up.
  static void EachLive(const std::function<void(const Object&)>& visit);

 protected:
  /// Makes every `Ref` to this object test false.
  void Retire();

 private:
  friend struct TypeAccess;
  using Self = Object;
  static const TypeInfo& StaticType();
  virtual const TypeInfo& DynamicType() const { return StaticType(); }

  Handle handle_;
  int instanceId_;
};

/// The object as a `T` (a class or an interface), or null.
template <class T>
T* Cast(Object* object) {
  if constexpr (Described<T>) {
    return object && object->IsA(TypeOf<T>()) ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

}  // namespace engine

#define ENGINE_DECLARE_SELF(T, ...)   \
  friend struct ::engine::TypeAccess; \
  using Self = T;                     \
  using Base = __VA_ARGS__

/// Declares a class derived from `Object` to the engine: `ENGINE_TYPE(DropGate, Component);`. Its source file gives
/// the fields with ENGINE_DESCRIBE (engine/core/reflection/describe.h).
#define ENGINE_TYPE(T, ...)                                                       \
  ENGINE_DECLARE_SELF(T, __VA_ARGS__);                                            \
  static const ::engine::TypeInfo& StaticType();                                  \
  const ::engine::TypeInfo& DynamicType() const override { return StaticType(); } \
  static void Describe(::engine::TypeBuilder<T>& builder)

/// Declares a plain struct whose fields content or save files hold: `ENGINE_RECORD(Wave);`, or with a base record
/// `ENGINE_RECORD(BossWave, Wave);`. It stays an aggregate and copyable.
#define ENGINE_RECORD(T, ...)                                                                      \
  ENGINE_DECLARE_SELF(T, ::std::tuple_element_t<0, ::std::tuple<__VA_OPT__(__VA_ARGS__, ) void>>); \
  static const ::engine::TypeInfo& StaticType();                                                   \
  static void Describe(::engine::TypeBuilder<T>& builder)
