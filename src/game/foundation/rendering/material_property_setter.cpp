/*
 * Collects shader values in a property block and assigns that block to the renderer of the same
 * object. Creation fills a fresh block from the whole authored list. Later updates begin with the
 * block the renderer holds at that time, change one value and put it back, then record the
 * property in the list.
 */
#include "game/foundation/rendering/material_property_setter.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture/texture.h"

namespace qz {

ENGINE_DESCRIBE(MaterialProperty) {
  FIELD(type);
  FIELD(propertyName);
  FIELD(propertyIndex).Note("Not read at run time.");
  FIELD(propertyID).Note("Set from propertyName when the setter is created.");
  FIELD(floatValue).Note("For Float and Range.");
  FIELD(vectorValue);
  FIELD(colorValue);
  FIELD(texture);
}

ENGINE_DESCRIBE(MaterialPropertySetter) { FIELD(m_MaterialProperties); }

// Looked up on first use and searched for again while none is found. The result may be empty, so
// callers test it.
Ref<Renderer> MaterialPropertySetter::meshRenderer() {
  if (!m_MeshRenderer) m_MeshRenderer = Get<Renderer>();
  return m_MeshRenderer;
}

void MaterialPropertySetter::Write(const MaterialProperty& property) {
  const PropertyId id = [&] {
    PropertyId each;
    // Restores the hash from its signed form without loss: 0xFFFFFFFF is held as -1 and comes back
    // as 0xFFFFFFFF.
    each.hash = static_cast<uint32_t>(property.propertyID);
    return each;
  }();
  switch (property.type) {
    case ShaderPropertyKind::Color:
      materialPropertyBlock.SetColor(id, property.colorValue);
      break;
    case ShaderPropertyKind::Vector:
      materialPropertyBlock.SetVector(id, property.vectorValue);
      break;
    case ShaderPropertyKind::Texture:
      materialPropertyBlock.SetTexture(id, property.texture);
      break;
    case ShaderPropertyKind::Float:
    case ShaderPropertyKind::Range:
      materialPropertyBlock.SetFloat(id, property.floatValue);
      break;
    case ShaderPropertyKind::Int:
      break;  // Integer properties are not set through a block.
  }
}

void MaterialPropertySetter::OnCreate() {
  materialPropertyBlock = {};
  for (MaterialProperty& property : m_MaterialProperties) {
    // Must come before Write, which goes by the identifier and ignores the name.
    property.propertyID = MaterialProperty::IdOf(property.propertyName);
    Write(property);
  }
  // Replaces the renderer's whole block, including values set there earlier.
  if (const auto renderer = meshRenderer()) renderer->properties = materialPropertyBlock;
}

// Works by propertyID alone. A caller that has only a name must fill the identifier with IdOf
// first.
void MaterialPropertySetter::UpdateProperty(const MaterialProperty& property) {
  const auto renderer = meshRenderer();
  // Keeps values that others have set on the renderer since the last write.
  if (renderer) materialPropertyBlock = renderer->properties;
  Write(property);
  if (renderer) renderer->properties = materialPropertyBlock;
  // An updated entry moves to the end: identifiers 7, 9 become 9, 7 after an update of 7.
  const auto same = std::ranges::find(m_MaterialProperties, property.propertyID, &MaterialProperty::propertyID);
  if (same != m_MaterialProperties.end()) m_MaterialProperties.erase(same);
  m_MaterialProperties.push_back(property);
}

void MaterialPropertySetter::UpdateProperties(std::span<const MaterialProperty> properties) {
  for (const MaterialProperty& property : properties) UpdateProperty(property);
}

}  // namespace qz
