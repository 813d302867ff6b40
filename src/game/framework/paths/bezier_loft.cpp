/*
 * Builds a mesh by placing copies of a flat outline along a curve and stitching each ring to the
 * one before. Outline prepares the cross-section, GenerateMesh turns it into vertices and
 * triangles, and Rebuild hands the result to a model that is created once and then refilled.
 */
#include "game/framework/paths/bezier_loft.h"

#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "game/framework/paths/bezier.h"

namespace qz {

ENGINE_DESCRIBE(BezierLoft) {
  FIELD(profile);
  FIELD(profilePath);
  FIELD(duplicationClose);
  FIELD(thickness);
  FIELD(close);
  FIELD(subCount);
}

std::vector<Vec2> BezierLoft::Outline() {
  if (profilePath) {
    profile.clear();
    for (const PolyPath::Point& point : profilePath->points) profile.emplace_back(point.position);
  }
  std::vector<Vec2> outline = profile;
  // The band runs out along the profile and back along a copy set off to its left.
  for (size_t j = duplicationClose ? profile.size() : 0; j-- > 0;) {
    // The direction at a point runs between its neighbours, or to the only one at an end. Profile
    // (0,0), (1,0) with thickness 0.1 gains (1,0.1), then (0,0.1).
    const Vec2 along = profile[std::min(j + 1, profile.size() - 1)] - profile[j > 0 ? j - 1 : 0];
    outline.push_back(profile[j] + Normalized(Vec2(-along.y, along.x)) * thickness);
  }
  return outline;
}

MeshData BezierLoft::GenerateMesh() {
  const std::vector<Vec2> outline = Outline();
  const auto curve = Get<Bezier>();
  const auto corners = static_cast<uint32_t>(outline.size());
  const int lastOpenSegment = static_cast<int>(curve->controlPoints.size()) - 2;
  MeshData swept;
  if (corners < 2 || subCount < 1 || lastOpenSegment < 0) return swept;

  for (int segment = 0; segment < curve->SegmentCount(); ++segment) {
    // A segment's end is drawn by the next one's first ring, so the last open segment needs an
    // extra ring at t = 1.
    for (int ring = 0; ring < subCount + (segment == lastOpenSegment); ++ring) {
      const float t = static_cast<float>(ring) / subCount;
      const Mat4 frame = *curve->LocalEvaluate(segment, t);
      const auto first = static_cast<uint32_t>(swept.vertices.size());
      for (uint32_t k = 0; k <= corners; ++k) {
        swept.vertices.push_back({.position = MultiplyPoint(frame, {outline[k % corners], 0.f}),
                                  .uv = {static_cast<float>(k) / corners, (segment + t) / (lastOpenSegment + 1)}});
      }
      // A ring has corners + 1 vertices, the last repeating the first place with its own uv. With
      // 4 corners, vertex 5 starts the second ring and gives triangles 5,0,1 and 5,1,6.
      for (uint32_t v = first; first > 0 && v < first + corners - (close ? 0 : 1); ++v) {
        swept.indices.insert(swept.indices.end(), {v, v - corners - 1, v - corners, v, v - corners, v + 1});
      }
    }
  }
  swept.ComputeNormals();
  return swept;
}

void BezierLoft::Rebuild() {
  MeshData swept = GenerateMesh();
  if (swept.indices.empty()) return;
  if (mesh) return mesh->SetMesh(std::move(swept));
  mesh = Model::Create(std::move(swept));
  object()->GetOrAdd<Mesh>()->SetModel(mesh);
}

void BezierLoft::OnDestroy() { DestroyAsset(mesh); }

}  // namespace qz
