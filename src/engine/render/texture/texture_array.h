#pragma once

#include "engine/render/texture/texture.h"

namespace engine {

/// Textures of one size as the slices of a `sampler2DArray`. They are copied when it is first bound.
class TextureArray : public Texture {
 public:
  /// Throws when there are no slices or their sizes differ.
  static Ref<TextureArray> Create(std::vector<Ref<Texture>> slices, Sampling sampling = {});

  int SliceCount() const { return static_cast<int>(slices_.size()); }
  void Bind(int unit = 0) override;

 private:
  ENGINE_TYPE(TextureArray, Texture);

  std::vector<Ref<Texture>> slices_;
  gl::Handle array_;
};

}  // namespace engine
