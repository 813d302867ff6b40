#pragma once

#include <span>
#include <vector>

#include "engine/render/materials/property_block.h"
#include "game/foundation/prelude.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace qz {

/// The kind of value a shader property holds.
ENGINE_ENUM(ShaderPropertyKind, Color, Vector, Float, Range, Texture, Int);

/// One value for a shader property of an object.
struct MaterialProperty {
  ENGINE_RECORD(MaterialProperty);

  MaterialProperty() = default;
  explicit MaterialProperty(ShaderPropertyKind kind) : type(kind) {}
  MaterialProperty(ShaderPropertyKind kind, int32_t id, float number = 0.f, Vec4 vector = Vec4(0.f),
                   Color color = Color(0.f, 0.f, 0.f, 0.f), Ref<Texture> picture = nullptr)
      : type(kind), propertyID(id), floatValue(number), vectorValue(vector), colorValue(color), texture(picture) {}

  /// The identifier of a property name, as `propertyID` holds it.
  static int32_t IdOf(std::string_view name) { return static_cast<int32_t>(PropertyId(name).hash); }

  ShaderPropertyKind type = ShaderPropertyKind::Color;
  std::string propertyName;
  int32_t propertyIndex = -1;  ///< Kept for authors; not read.
  int32_t propertyID = -1;
  float floatValue = 0.f;
  Vec4 vectorValue{0.f};
  Color colorValue{0.f, 0.f, 0.f, 0.f};
  Ref<Texture> texture;
};

/// Gives its object's renderer values of its own for shader properties, without copying the shared material.
class MaterialPropertySetter : public Component {
 public:
  /// Applies it now and keeps it, in place of a kept entry with the same identifier.
  void UpdateProperty(const MaterialProperty& property);
  void UpdateProperties(std::span<const MaterialProperty> properties);

  const std::vector<MaterialProperty>& properties() const { return m_MaterialProperties; }

 private:
  ENGINE_TYPE(MaterialPropertySetter, Component);
  void OnCreate() override;
  Ref<Renderer> meshRenderer();
  void Write(const MaterialProperty& property);

  std::vector<MaterialProperty> m_MaterialProperties;
  Ref<Renderer> m_MeshRenderer;
  PropertyBlock materialPropertyBlock;
};

}  // namespace qz
