/*
 * Builds a collision shape from a model, either as triangles or as a convex hull. Setters call
 * `ShapeChanged`, and `BuildShape` makes the shape with the scale worked into its points. The
 * hull's unscaled outer points are kept between builds, so that a new scale costs only a
 * multiplication.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/reflection/describe.h"
#include "engine/physics/collision/shape.h"
#include "engine/render/mesh.h"

namespace engine {

ENGINE_DESCRIBE(MeshCollider) {
  FIELD_AS(model_, "model");
  FIELD_AS(convex_, "convex");
  SHORT_FORM(model);
}

Ref<Model> MeshCollider::model() const {
  if (model_) return model_;
  const Ref<Mesh> drawn = Get<Mesh>();
  return drawn ? drawn->model() : nullptr;
}

void MeshCollider::SetModel(Ref<Model> model) {
  model_ = model;
  // These points came from the old model; an empty list makes the next convex build gather them
  // again.
  hullPoints_.clear();
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

std::unique_ptr<physics::Shape> MeshCollider::BuildShape(Vec3 scale) const {
  const Ref<Model> source = model();
  // With neither a model of its own nor a `Mesh` that has one, the collider has no shape.
  if (!source) return nullptr;
  const MeshData& mesh = source->mesh();
  std::vector<Vec3> points;
  if (convex_) {
    if (hullPoints_.empty()) {
      for (const MeshVertex& vertex : mesh.vertices) hullPoints_.push_back(vertex.position);
      hullPoints_ = physics::OuterPoints(hullPoints_);
    }
    for (const Vec3& point : hullPoints_) points.push_back(point * scale);
    return physics::MakeHull(points);
  }
  for (const uint32_t index : mesh.indices) points.push_back(mesh.vertices[index].position * scale);
  const bool mirrored = scale.x * scale.y * scale.z < 0.f;
  // Mirroring turns triangles inside out. Reversing the whole list restores their winding: a b c d
  // e f becomes f e d, c b a. A scale of (-1, -1, 1) mirrors twice and needs nothing.
  if (mirrored) std::ranges::reverse(points);
  return physics::MakeMesh(points);
}

}  // namespace engine
