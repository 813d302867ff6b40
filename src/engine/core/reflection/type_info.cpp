/*
 * Keeps the registry of described types and uses their field tables to read, check, write, copy
 * and create instances whose C++ type the caller need not know. A type is declared after its base,
 * whose lineage and defaults it copies, and is then filled with its own fields and actions.
 * Inherited fields are reached by walking from type to base, with BaseOf adjusting the instance
 * pointer at each step.
 */
#include "engine/core/reflection/type_info.h"

#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/reflection/codec.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// Filled before main() and constant afterwards.
struct Registry {
  // A deque, because growing it at the end leaves earlier elements in place: bases, lineages and
  // the keys of byName all point into them.
  std::deque<TypeInfo> types;
  std::map<std::string_view, const TypeInfo*> byName;
};

Registry& TheRegistry() {
  // Never deleted, so it can still be used while other statics are destroyed at exit.
  static Registry& registry = *new Registry;
  return registry;
}

struct Census {
  std::unordered_map<const TypeInfo*, int> made;
};

}  // namespace

TypeInfo& TypeInfo::Declare(const char* name, const std::type_info& cppType, const TypeInfo* base) {
  TypeInfo& type = TheRegistry().types.emplace_back();
  type.name = name ? ReplaceAll(name, "::", ".") : NameOfType(cppType);
  if (base) {
    type.base = base;
    // IsA relies on this copy: if the base's lineage has two entries, this type becomes the third,
    // and the base is found at index 1.
    type.lineage_ = base->lineage_;
    type.order = base->order;
    type.shortField = base->shortField;
    type.folder = base->folder;
  }
  type.lineage_.push_back(&type);
  if (name && !TheRegistry().byName.emplace(type.name, &type).second) {
    fmt::print(stderr, "Two types are described as '{}'\n", name);
    std::abort();
  }
  return type;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Named(const DataNode& name, const TypeInfo& base) {
  const TypeInfo* type = Find(name.AsText());
  if (type && type->IsA(base)) return *type;
  std::vector<std::string> valid;
  for (const TypeInfo* candidate : All()) {
    if (candidate->IsA(base)) valid.push_back(candidate->name);
  }
  name.Fail(fmt::format("'{}' is no {} type{}", name.AsText(), base.name, SuggestNearest(name.AsText(), valid)));
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : TheRegistry().byName) all.push_back(type);
  return all;
}

std::pair<const FieldInfo*, void*> TypeInfo::FindField(std::string_view fieldName, void* instance) const {
  // Own fields are searched first, so one here hides a base's field of the same name.
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return {&field, field.locate(instance)};
  }
  if (base) return base->FindField(fieldName, BaseOf(instance));
  return {};
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  for (const ActionInfo& action : actions) {
    if (action.name == actionName) return &action;
  }
  return base ? base->FindAction(actionName) : nullptr;
}

void TypeInfo::ForEachField(void* instance, const std::function<void(const FieldInfo&, void*)>& visit) const {
  if (base) base->ForEachField(BaseOf(instance), visit);
  for (const FieldInfo& field : fields) visit(field, field.locate(instance));
}

void TypeInfo::Read(void* instance, const DataNode& node, ReadContext& context) const {
  if (!shortField.empty() && !node.IsMap() && !node.IsNull()) {
    // The field may belong to a base. shortField must name a described field, as the result is
    // used unchecked.
    const auto [field, address] = FindField(shortField, instance);
    return field->ops->read(address, node, context);
  }
  for (const auto& [key, value] : node.Members()) {
    if (const auto [field, address] = FindField(key.AsText(), instance); field) {
      field->ops->read(address, value, context);
    } else if (!context.SkipsUnknownFields()) {
      std::vector<std::string> valid;
      ForEachField(instance, [&](const FieldInfo& each, void*) { valid.emplace_back(each.name); });
      key.Fail(fmt::format("{} has no field '{}'{}", name, key.AsText(), SuggestNearest(key.AsText(), valid)));
    }
  }
}

void TypeInfo::CheckRequired(void* instance, const DataNode& place) const {
  ForEachField(instance, [&](const FieldInfo& field, void* address) {
    // Judged by the value, not by whether the key was given: a default that is not empty passes,
    // and so does any number, since only references, shared pointers, enum values and types with
    // empty() can count as empty.
    if (field.required && field.ops->isEmpty(address)) place.Fail(fmt::format("{} needs '{}'", name, field.name));
  });
}

DataNode TypeInfo::Write(const void* instance) const {
  DataNode node = DataNode::Map();
  ForEachField(const_cast<void*>(instance),
               [&](const FieldInfo& field, void* address) { node.Set(field.name, field.ops->write(address)); });
  return node;
}

void TypeInfo::Copy(void* to, const void* from, CopyContext& context) const {
  void* source = const_cast<void*>(from);
  // Both pointers move to the base together, since a record's base may lie at another address.
  if (base) base->Copy(BaseOf(to), BaseOf(source), context);
  for (const FieldInfo& field : fields) field.ops->copy(field.locate(to), field.locate(source), context);
}

std::unique_ptr<Object> TypeInfo::Create() const {
  if (!construct) throw std::runtime_error(fmt::format("{} is abstract, or has no default constructor", name));
  // Counted under the exact type. InstancesMade adds derived types, so 2 of a base and 3 of its
  // child give 5 for the base.
  ++PerRun<Census>().made[this];
  return std::unique_ptr<Object>(construct());
}

int TypeInfo::InstancesMade() const {
  int count = 0;
  for (const auto& [type, number] : PerRun<Census>().made)
    if (type->IsA(*this)) count += number;
  return count;
}

}  // namespace engine
