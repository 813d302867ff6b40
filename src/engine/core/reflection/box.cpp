/*
 * Recognises the two forms in which a box stores an object, Ref and shared_ptr to Object, and
 * words the error for a failed read.
 */
#include "engine/core/reflection/box.h"

#include <fmt/format.h>

namespace engine {

bool Box::HoldsObject() const {
  return IsEmpty() || value_.Get<Ref<Object>>() || value_.Get<std::shared_ptr<Object>>();
}

Object* Box::object() const {
  if (const auto* ref = value_.Get<Ref<Object>>()) return ref->get();
  if (const auto* shared = value_.Get<std::shared_ptr<Object>>()) return shared->get();
  return nullptr;
}

void Box::ThrowNotA(const std::type_info& wanted) const {
  const Object* held = object();
  // A Ref whose target is gone gives null, so the stored type is named instead.
  const std::string found = IsEmpty() ? "nothing" : NameOfType(held ? typeid(*held) : value_.type());
  throw std::runtime_error(fmt::format("Expected {} but found {}", NameOfType(wanted), found));
}

}  // namespace engine
