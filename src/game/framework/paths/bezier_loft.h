#pragma once

#include "game/framework/paths/poly_path.h"

namespace engine {
class Model;
struct MeshData;
}  // namespace engine

namespace qz {

/// Sweeps a flat profile along the `Bezier` of its object, into that object's mesh.
class BezierLoft : public PathProduct {
 public:
  bool ValidateProfile() const { return profile.size() > 1; }
  MeshData GenerateMesh();
  /// Keeps the old mesh when the profile has fewer than two points.
  void Rebuild() override;

 private:
  ENGINE_TYPE(BezierLoft, PathProduct);
  void OnDestroy() override;
  std::vector<Vec2> Outline();

  std::vector<Vec2> profile{{0.f, 0.f}, {1.f, 1.f}};
  Ref<PolyPath> profilePath;      ///< Supplies the profile when set.
  bool duplicationClose = false;  ///< Makes the profile a band of `thickness`.
  float thickness = 0.1f;
  bool close = false;  ///< Joins the profile's ends.
  int subCount = 20;   ///< Rings for each segment.
  Ref<Model> mesh;
};

}  // namespace qz
