#pragma once

#include <vector>

#include "engine/render/texture/texture.h"
#include "game/foundation/prelude.h"

namespace engine {
class TextureArray;
}

namespace qz {

/// The pixel layout of a texture array's slices.
ENGINE_ENUM(TextureArrayFormat, RGBA32);

/// Textures of one size as one array, built on first use and, if asked, readable by every shader under a name.
class TextureArraySO : public Asset {
 public:
  /// Built on first read; none, with an error, when there are no textures.
  Ref<TextureArray> texture2DArray();
  int32_t propertyID() const { return m_propertyID; }
  operator Ref<TextureArray>() { return texture2DArray(); }

  bool globalSetting = true;
  bool generateMipMaps = true;
  int32_t anisoLevel = 1;  ///< Kept for authors: the renderer filters without anisotropy.
  TextureFilter filterMode = TextureFilter::Bilinear;
  TextureWrap textureWrapMode = TextureWrap::Clamp;
  TextureArrayFormat textureFormat = TextureArrayFormat::RGBA32;
  std::string shaderName;  ///< Kept for authors; not read.
  std::string propertyName;
  std::vector<Ref<Texture>> textureArray;

 private:
  ENGINE_TYPE(TextureArraySO, Asset);

  int32_t m_propertyID = 0;
  Ref<TextureArray> m_Texture2DArray;
};

}  // namespace qz
