#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/ref.h"
#include "engine/core/reflection/enum.h"

namespace engine {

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
      const auto* held = std::any_cast<EnumValue>(&value_);
      return held && held->Is<T>() ? std::optional(held->As<T>()) : std::nullopt;
    } else if constexpr (kIsRef<T>) {
      if (!HoldsObject()) return std::nullopt;
      const T cast = Cast<std::remove_pointer_t<decltype(T().get())>>(object());
      return cast || !object() ? std::optional(cast) : std::nullopt;
    } else {
      if constexpr (kIsSharedPtr<T>) {
        if (IsEmpty()) return T();
        if (const auto* held = std::any_cast<std::shared_ptr<Object>>(&value_)) {
          const T cast = std::dynamic_pointer_cast<typename T::element_type>(*held);
          return cast ? std::optional(cast) : std::nullopt;
        }
      }
      const T* held = std::any_cast<T>(&value_);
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

  std::any value_;
};

}  // namespace engine
