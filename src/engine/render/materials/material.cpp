/*
 * Lets a material be read and written by property name as well as by field. Setters offer the
 * value to `Surface::Apply` first, and keep it in `properties_` only if no field takes it. Getters
 * go through `Find`, which looks in the same order.
 */
#include "engine/render/materials/material.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/texture/texture.h"

namespace engine {

ENGINE_DESCRIBE(Material) {
  FOLDER("materials");
  FIELD(color);
  FIELD(emission);
  FIELD(glow);
  FIELD(gloss);
  FIELD(metal);
  FIELD(unlit);
  FIELD(twoSided);
  FIELD(onTop);
  FIELD(blend);
  FIELD(rim);
  FIELD(queue);
  FIELD(texture);
  FIELD(pattern);
  FIELD(patternColor);
  FIELD(patternGlow);
  FIELD(patternSize);
  FIELD(tiling);
  FIELD(offset);
  FIELD(scroll);
  FIELD(dissolve);
  FIELD(dissolveDownward);
  FIELD_AS(properties_, "properties");
}

// Packs a field into the layout that `Surface::Apply` unpacks, so the two must change together. A
// field's name always gives an entry, even for an unset texture, and wins over an entry of that
// name in `properties_`.
std::optional<PropertyBlock::Entry> Material::Find(PropertyId id) const {
  using Entry = PropertyBlock::Entry;
  switch (id.hash) {
    case kColorProperty.hash:
      return Entry{id, color.ToVec4()};
    case kEmissionProperty.hash:
      return Entry{id, emission.ToVec4()};
    case kTextureProperty.hash:
      return Entry{id, {}, texture};
    case kTilingOffsetProperty.hash:
      return Entry{id, Vec4(tiling, offset)};
    case kDissolveProperty.hash:
      return Entry{id, Vec4(dissolve, 0.f, 0.f, 0.f)};
    case kReverseProperty.hash:
      // Gives (1, 0) or (0, 1), so that the test for x greater than y in `Apply` gets the same
      // flag back.
      return Entry{id, Vec4(dissolveDownward, !dissolveDownward, 0.f, 0.f)};
  }
  const Entry* entry = properties_.Find(id);
  return entry ? std::optional(*entry) : std::nullopt;
}

Vec4 Material::GetVector(PropertyId id) const { return Find(id).value_or(PropertyBlock::Entry()).value; }

Ref<Texture> Material::GetTexture(PropertyId id) const { return Find(id).value_or(PropertyBlock::Entry()).texture; }

void Material::SetVector(PropertyId id, Vec4 value) {
  if (!Apply(PropertyBlock::Entry{id, value})) properties_.SetVector(id, value);
}

void Material::SetTexture(PropertyId id, Ref<Texture> value) {
  if (!Apply(PropertyBlock::Entry{id, {}, value})) properties_.SetTexture(id, value);
}

}  // namespace engine
