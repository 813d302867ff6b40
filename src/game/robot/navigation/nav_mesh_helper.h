#pragma once

#include <functional>
#include <optional>

#include "game/foundation/prelude.h"

namespace qz {

class CarPhysics;

/// Which points around a spot a robot can drive to in a straight line on the navigation mesh.
class NavMeshHelper {
 public:
  static constexpr float ReachablePointPartitionAngles = 15.f;  ///< Degrees between two probes.
  static constexpr float ReachablePointMaxDistance = 5.f;       ///< World units.

  using Filter = std::function<bool(Vec3)>;

  /// Probes round from `rotation`'s forward, clockwise seen from above; true when any end point can be reached.
  static bool TryGetReachablePointsFromSource(Vec3 position, Quat rotation, std::vector<Vec3>& points, float angles,
                                              float maxDistance, const Filter& filterPredicate = {});
  static bool TryGetReachablePointsFromSource(const SceneObject& source, std::vector<Vec3>& points, float angles,
                                              float maxDistance, const Filter& filterPredicate = {});
  /// Probes half the car's diagonal plus 5 units, times the multiplier.
  static bool TryGetReachablePointsFromSource(const CarPhysics& carPhysics, std::vector<Vec3>& points, float angles,
                                              float maxDistanceMultiplier, const Filter& filterPredicate = {});
  /// The zero vector when none is found.
  static bool TryGetRandomReachablePointFromSource(const SceneObject& source, Vec3& point, float angles,
                                                   float maxDistance, const Filter& filterPredicate = {});
  static int CalcNumOfReachablePoints(Vec3 position, Quat rotation, float angles, float maxDistance,
                                      const Filter& filterPredicate = {});
};

}  // namespace qz
