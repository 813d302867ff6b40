#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/objects/ref.h"
#include "engine/core/reflection/enum.h"

namespace engine {

namespace detail {

/// One value of any copyable type, or nothing. Values up to `kInline` bytes live inside it, so that boxing the usual
/// event arguments (objects, numbers, contacts, callbacks) needs no memory of its own.
class HeldValue {
 public:
  static constexpr size_t kInline = 96;

  HeldValue() = default;
  HeldValue(const HeldValue& other) {
    if (other.ops_) other.ops_->copy(other, *this);
  }
  HeldValue(HeldValue&& other) noexcept {
    if (other.ops_) other.ops_->move(other, *this);
  }
  HeldValue& operator=(const HeldValue& other) {
    if (this != &other) *this = HeldValue(other);
    return *this;
  }
  HeldValue& operator=(HeldValue&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    if (other.ops_) other.ops_->move(other, *this);
    return *this;
  }
  ~HeldValue() { Reset(); }

  template <class T>
  HeldValue& operator=(T value)
    requires(!std::same_as<std::decay_t<T>, HeldValue>)
  {
    Reset();
    if constexpr (kFits<T>) {
      new (storage_) T(std::move(value));
    } else {
      heap_ = new T(std::move(value));
    }
    ops_ = &kOps<T>;
    return *this;
  }

  bool has_value() const { return ops_ != nullptr; }
  const std::type_info& type() const { return ops_ ? ops_->type() : typeid(void); }
  /// The value if it is a `T`; otherwise null.
  template <class T>
  const T* Get() const {
    if (!ops_ || (ops_ != &kOps<T> && ops_->type() != typeid(T))) return nullptr;
    return static_cast<const T*>(kFits<T> ? static_cast<const void*>(storage_) : heap_);
  }

 private:
  struct Ops {
    const std::type_info& (*type)();
    void (*copy)(const HeldValue& from, HeldValue& to);
    void (*move)(HeldValue& from, HeldValue& to) noexcept;  ///< Leaves `from` empty.
    void (*destroy)(HeldValue& held) noexcept;
  };
  /// By size alone: the maths types copy without a `noexcept`, though nothing they do can throw, and most values
  /// hold them. A value whose move did throw would end the program.
  template <class T>
  static constexpr bool kFits = sizeof(T) <= kInline && alignof(T) <= alignof(std::max_align_t);
  template <class T>
  static T& As(HeldValue& held) {
    return *static_cast<T*>(kFits<T> ? static_cast<void*>(held.storage_) : held.heap_);
  }
  template <class T>
  static const Ops kOps;

  void Reset() {
    if (ops_) ops_->destroy(*this);
    ops_ = nullptr;
  }

  union {
    alignas(std::max_align_t) std::byte storage_[kInline];
    void* heap_;
  };
  const Ops* ops_ = nullptr;
};

template <class T>
inline const HeldValue::Ops HeldValue::kOps{
    []() -> const std::type_info& { return typeid(T); },
    [](const HeldValue& from, HeldValue& to) { to = *from.Get<T>(); },
    [](HeldValue& from, HeldValue& to) noexcept {
      if constexpr (kFits<T>) {
        new (to.storage_) T(std::move(As<T>(from)));
        As<T>(from).~T();
      } else {
        to.heap_ = std::exchange(from.heap_, nullptr);
      }
      to.ops_ = std::exchange(from.ops_, nullptr);
    },
    [](HeldValue& held) noexcept {
      if constexpr (kFits<T>) {
        As<T>(held).~T();
      } else {
        delete &As<T>(held);
      }
    },
};

}  // namespace detail

/// A value of any type, or nothing. Reading it as another type throws; it never reinterprets or converts numbers.
/// Objects (`Ref`, pointer or `shared_ptr`) can be read as any class or interface they have.
class Box {
 public:
  Box() = default;
  Box(std::nullptr_t) {}
  template <class T>
    requires(!std::same_as<std::decay_t<T>, Box>)
  Box(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
      value_ = std::string(value);
    } else if constexpr (DescribedEnum<T>) {
      value_ = EnumValue(value);
    } else if constexpr (kIsRef<T>) {
      if (value) value_ = value.template As<Object>();
    } else if constexpr (std::is_pointer_v<T>) {
      if (value) value_ = Ref<Object>(dynamic_cast<Object*>(value));
    } else if constexpr (kIsSharedPtr<T>) {
      if (!value) return;
      if constexpr (std::is_polymorphic_v<typename T::element_type>) {
        if (auto object = std::dynamic_pointer_cast<Object>(value)) value_ = std::move(object);
      }
      if (IsEmpty()) value_ = value;
    } else {
      value_ = value;
    }
  }

  bool IsEmpty() const { return !value_.has_value(); }

  /// The value, or none when it is no `T`. An empty box gives an empty `Ref` or `shared_ptr`.
  template <class T>
  std::optional<T> TryAs() const {
    if constexpr (std::same_as<T, Box>) {
      return *this;
    } else if constexpr (DescribedEnum<T>) {
      const auto* held = value_.Get<EnumValue>();
      return held && held->Is<T>() ? std::optional(held->As<T>()) : std::nullopt;
    } else if constexpr (kIsRef<T>) {
      if (!HoldsObject()) return std::nullopt;
      const T cast = Cast<std::remove_pointer_t<decltype(T().get())>>(object());
      return cast || !object() ? std::optional(cast) : std::nullopt;
    } else {
      if constexpr (kIsSharedPtr<T>) {
        if (IsEmpty()) return T();
        if (const auto* held = value_.Get<std::shared_ptr<Object>>()) {
          const T cast = std::dynamic_pointer_cast<typename T::element_type>(*held);
          return cast ? std::optional(cast) : std::nullopt;
        }
      }
      const T* held = value_.Get<T>();
      return held ? std::optional<T>(*held) : std::nullopt;
    }
  }

  template <class T>
  T As() const {
    std::optional<T> value = TryAs<T>();
    if (!value) ThrowNotA(typeid(T));
    return *std::move(value);
  }

  template <class T>
  bool Is() const {
    return !IsEmpty() && TryAs<T>().has_value();
  }

 private:
  bool HoldsObject() const;
  Object* object() const;
  [[noreturn]] void ThrowNotA(const std::type_info& wanted) const;

  detail::HeldValue value_;
};

}  // namespace engine
