/*
 * Draws one textured rectangle. Each setter stores its value and marks the mesh dirty, and
 * `BuildMesh` reads both with the rectangle and colour, adding nothing while the texture is null.
 */
#include "engine/ui/graphics/texture_image.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/texture/texture.h"

namespace engine {

ENGINE_DESCRIBE(TextureImage) {
  SHORT_FORM(texture);
  FIELD_AS(texture_, "texture");
  FIELD_AS(uv_, "uv");
}

void TextureImage::SetTexture(Ref<Texture> texture) {
  texture_ = texture;
  MarkMeshDirty();
}

void TextureImage::SetUv(const Rect& uv) {
  uv_ = uv;
  MarkMeshDirty();
}

void TextureImage::BuildMesh(UiMesh& mesh) {
  if (texture_) mesh.AddRect({UiShade::Picture, texture_}, rect()->LocalRect(), uv_, {.color = color()});
}

}  // namespace engine
