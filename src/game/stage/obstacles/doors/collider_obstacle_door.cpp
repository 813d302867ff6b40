/*
 * Checks a box at the trigger point each frame and keeps the answer in m_IsObstacleDected, which
 * doors read without a physics query of their own. With m_IsForce set, a hit leads on to
 * PushObstacles. Without a trigger point the answer is false.
 */
#include "game/stage/obstacles/doors/collider_obstacle_door.h"

#include "engine/physics/physics.h"

namespace qz {

ENGINE_DESCRIBE(ColliderObstacleDoor) {
  FIELD(m_OffsetCheckObstacle);
  FIELD(m_Height);
  FIELD(m_Width);
  FIELD(m_PushForce);
  FIELD(m_IsForce);
  REQUIRED(m_TriggerPoint);
  FIELD(m_ObstacleLayer);
  FIELD(m_ForceLists);
}

void ColliderObstacleDoor::OnFrame() { IsObstacleDetected(); }

// Each call that finds something can also push, so calling this besides OnFrame adds a second
// impulse in that frame.
bool ColliderObstacleDoor::IsObstacleDetected() {
  if (!m_TriggerPoint) return m_IsObstacleDected = false;
  const Vec3 center = m_TriggerPoint->Position();
  m_IsObstacleDected =
      Physics::CheckBox(center, Vec3(0.5f, m_Height, m_Width), kNoRotation, m_ObstacleLayer, Triggers::Ignore);
  if (m_IsObstacleDected && m_IsForce) PushObstacles(center);
  return m_IsObstacleDected;
}

void ColliderObstacleDoor::PushObstacles(Vec3 center) {
  if (m_ForceLists.empty()) return;
  // The half width here grows with m_Width: 0.5 at a width of 1, as in the check, but 1 at a width
  // of 2.
  for (const Ref<Collider>& collider : Physics::OverlapBox(center, Vec3(0.5f * m_Width, m_Height, m_Width), kNoRotation,
                                                           m_ObstacleLayer, Triggers::Ignore)) {
    const Ref<RigidBody> body = collider ? collider->Body() : nullptr;
    // A collider without a body still counts as detected but cannot be pushed.
    if (!body) continue;
    const Vec3 at = body->Position();
    Ref<SceneObject> nearest;
    float best = kInfinity;
    for (const Ref<SceneObject>& point : m_ForceLists) {
      if (!point) continue;
      const float distance = Distance(point->Position(), at);
      if (distance < best) best = distance, nearest = point;
    }
    // A body standing on its force point leaves no direction to normalize.
    if (!nearest || best <= 0.00001f) continue;
    // Distance picks the point but not the strength: the impulse is m_PushForce near or far.
    body->AddForce(Normalized(nearest->Position() - at) * m_PushForce, ForceMode::Impulse);
  }
}

}  // namespace qz
