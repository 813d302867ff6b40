/*
 * Keeps enabled obstacles listed in the run's `nav::World` and gives their shape as world points.
 * Both list changes call `Invalidate`, so that the next `Fresh` looks at the meshes again.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/core/reflection/describe.h"
#include "engine/navigation/nav_world.h"

namespace engine {

ENGINE_DESCRIBE(NavObstacle) {
  FIELD(shape);
  FIELD(center);
  FIELD(size);
}

std::vector<Vec3> NavObstacle::Outline() const {
  constexpr int kSides = 12;
  if (shape == Shape::Box) return CornersOf(*object(), {center, size});
  std::vector<Vec3> points;
  for (int side = 0; side < kSides; ++side) {
    const float angle = static_cast<float>(side) * 2.f * kPi / kSides;
    for (const float y : {-1.f, 1.f}) {
      // The offsets run from -1 to 1, so half the size scales them: 12 sides at two heights make
      // 24 points.
      points.push_back(object()->PointToWorld(center + 0.5f * size * Vec3(std::cos(angle), y, std::sin(angle))));
    }
  }
  return points;
}

void NavObstacle::OnEnable() {
  nav::World::Get().obstacles.push_back(this);
  nav::World::Get().Invalidate();
}

void NavObstacle::OnDisable() {
  std::erase(nav::World::Get().obstacles, Ref(this));
  nav::World::Get().Invalidate();
}

std::vector<Vec3> CornersOf(const SceneObject& object, const Bounds& box) {
  std::vector<Vec3> corners;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of `corner` pick the far side on x, y and z: 5 gives (1, 0, 1).
    corners.push_back(object.PointToWorld(box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
  }
  return corners;
}

}  // namespace engine
