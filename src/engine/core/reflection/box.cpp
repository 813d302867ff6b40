#include "engine/core/reflection/box.h"

#include <fmt/format.h>

namespace engine {

bool Box::HoldsObject() const {
  return IsEmpty() || std::any_cast<Ref<Object>>(&value_) || std::any_cast<std::shared_ptr<Object>>(&value_);
}

Object* Box::object() const {
  if (const auto* ref = std::any_cast<Ref<Object>>(&value_)) return ref->get();
  if (const auto* shared = std::any_cast<std::shared_ptr<Object>>(&value_)) return shared->get();
  return nullptr;
}

void Box::ThrowNotA(const std::type_info& wanted) const {
  const Object* held = object();
  const std::string found = IsEmpty() ? "nothing" : NameOfType(held ? typeid(*held) : value_.type());
  throw std::runtime_error(fmt::format("Expected {} but found {}", NameOfType(wanted), found));
}

}  // namespace engine
