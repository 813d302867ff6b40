/*
 * Turns the name of a keyed property into something that can be read and written on live objects.
 * Parse settles the kind, the value format and, for components, the reflection data once; HolderOn
 * then finds the object to act on, and Get and Set go by the kind. Pack and Unpack convert at the
 * edges, so that sampling and fading need to know only Vec4. Get and Set cast their holder
 * unchecked: it must be a non-empty result of HolderOn for the same property.
 */
#include "engine/animation/animated_property.h"

#include <cctype>

#include "engine/core/reflection/box.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Truth values and integers come through here too, converted to float; Unpack reads them back from
// x.
Vec4 Pack(float value) { return Vec4(value); }
Vec4 Pack(Vec2 value) { return {value, 0.f, 0.f}; }
Vec4 Pack(Vec3 value) { return {value, 0.f}; }
Vec4 Pack(Color value) { return value.ToVec4(); }

void Unpack(Vec4 packed, bool& value) { value = packed.x >= 0.5f; }
// Values between keys are fractions, so an integer takes the nearest whole number: 2.7 becomes 3.
void Unpack(Vec4 packed, int& value) { value = RoundToInt(packed.x); }
void Unpack(Vec4 packed, float& value) { value = packed.x; }
void Unpack(Vec4 packed, Vec2& value) { value = Vec2(packed); }
void Unpack(Vec4 packed, Vec3& value) { value = Vec3(packed); }
void Unpack(Vec4 packed, Color& value) { value = Color::FromVec4(packed); }

}  // namespace

// Stands above its callers because its auto return type must be deduced before use. A visitor is
// compiled for all six types and has to return the same type for each.
auto AnimatedProperty::WithValueType(auto visit) const {
  switch (format_) {
    case Format::Bool:
      return visit(false);
    case Format::Int:
      return visit(0);
    case Format::Float:
      return visit(0.f);
    case Format::Vec2:
      return visit(Vec2());
    case Format::Vec3:
      return visit(Vec3());
    case Format::Color:
      break;
  }
  return visit(Color());
}

AnimatedProperty AnimatedProperty::Parse(const DataNode& node) {
  AnimatedProperty property;
  const std::string& name = property.name_ = node.AsText();
  if (const size_t dot = name.find('.'); dot != std::string::npos) {
    // The part before the first dot names the component type, the rest its field. The node made
    // for it takes this node's place, so that an error can point into the source text.
    property.type_ = &TypeInfo::Named(DataNode::Text(name.substr(0, dot)).PlacedAt(node), TypeOf<Component>());
    property.FindField(node, std::string_view(name).substr(dot + 1));
  } else if (name == "position") {
    // Position, rotation and scale keep the default format, Vec3.
    property.kind_ = Kind::Position;
  } else if (name == "rotation") {
    property.kind_ = Kind::Rotation;
  } else if (name == "scale") {
    property.kind_ = Kind::Scale;
  } else if (name == "active") {
    property.kind_ = Kind::Active;
    property.format_ = Format::Bool;
  } else {
    node.Fail("'" + name + "' cannot be keyed" + SuggestNearest(name, {"position", "rotation", "scale", "active"}));
  }
  return property;
}

// Needs type_ to be set. The name enabled is taken before the fields are searched, so it stands
// for the component's own switch.
void AnimatedProperty::FindField(const DataNode& node, std::string_view fieldName) {
  if (fieldName == "enabled") {
    kind_ = Kind::Enabled;
    format_ = Format::Bool;
    return;
  }
  std::vector<std::string> known;
  // Goes from the type to its bases and stops at the first type that has the field, so a derived
  // type's field hides one of the same name further up. The names passed on the way serve the
  // suggestion.
  for (const TypeInfo* type = type_; type && !field_; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      if (field.name == fieldName) field_ = &field;
      known.emplace_back(field.name);
    }
  }
  if (!field_)
    node.Fail(fmt::format("{} has no field '{}'{}", type_->name, fieldName, SuggestNearest(fieldName, known)));

  kind_ = Kind::Field;
  // A field named speed looks for SetSpeed; index 3 is the first letter after Set.
  std::string setterName = "Set" + std::string(fieldName);
  setterName[3] = static_cast<char>(std::toupper(setterName[3]));
  setter_ = type_->FindAction(setterName);
  // Tries the formats in turn and leaves format_ at the one whose C++ type is exactly the field's.
  // Any other type, such as double, falls through to the failure.
  for (const Format format : {Format::Bool, Format::Int, Format::Float, Format::Vec2, Format::Vec3, Format::Color}) {
    format_ = format;
    if (WithValueType([this](auto value) { return field_->ops->type == typeid(value); })) return;
  }
  node.Fail("only numbers, truth values, vectors and colours can be keyed");
}

