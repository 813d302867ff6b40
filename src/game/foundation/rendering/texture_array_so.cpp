/*
 * Builds a texture array from the listed textures on first request, keeps it, and publishes it
 * globally if asked.
 */
#include "game/foundation/rendering/texture_array_so.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/materials/property_block.h"
#include "engine/render/texture/texture_array.h"
#include "game/foundation/rendering/material_property_setter.h"

namespace qz {

ENGINE_DESCRIBE(TextureArraySO) {
  FIELD(globalSetting).Note("Publishes the array to every shader under propertyName.");
  FIELD(generateMipMaps);
  FIELD(anisoLevel);
  FIELD(filterMode);
  FIELD(textureWrapMode);
  FIELD(textureFormat);
  FIELD(shaderName);
  FIELD(propertyName);
  FIELD(textureArray).Note("Every texture must have the size of the largest.");
}

Ref<TextureArray> TextureArraySO::texture2DArray() {
  // Once built, the array is returned as it is, so later changes to the fields have no effect. A
  // failure for lack of textures is not remembered and is logged at each call.
  if (m_Texture2DArray) return m_Texture2DArray;
  if (textureArray.empty()) {
    LogError("TextureArray need at least 1 texture.");
    return nullptr;
  }
  // Until this has run, propertyID() answers 0.
  m_propertyID = MaterialProperty::IdOf(propertyName);
  m_Texture2DArray =
      TextureArray::Create(textureArray, {.wrap = textureWrapMode, .filter = filterMode, .mipmaps = generateMipMaps});
  if (globalSetting) GlobalTextures::Set(propertyName, m_Texture2DArray);
  return m_Texture2DArray;
}

}  // namespace qz
