#pragma once

#include "game/robot/body/collision_records.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

class ImpactCollider;

/// A double-headed hammer that swings between two angles for the whole match and knocks away whatever it meets.
class ObstaclePendulumHammer : public PartBehaviour {
 public:
  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;
  void HandleApplyCollisionForce(const CollisionData& data);
  /// Degrees about the local x axis that the swing has reached.
  float Angle() const;

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(ObstaclePendulumHammer, PartBehaviour);

  float m_MinAngle = -60.f;
  float m_MaxAngle = 60.f;
  float m_PushForce = 10.f;  ///< Velocity change of a hit robot, before its force multiplier.
  float m_Speed = 1.f;       ///< A whole swing there and back takes 2 / this seconds.
  Ref<ImpactCollider> m_ImpactCollider;
  Ref<SceneObject> m_LeftHammer;
  Ref<SceneObject> m_RightHammer;
  Ref<RigidBody> m_Rigidbody;
  float m_Time = 0.f;  ///< Phase of the swing, in radians.
  float m_LastTimeDealDamage = -kInfinity;
};

}  // namespace qz
