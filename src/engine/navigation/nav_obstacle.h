#pragma once

#include <vector>

#include "engine/core/reflection/enum.h"
#include "engine/scene/component.h"

namespace engine {

/// Cuts a hole in every mesh while it is enabled, wide enough for that mesh's agents to clear it. The hole follows it
/// when it moves. Colliders on it and below it are left out of meshes.
class NavObstacle : public Component {
 public:
  ENGINE_NESTED_ENUM(Shape, Box, Cylinder);

  /// World points whose convex hull is its shape.
  std::vector<Vec3> Outline() const;

  Shape shape = Shape::Box;
  Vec3 center;
  Vec3 size{1.f};  ///< A cylinder stands upright within this.

 private:
  ENGINE_TYPE(NavObstacle, Component);
  void OnEnable() override;
  void OnDisable() override;
};

/// The world corners of a box in an object's space.
std::vector<Vec3> CornersOf(const SceneObject& object, const Bounds& box);

}  // namespace engine
