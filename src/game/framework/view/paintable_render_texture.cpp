/*
 * Gets its render texture either directly in `Create` or, when enabled, from the `size` field, and
 * then clears it and draws a material into it on request.
 */
#include "game/framework/view/paintable_render_texture.h"

namespace qz {

ENGINE_DESCRIBE(PaintableRenderTexture) {
  FIELD(size);
  FIELD(m_AutoClearBeforeUpdate);
  FIELD(m_UpdateMode);
  FIELD(m_ClearColor);
  FIELD(m_Material);
}

Ref<PaintableRenderTexture> PaintableRenderTexture::Create(int width, int height) {
  const Ref<PaintableRenderTexture> paintable = CreateAsset<PaintableRenderTexture>();
  paintable->size = {static_cast<float>(width), static_cast<float>(height)};
  paintable->texture_ = RenderTexture::Create(width, height);
  return paintable;
}

void PaintableRenderTexture::OnEnable() {
  // An asset without a path is left alone, as `Create` gives it a texture itself. A texture that
  // already exists is kept with its picture.
  if (!texture_ && !path().empty())
    texture_ = RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
}

void PaintableRenderTexture::Update() {
  if (!m_Material || !texture_) return;
  if (m_AutoClearBeforeUpdate) Clear();
  texture_->Blit(m_Material->texture, m_Material);
}

void PaintableRenderTexture::Clear() {
  if (texture_) texture_->Clear(m_ClearColor);
}

}  // namespace qz
