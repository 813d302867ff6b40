#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Shows a texture, such as a camera's target, stretched over its rectangle. Without one it draws nothing.
class TextureImage final : public Graphic {
 public:
  Ref<Texture> texture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  /// The part of the texture that is shown.
  const Rect& uv() const { return uv_; }
  void SetUv(const Rect& uv);

 private:
  ENGINE_TYPE(TextureImage, Graphic);
  void BuildMesh(UiMesh& mesh) override;

  Ref<Texture> texture_;
  Rect uv_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
