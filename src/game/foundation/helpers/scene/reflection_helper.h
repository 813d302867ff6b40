#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Reaches by name the fields and actions that a type or its bases describe. For tools: game code calls directly.
/// An unknown name throws `std::out_of_range`; a missing object or a field of another type `std::invalid_argument`.
struct ReflectionHelper {
  template <class T>
  static T GetFieldValue(Ref<Object> obj, std::string_view fieldName) {
    return *static_cast<T*>(Locate(obj, fieldName, typeid(T)));
  }
  template <class T>
  static void SetFieldValue(Ref<Object> obj, std::string_view fieldName, T value) {
    *static_cast<T*>(Locate(obj, fieldName, typeid(T))) = std::move(value);
  }
  static void InvokeMethod(Ref<Object> obj, std::string_view methodName, const Box& argument = {});

 private:
  static void* Locate(Ref<Object> obj, std::string_view fieldName, const std::type_info& valueType);
};

}  // namespace qz
