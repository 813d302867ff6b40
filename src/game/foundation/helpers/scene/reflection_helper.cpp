/*
 * Finds described fields and actions by name on a live object, and turns each failed lookup into
 * an exception. The templates in the header read and write through the untyped address that
 * `Locate` returns, so its checks have to come before their casts.
 */
#include "game/foundation/helpers/scene/reflection_helper.h"

namespace qz {

namespace {

const TypeInfo& RequireType(Ref<Object> obj) {
  if (!obj) throw std::invalid_argument("obj is missing");
  return obj->Type();
}

}  // namespace

void* ReflectionHelper::Locate(Ref<Object> obj, std::string_view fieldName, const std::type_info& valueType) {
  const TypeInfo& type = RequireType(obj);
  const auto [field, address] = type.FindField(fieldName, obj.get());
  if (!field) throw std::out_of_range(fmt::format("Field {} was not found in Type {}", fieldName, type.name));
  // The types must match exactly, as nothing is converted: a float field asked for as int throws.
  if (field->ops->type != valueType) {
    throw std::invalid_argument(fmt::format("Field {} is no {}", fieldName, NameOfType(valueType)));
  }
  return address;
}

void ReflectionHelper::InvokeMethod(Ref<Object> obj, std::string_view methodName, const Box& argument) {
  const TypeInfo& type = RequireType(obj);
  const ActionInfo* action = type.FindAction(methodName);
  if (!action) throw std::out_of_range(fmt::format("Method {} was not found in Type {}", methodName, type.name));
  action->call(*obj, argument);
}

}  // namespace qz
