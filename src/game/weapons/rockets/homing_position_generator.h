#pragma once

#include <optional>

#include "game/foundation/prelude.h"

namespace qz {

/// The points that homing rockets aim at on one target, spread over the target's own solid boxes. It is added to
/// the target when a rocket first aims at it, and every later rocket picks among the same points.
class HomingPositionGenerator : public Component {
 public:
  bool IsInitialized() const { return randomLocalPoints.has_value(); }
  /// Once: up to `count` points inside the boxes, at least `minDistance` apart, in the target's frame.
  void Initialize(float minDistance, int count);
  /// One of the points, or the target's origin when it has no boxes.
  Vec3 GetRandomPoint();
  const std::vector<Vec3>& Points() const;

 private:
  ENGINE_TYPE(HomingPositionGenerator, Component);

  bool isDrawGizmos = true;  ///< For an editor only.
  std::optional<std::vector<Vec3>> randomLocalPoints;
};

}  // namespace qz
