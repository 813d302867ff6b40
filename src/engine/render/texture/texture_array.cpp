/*
 * Gathers textures of equal size into one GL array texture. `Create` only checks and keeps the
 * slices; the first `Bind` reads their pixels back, uploads them level by level and sets the
 * sampling. Later binds find `array_` filled and merely bind it, so what is written to a slice
 * afterwards does not reach the array.
 */
#include "engine/render/texture/texture_array.h"

#include <GLES3/gl3.h>

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(TextureArray) {}

Ref<TextureArray> TextureArray::Create(std::vector<Ref<Texture>> slices, Sampling sampling) {
  if (slices.empty()) throw std::invalid_argument("a texture array needs a slice");
  for (const Ref<Texture>& slice : slices) {
    if (slice->size() != slices[0]->size()) throw std::invalid_argument("the slices of a texture array differ in size");
  }
  const Ref<TextureArray> array = CreateAsset<TextureArray>();
  array->size_ = slices[0]->size();
  array->sampling_ = sampling;
  array->slices_ = std::move(slices);
  return array;
}

void TextureArray::Bind(int unit) {
  const bool isNew = !array_;
  std::vector<Bitmap> levels;
  if (isNew) {
    for (const Ref<Texture>& slice : slices_) {
      levels.push_back(slice->ReadPixels());
      levels.back().Premultiply();
    }
    // Made only once every slice has been read: if a read throws, `array_` stays empty and the
    // next bind tries again.
    array_ = gl::Handle(gl::Handle::Kind::Texture);
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
  if (!isNew) return;
  // Mipmaps are made here, as for a texture: those the driver makes leave the array counted as drawn into.
  for (int level = 0;; ++level) {
    std::vector<uint8_t> bytes;
    // GL expects the layers one after another, so a slice's index in `slices_` is its layer in the
    // shader.
    for (const Bitmap& slice : levels) bytes.insert(bytes.end(), slice.bytes.begin(), slice.bytes.end());
    glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, levels[0].width, levels[0].height, SliceCount(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bytes.data());
    // With mipmaps, slices of 8 x 8 give levels of 8, 4, 2 and 1.
    if (!sampling_.mipmaps || (levels[0].width == 1 && levels[0].height == 1)) break;
    for (Bitmap& slice : levels) slice = slice.Halved();
  }
  ApplySampling(GL_TEXTURE_2D_ARRAY, false);
}

}  // namespace engine
