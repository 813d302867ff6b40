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
  std::vector<uint8_t> bytes;
  if (isNew) {
    for (const Ref<Texture>& slice : slices_) {
      Bitmap pixels = slice->ReadPixels();
      pixels.Premultiply();
      bytes.insert(bytes.end(), pixels.bytes.begin(), pixels.bytes.end());
    }
    array_ = gl::Handle(gl::Handle::Kind::Texture);
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
  if (!isNew) return;
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size_.x, size_.y, SliceCount(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bytes.data());
  ApplySampling(GL_TEXTURE_2D_ARRAY);
}

}  // namespace engine
