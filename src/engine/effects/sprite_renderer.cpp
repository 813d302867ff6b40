/*
 * Draws one sprite as a single quad, placed by its pivot and turned with either the object or the
 * camera.
 */
#include "engine/effects/sprite_renderer.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture/sprite.h"

namespace engine {

ENGINE_DESCRIBE(SpriteRenderer) {
  SHORT_FORM(sprite);
  FIELD(sprite);
  FIELD(color);
  FIELD(size);
  FIELD(facesCamera);
}

// value_or evaluates its argument even when size is set, so sprite must not be null here.
Vec2 SpriteRenderer::ScaledSize() const { return size.value_or(sprite->WorldSize()) * Vec2(object()->WorldScale()); }

Bounds SpriteRenderer::WorldBounds() const {
  // Twice the diagonal covers any pivot inside the picture and any turn: a 3 by 4 sprite gets 10
  // on each axis.
  return {object()->Position(), Vec3(sprite ? 2.f * Length(ScaledSize()) : 0.f)};
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite || color.a <= 0.f) return;
  const Vec2 extent = ScaledSize();
  const Vec3 right = (facesCamera ? list.view().right : object()->Right()) * extent.x;
  const Vec3 up = (facesCamera ? list.view().up : object()->Up()) * extent.y;
  const auto corner = [&](Vec2 uv) {
    const Vec2 fromPivot = uv - sprite->pivot();
    return DrawVertex{object()->Position() + right * fromPivot.x + up * fromPivot.y, uv, color};
  };
  const DrawVertex corners[] = {corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})};
  Surface surface = SurfaceOf();
  surface.texture = sprite->AsTexture();
  list.AddQuads(surface, corners);
}

}  // namespace engine
