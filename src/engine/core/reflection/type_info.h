#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/object.h"

namespace engine {

class Box;
class DataNode;
struct CopyContext;
class ReadContext;

/// How values of one C++ type are read, written and cloned; made from its `Codec`.
struct ValueOps {
  const std::type_info& type;
  void (*read)(void* value, const DataNode& node, ReadContext& context);
  DataNode (*write)(const void* value);
  void (*copy)(void* to, const void* from, CopyContext& context);
  bool (*isEmpty)(const void* value);
};

/// One authored or saved field. An `instance` is an `Object*` for objects and a pointer to the struct for records.
struct FieldInfo {
  std::string_view name;
  const ValueOps* ops;
  void* (*locate)(void* instance);
  bool required = false;
  std::string_view note;  ///< Advice for authors.

  FieldInfo& Note(std::string_view text) {
    note = text;
    return *this;
  }
};

/// A method that content may call, with no argument or one.
struct ActionInfo {
  std::string_view name;
  std::function<void(Object& target, const Box& argument)> call;
  Box (*readArgument)(const DataNode& node, ReadContext& context) = nullptr;  ///< Null when it takes none.
};

/// What ENGINE_DESCRIBE says of a class or record. Fields and actions are the type's own, without its base's.
class TypeInfo {
 public:
  /// A null `name` keeps the type out of reach of content.
  static TypeInfo& Declare(const char* name, const std::type_info& cppType, const TypeInfo* base);
  static const TypeInfo* Find(std::string_view name);
  /// The type that `name` names; fails at `name` unless it is a `base`.
  static const TypeInfo& Named(const DataNode& name, const TypeInfo& base);
  /// The named types, sorted by name.
  static std::vector<const TypeInfo*> All();

  bool IsA(const TypeInfo& other) const {
    return other.lineage_.size() <= lineage_.size() && lineage_[other.lineage_.size() - 1] == &other;
  }
  /// The field of this type or a base, and where it lies in `instance`; nulls when there is none.
  std::pair<const FieldInfo*, void*> FindField(std::string_view fieldName, void* instance) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
  /// Calls `visit(field, address)` for each field, the base's first.
  void ForEachField(void* instance, const std::function<void(const FieldInfo&, void*)>& visit) const;

  /// Overwrites the fields that `node` gives and leaves the others.
  void Read(void* instance, const DataNode& node, ReadContext& context) const;
  void CheckRequired(void* instance, const DataNode& place) const;
  DataNode Write(const void* instance) const;
  void Copy(void* to, const void* from, CopyContext& context) const;

  /// A new object of this type; throws when it is abstract.
  std::unique_ptr<Object> Create() const;
  /// How many of this type or of one derived from it `Create` made in this run.
  int InstancesMade() const;

  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  Object* (*construct)() = nullptr;
  void* (*toBase)(void* instance) = nullptr;  ///< Null for objects, whose instance pointer is the same throughout.

  // These are inherited, except the last three.
  uint32_t callbacks = 0;       ///< One bit for each `Callback` that the component overrides.
  int order = 0;                ///< Lower runs first.
  std::string_view shortField;  ///< Takes the value when it is no map.
  std::string_view folder;      ///< Where under content/ the assets lie.
  std::string_view nodeKey;     ///< The key of a scene node that stands for this component.
  bool ownsFolder = false;      ///< Files in `folder` are of this type unless they say otherwise.
  std::vector<std::string_view> fileEndings;

 private:
  void* BaseOf(void* instance) const { return toBase ? toBase(instance) : instance; }

  std::vector<const TypeInfo*> lineage_;  ///< From the root of the hierarchy down to this type.
};

}  // namespace engine