Vec4 AnimatedProperty::ReadKey(const DataNode& node, ReadContext& context) const {
  // The visitor's argument is used only for its type.
  return WithValueType([&]<class T>(T) { return Pack(ReadValue<T>(node, context)); });
}

Ref<Object> AnimatedProperty::HolderOn(SceneObject& object) const {
  // Without a type the property belongs to the scene object itself.
  return type_ ? FindComponentOfType(object, *type_) : Ref<Object>(&object);
}

Vec4 AnimatedProperty::Get(Object& holder) const {
  switch (kind_) {
    case Kind::Position:
      return Pack(static_cast<SceneObject&>(holder).LocalPosition());
    case Kind::Rotation:
      return Pack(static_cast<SceneObject&>(holder).LocalEuler());
    case Kind::Scale:
      return Pack(static_cast<SceneObject&>(holder).LocalScale());
    case Kind::Active:
      return Pack(static_cast<SceneObject&>(holder).IsActiveSelf());
    case Kind::Enabled:
      return Pack(static_cast<Component&>(holder).IsEnabled());
    case Kind::Field:
      break;
  }
  // Formats were matched to the field's exact type in FindField, which is what makes this cast
  // valid.
  return WithValueType([&]<class T>(T) { return Pack(*static_cast<T*>(field_->locate(&holder))); });
}

void AnimatedProperty::Set(Object& holder, Vec4 value) const {
  switch (kind_) {
    case Kind::Position:
      return static_cast<SceneObject&>(holder).SetLocalPosition(Vec3(value));
    case Kind::Rotation:
      return static_cast<SceneObject&>(holder).SetLocalEuler(Vec3(value));
    case Kind::Scale:
      return static_cast<SceneObject&>(holder).SetLocalScale(Vec3(value));
    case Kind::Active:
      return static_cast<SceneObject&>(holder).SetActive(value.x >= 0.5f);
    case Kind::Enabled:
      return static_cast<Component&>(holder).SetEnabled(value.x >= 0.5f);
    case Kind::Field:
      break;
  }
  WithValueType([&]<class T>(T unpacked) {
    Unpack(value, unpacked);
    // The setter comes first, so that whatever it does beyond storing the value also happens when
    // a clip drives the field.
    if (setter_) return setter_->call(holder, Box(unpacked));
    *static_cast<T*>(field_->locate(&holder)) = unpacked;
  });
}

Vec4 AnimatedProperty::Fade(Vec4 from, Vec4 to, float t) const {
  // A switch has no halfway value, so it takes the target's at once, even at t = 0.
  if (t >= 1.f || IsSwitch()) return to;
  // Going through quaternions, a yaw from 350 to 10 degrees passes 0 at the middle; blending the
  // angles would pass 180.
  if (kind_ == Kind::Rotation) return Pack(ToEuler(Slerp(FromEuler(Vec3(from)), FromEuler(Vec3(to)), t)));
  return Lerp(from, to, t);
}

// Accepts derived types as well, and passes over components that are no longer alive.
Ref<Object> FindComponentOfType(SceneObject& object, const TypeInfo& type) {
  for (const auto& component : object.components()) {
    if (component->IsAlive() && component->IsA(type)) return component.get();
  }
  return nullptr;
}

}  // namespace engine
