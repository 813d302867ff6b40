#pragma once

#include <vector>

#include "game/weapons/colliders/impact_collider.h"

namespace qz {

class QZRobot;

/// The hammer's striking faces: a robot it has hit is safe from them for `m_Interval` seconds, and a robot held by a
/// gripper is never hit.
class PendulumHammerImpactCollider : public ImpactCollider {
 public:
  bool IsBlocked(const Ref<QZRobot>& robot) const;

 protected:
  void CollisionEnterBehaviour(const Contact& contact) override;

 private:
  ENGINE_TYPE(PendulumHammerImpactCollider, ImpactCollider);
  Routine Unblock(Ref<QZRobot> robot);

  float m_Interval = 1.f;
  /// Kept by the live robot, so that hitting one robot shields no other, and one built again starts afresh.
  std::vector<Ref<QZRobot>> m_BlockedRobots;
};

}  // namespace qz
