#pragma once

#include <limits>
#include <vector>

#include "engine/physics/joint_settings.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class ConfigurableJoint;
class Mesh;
}  // namespace engine

namespace qz {

struct CollisionData;
class QZCollider;

/// A joint drive as a template stores it.
struct SerializedJointDrive {
  float m_PositionSpring = 0.f;
  float m_PositionDamper = 0.f;
  float m_MaximumForce = std::numeric_limits<float>::max();

  static SerializedJointDrive Default() { return {}; }
  engine::JointDrive ToDrive() const { return {m_PositionSpring, m_PositionDamper, m_MaximumForce}; }

  ENGINE_RECORD(SerializedJointDrive);
};

/// A fist on a piston. It shoots out to its destination, pulls back and rests; only on the way out does a contact
/// count, and the first push ends the punch.
class PuncherBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  bool IsPunching() const { return m_IsPunching; }
  void HandleApplyCollisionForce(const CollisionData& data);
  Routine CustomWaitForSeconds(float time);
  float ObjectTimeScale() const { return clock.Scale(); }

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 protected:
  void OnStart() override;
  void OnLateFrame() override;
  Routine StartPuncher();
  virtual Routine DOPunch_CR();
  /// One punch: out, back and rest.
  Routine Punch();
  /// Stretches the pipe behind the fist by `factor` times the fist's travel.
  void StretchPipe(float factor);

  float pushForce = 30.f;  ///< Speed given to a punched robot.
  float punchForwardDelayTime = 0.2f;
  float goBackwardDelayTime = 0.5f;
  Ref<SceneObject> originPoint;
  Ref<SceneObject> destinationPoint;
  Ref<SceneObject> puncherPipe;
  Ref<QZCollider> qzCollider;
  Ref<engine::ConfigurableJoint> puncherJoint;
  SerializedJointDrive forwardJointDrive;
  SerializedJointDrive backwardJointDrive;
  Vec3 originLocalScale{1.f};
  bool m_IsPunching = false;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;
  std::vector<Ref<engine::Mesh>> m_SkinnedMeshRendererBooster;

 private:
  ENGINE_TYPE(PuncherBehaviour, PartBehaviour);
};

/// The stage's puncher: it never pauses.
class ObstaclePuncherBehavior : public PuncherBehaviour {
 protected:
  void OnLateFrame() override;
  Routine DOPunch_CR() override;

 private:
  ENGINE_TYPE(ObstaclePuncherBehavior, PuncherBehaviour);
};

}  // namespace qz
