#pragma once

#include <memory>

#include "engine/render/texture/texture.h"

namespace engine {

class Material;
namespace gl {
class Target;
}

/// A texture that cameras and blits draw into, always with depth and smoothed edges. Give it back with
/// `DestroyAsset`. In content: `{is: RenderTexture, size: [512, 512]}`.
class RenderTexture : public Texture {
 public:
  RenderTexture();
  ~RenderTexture() override;
  /// Each side is held within [1, 4096]. Data such as depth must not be `smooth`.
  static Ref<RenderTexture> Create(int width, int height, bool smooth = true);

  // Without GL these two do nothing.
  void Clear(Color color);
  /// Draws `source` over all of it, through the colour, tiling and blending of `material` if there is one.
  void Blit(Ref<Texture> source, Ref<Material> material = nullptr);

  void Bind(int unit = 0) override;
  /// Only while drawing.
  gl::Target& target();

 private:
  ENGINE_TYPE(RenderTexture, Texture);
  void AfterRead() override;

  Vec2 authoredSize_{256.f};
  bool smooth_ = true;
  std::unique_ptr<gl::Target> target_;
};

}  // namespace engine
