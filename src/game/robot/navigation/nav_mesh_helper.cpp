/*
 * Finds the points around a spot that can be reached in a straight line on the navigation mesh.
 * The overload that takes a position and rotation does the probing, and the others work out its
 * arguments or reduce its list to one random point or a count. Nothing is kept between calls.
 */
#include "game/robot/navigation/nav_mesh_helper.h"

#include <cmath>

#include "engine/core/math/random.h"
#include "engine/navigation/navigation.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

bool NavMeshHelper::TryGetReachablePointsFromSource(Vec3 position, Quat rotation, std::vector<Vec3>& points,
                                                    float angles, float maxDistance, const Filter& filterPredicate) {
  points.clear();
  // The step in degrees must be above zero, as it divides the circle. Rounding up covers the whole
  // turn: 15 gives 24 probes, while 50 gives ceil(7.2) = 8, the last at 350 degrees and so only 10
  // from the first.
  const int count = static_cast<int>(std::ceil(360.f / angles));
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = rotation * FromEuler(Vec3(0.f, i * angles, 0.f)) * kForward;
    const Vec3 end = position + direction * maxDistance;
    // A hit means that an edge of the mesh lies on the way, so the end point is dropped before the
    // filter is asked.
    if (navigation::CastToEdge(position, end)) continue;
    if (!filterPredicate || filterPredicate(end)) points.push_back(end);
  }
  return !points.empty();
}

bool NavMeshHelper::TryGetReachablePointsFromSource(const SceneObject& source, std::vector<Vec3>& points, float angles,
                                                    float maxDistance, const Filter& filterPredicate) {
  return TryGetReachablePointsFromSource(source.Position(), source.Rotation(), points, angles, maxDistance,
                                         filterPredicate);
}

bool NavMeshHelper::TryGetReachablePointsFromSource(const CarPhysics& carPhysics, std::vector<Vec3>& points,
                                                    float angles, float maxDistanceMultiplier,
                                                    const Filter& filterPredicate) {
  // A diagonal of 4 with a multiplier of 2 probes (2 + 5) * 2 = 14 units out.
  const float maxDistance = (carPhysics.CalcDiagonalOfBounds() * 0.5f + 5.f) * maxDistanceMultiplier;
  return TryGetReachablePointsFromSource(*carPhysics.object(), points, angles, maxDistance, filterPredicate);
}

bool NavMeshHelper::TryGetRandomReachablePointFromSource(const SceneObject& source, Vec3& point, float angles,
                                                         float maxDistance, const Filter& filterPredicate) {
  std::vector<Vec3> points;
  const bool found = TryGetReachablePointsFromSource(source, points, angles, maxDistance, filterPredicate);
  // The index is drawn only when something was found, so the list is never empty here.
  point = found ? points[Random().Index(points.size())] : kZero;
  return found;
}

int NavMeshHelper::CalcNumOfReachablePoints(Vec3 position, Quat rotation, float angles, float maxDistance,
                                            const Filter& filterPredicate) {
  std::vector<Vec3> points;
  TryGetReachablePointsFromSource(position, rotation, points, angles, maxDistance, filterPredicate);
  return static_cast<int>(points.size());
}

}  // namespace qz
