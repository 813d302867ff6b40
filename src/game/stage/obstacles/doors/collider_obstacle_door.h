#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// Watches a box in a doorway, at a wing's edge, for robots caught there, and can push them out toward the nearest of
/// its force points.
class ColliderObstacleDoor : public Component {
 public:
  bool IsObstacleDected() const { return m_IsObstacleDected; }
  Ref<SceneObject> TriggerPoint() const { return m_TriggerPoint; }
  /// Looks at the box now; pushes what it finds when `m_IsForce` is set.
  bool IsObstacleDetected();

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(ColliderObstacleDoor, Component);
  void PushObstacles(Vec3 center);

  Vec3 m_OffsetCheckObstacle{0.f};  ///< For authors; the box sits on the trigger point.
  float m_Height = 1.f;             ///< Half height of the box.
  float m_Width = 1.f;              ///< Half depth of the box; its half width is 0.5.
  float m_PushForce = 5.f;          ///< Impulse on each body, once per collider of it in the box.
  bool m_IsForce = false;
  Ref<SceneObject> m_TriggerPoint;
  LayerMask m_ObstacleLayer = {};
  std::vector<Ref<SceneObject>> m_ForceLists;
  bool m_IsObstacleDected = false;
};

}  // namespace qz
