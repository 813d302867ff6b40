/*
 * Holds a graphic's colour, its fading tint and its cached mesh. Changes only mark the mesh dirty,
 * and MeshAt rebuilds it on demand; the tint is computed from the clock at each call and leaves
 * the mesh alone.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/ui_material.h"

namespace engine {

ENGINE_DESCRIBE(Graphic) {
  FIELD_AS(color_, "color");
  FIELD_AS(material_, "material");
  FIELD_AS(blocks_, "blocks");
  ACTION(SetColor);
  ACTION(SetAlpha);
}

void Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color) MarkMeshDirty();
}

Color Graphic::tint() const {
  return tintSeconds_ > 0.f ? Lerp(tintFrom_, tintTo_, (Time::RealNow() - tintStart_) / tintSeconds_) : tintTo_;
}

void Graphic::FadeTint(Color tint, float seconds) {
  // Read before the fields change, so a fade begun during another starts from the tint now
  // showing.
  tintFrom_ = this->tint();
  tintTo_ = tint;
  tintStart_ = Time::RealNow();
  tintSeconds_ = seconds;
}

const UiMesh& Graphic::MeshAt(float pixelsPerUnit) {
  pixelsPerUnit_ = pixelsPerUnit;
  // IsMeshStale must come first, so that it runs even when the mesh is dirty: Image records there
  // the paint that its BuildMesh uses. It also needs the scale stored above.
  if (IsMeshStale() || meshDirty_) {
    meshDirty_ = false;
    mesh_.Clear();
    BuildMesh(mesh_);
  }
  return mesh_;
}

std::optional<Rect> Graphic::HitArea() const { return blocks_ ? std::optional(rect()->LocalRect()) : std::nullopt; }

}  // namespace engine
