/*
 * Supplies a path's points in local or world space, and rebuilds whatever is derived from them.
 * PathProduct decides when Rebuild runs, while the derived class decides what it makes; the line
 * renderer here copies the local points.
 */
#include "game/framework/paths/poly_path.h"

#include "engine/effects/lines/line_renderer.h"

namespace qz {

ENGINE_DESCRIBE(PolyPath::Point) {
  FIELD(position);
  FIELD(rotation);
  SHORT_FORM(position);
}

ENGINE_DESCRIBE(PolyPath) { FIELD(points); }

std::vector<Vec3> PolyPath::GetLocalPositions() const {
  std::vector<Vec3> positions;
  for (const Point& point : points) positions.push_back(point.position);
  return positions;
}

std::vector<Vec3> PolyPath::GetWorldPosition() const {
  std::vector<Vec3> positions = GetLocalPositions();
  for (Vec3& position : positions) position = object()->PointToWorld(position);
  return positions;
}

ENGINE_DESCRIBE(PathProduct) {
  FIELD(autoUpdate);
  ACTION(Rebuild);
}

void PathProduct::OnFrame() {
  if (autoUpdate) Rebuild();
}

ENGINE_DESCRIBE(PolyPathLineRenderer) {}

void PolyPathLineRenderer::Rebuild() {
  const auto line = Get<LineRenderer>();
  // The copied points are local, so the line has to read them in its object's space.
  line->worldSpace = false;
  line->points = Get<PolyPath>()->GetLocalPositions();
}

}  // namespace qz
