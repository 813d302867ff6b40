/*
 * Carries named properties over into the fields of a surface, and tells which surfaces are simple
 * enough to be drawn together.
 */
#include "engine/render/materials/surface.h"

namespace engine {

bool Surface::IsPlain() const {
  // A queue of 2000 written out is not plain, though `Queue` gives the same for 0.
  return blend == Blend::Opaque && queue == 0 && !unlit && !twoSided && !onTop && !behind && !texture &&
         pattern == Pattern::None && dissolve <= 0.f;
}

bool Surface::Apply(const PropertyBlock::Entry& property) {
  const Vec4 value = property.value;
  // The hashes are case labels, so two field names that collided would not compile.
  switch (property.id.hash) {
    case kColorProperty.hash:
      color = Color::FromVec4(value);
      break;
    case kEmissionProperty.hash:
      emission = Color::FromVec4(value);
      break;
    case kTextureProperty.hash:
      texture = property.texture;
      break;
    case kDissolveProperty.hash:
      dissolve = value.x;
      break;
    case kReverseProperty.hash:
      dissolveDownward = value.x > value.y;
      break;
    case kTilingOffsetProperty.hash:
      tiling = {value.x, value.y};
      offset = {value.z, value.w};
      break;
    default:
      return false;
  }
  return true;
}

void Surface::Apply(const PropertyBlock& block) {
  // Properties that match no field are passed over here.
  for (const PropertyBlock::Entry& property : block.entries()) Apply(property);
}

}  // namespace engine
