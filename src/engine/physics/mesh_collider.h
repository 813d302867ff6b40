#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Model;

/// The shape of a model: its very triangles, for scenery, or its convex hull, for anything that moves.
class MeshCollider : public Collider {
 public:
  /// Without one of its own, it takes the model of the `Mesh` beside it.
  Ref<Model> model() const;
  void SetModel(Ref<Model> model);
  void SetConvex(bool convex);

 private:
  ENGINE_TYPE(MeshCollider, Collider);
  std::unique_ptr<physics::Shape> BuildShape(Vec3 scale) const override;

  Ref<Model> model_;
  bool convex_ = false;
  mutable std::vector<Vec3> hullPoints_;  ///< Unscaled; kept because debris is rescaled every frame as it shrinks.
};

}  // namespace engine
