#pragma once

#include <string>

#include "engine/core/reflection/codec.h"

namespace engine {

class SceneObject;

/// Something of a scene object that a clip can key: `position`, `rotation`, `scale` (all local), `active`,
/// `Type.enabled`, or `Type.field` for a number, truth value, vector or colour. A field is written through its
/// `SetField` action when the type has one. Values of every kind travel as four floats.
class AnimatedProperty {
 public:
  /// Fails at `node` when it names nothing that can be keyed.
  static AnimatedProperty Parse(const DataNode& node);

  Vec4 ReadKey(const DataNode& node, ReadContext& context) const;
  /// The object itself, or its component that has the property; empty when there is none.
  Ref<Object> HolderOn(SceneObject& object) const;
  Vec4 Get(Object& holder) const;
  void Set(Object& holder, Vec4 value) const;

  /// Switches jump at their keys; everything else glides.
  bool IsSwitch() const { return format_ == Format::Bool; }
  /// For fading between two clips: rotations take the short way, whatever angles the clips were keyed with.
  Vec4 Fade(Vec4 from, Vec4 to, float t) const;

  const std::string& name() const { return name_; }

 private:
  enum class Kind { Position, Rotation, Scale, Active, Enabled, Field };
  enum class Format { Bool, Int, Float, Vec2, Vec3, Color };

  void FindField(const DataNode& node, std::string_view fieldName);
  /// Calls `visit` with a default value of the property's C++ type.
  auto WithValueType(auto visit) const;

  std::string name_;
  Kind kind_ = Kind::Position;
  Format format_ = Format::Vec3;
  const TypeInfo* type_ = nullptr;
  const FieldInfo* field_ = nullptr;
  const ActionInfo* setter_ = nullptr;
};

template <>
struct Codec<AnimatedProperty> {
  static void Read(AnimatedProperty& property, const DataNode& node, ReadContext&) {
    property = AnimatedProperty::Parse(node);
  }
};

/// The object's first component of a type that is known only at run time.
Ref<Object> FindComponentOfType(SceneObject& object, const TypeInfo& type);

}  // namespace engine
