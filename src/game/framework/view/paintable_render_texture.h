#pragma once

#include "engine/render/materials/material.h"
#include "engine/render/texture/render_texture.h"
#include "game/foundation/prelude.h"

namespace qz {

ENGINE_ENUM(PaintableUpdateMode, OnDemand, Realtime);

/// A picture that a material is drawn into, on the owner's demand. Its owner reads `updateMode` to know how often.
class PaintableRenderTexture : public Asset {
 public:
  /// Each side is held within [1, 4096].
  static Ref<PaintableRenderTexture> Create(int width, int height);

  Ref<RenderTexture> texture() const { return texture_; }
  bool autoClearBeforeUpdate() const { return m_AutoClearBeforeUpdate; }
  void SetAutoClearBeforeUpdate(bool clear) { m_AutoClearBeforeUpdate = clear; }
  PaintableUpdateMode updateMode() const { return m_UpdateMode; }
  void SetUpdateMode(PaintableUpdateMode mode) { m_UpdateMode = mode; }
  Color clearColor() const { return m_ClearColor; }
  void SetClearColor(Color color) { m_ClearColor = color; }
  Ref<Material> material() const { return m_Material; }
  void SetMaterial(Ref<Material> material) { m_Material = material; }

  /// Draws the material's texture through the material over all of it, first clearing when asked. Nothing without a
  /// material.
  void Update();
  void Clear();
  void Initialize() { Clear(); }

 private:
  ENGINE_TYPE(PaintableRenderTexture, Asset);
  void OnEnable() override;

  Vec2 size{256.f};
  bool m_AutoClearBeforeUpdate = true;
  PaintableUpdateMode m_UpdateMode = PaintableUpdateMode::OnDemand;
  Color m_ClearColor{0.f, 0.f, 0.f, 0.f};
  Ref<Material> m_Material;
  Ref<RenderTexture> texture_;
};

}  // namespace qz
