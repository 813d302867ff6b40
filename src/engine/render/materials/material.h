#pragma once

#include "engine/content/asset.h"
#include "engine/render/materials/surface.h"

namespace engine {

/// A shared surface, from content/materials. Write its fields directly, or by name; copy it with `CloneAsset`.
/// Names that stand for no field (`properties: {_ColorWeight: 0}`) are kept for whoever draws with it.
class Material : public Asset, public Surface {
 public:
  bool Has(PropertyId id) const { return Find(id).has_value(); }
  // A property that it does not have reads as zero.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const { return Color::FromVec4(GetVector(id)); }
  Vec4 GetVector(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;

  void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.f, 0.f, 0.f)); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVec4()); }
  void SetVector(PropertyId id, Vec4 value);
  void SetTexture(PropertyId id, Ref<Texture> value);

 private:
  ENGINE_TYPE(Material, Asset);
  std::optional<PropertyBlock::Entry> Find(PropertyId id) const;

  PropertyBlock properties_;
};

}  // namespace engine
