/*
 * Collects a graphic's quads in drawing order, with runs that say how many consecutive quads share
 * a paint. The run counts must add up to the number of quads, since readers walk both lists in
 * step.
 */
#include "engine/ui/drawing/ui_mesh.h"

namespace engine {

UiQuad MakeQuad(const Rect& rect, const Rect& uv, const UiVertex& style) {
  const auto corner = [&](float x, float y) {
    UiVertex vertex = style;
    vertex.position = rect.Min() + rect.Size() * Vec2(x, y);
    vertex.uv = uv.Min() + uv.Size() * Vec2(x, y);
    return vertex;
  };
  // Bottom left, top left, top right, bottom right.
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void UiMesh::Clear() {
  quads_.clear();
  runs_.clear();
}

void UiMesh::Add(const UiPaint& paint, const UiQuad& quad) {
  quads_.push_back(quad);
  CountInto(paint, 1);
}

void UiMesh::AddRect(const UiPaint& paint, const Rect& rect, const Rect& uv, const UiVertex& style) {
  if (rect.width > 0.f && rect.height > 0.f) Add(paint, MakeQuad(rect, uv, style));
}

void UiMesh::AddClipped(const UiMesh& other, std::span<const HalfPlane> planes) {
  std::span<const UiQuad> rest = other.quads_;
  for (const Run& run : other.runs_) {
    const size_t before = quads_.size();
    // Clipping may change the number of quads, so the growth is counted. `other` must be another
    // mesh, as appending can move the storage being read.
    for (const UiQuad& quad : rest.first(run.count)) ClipQuad(quad, planes, quads_);
    CountInto(run.paint, quads_.size() - before);
    rest = rest.subspan(run.count);
  }
}

void UiMesh::CountInto(const UiPaint& paint, size_t added) {
  if (added == 0) return;
  // Only the last run can grow; joining an older one would break the back-to-front order.
  if (runs_.empty() || runs_.back().paint != paint) runs_.push_back({paint});
  runs_.back().count += added;
}

}  // namespace engine
