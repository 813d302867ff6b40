#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Collider;
class RigidBody;
class SteppingLegs;
}  // namespace engine

namespace qz {

class ActiveSkillScorpionBotsSO;
class CarPhysics;
class QZChassis;
class QZRobot;

/// A walking bomb: it patrols, turning from walls and ledges, runs at the first enemy it notices, leaps onto it, ticks
/// and blows up, hurting every enemy robot around by a share of its owner's maximum health.
class ScorpionBehavior : public Component, public IAttackable, public IResistanceIgnoringAttackable {
 public:
  void InitData(Ref<QZRobot> robot, Ref<ActiveSkillScorpionBotsSO> asset);
  void DisableBehavior();
  void EnableBehavior();
  float GetDamage() override { return m_DamagePercent; }
  float GetUnresistedDamage() override;
  bool IsCanMove() const { return !m_IsDamping && !m_IsRobotDetected && !m_IsAttacking; }
  Ref<QZRobot> MainRobot() const { return m_MainRobot; }
  bool IsExploded() const { return m_IsExplode; }
  void Explode();

 private:
  ENGINE_TYPE(ScorpionBehavior, Component);
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  /// Rides a moving floor: a child of what it carries while the scorpion stands in it.
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void DetectRobot();
  void MoveForward();
  void CheckWallAndReflect();
  void TurnTo(Vec3 heading);
  void FollowingTarget();
  bool IsEnemyPart(const SceneObject& object, bool requireCar) const;
  bool IsPrey(const QZChassis& chassis, bool requireCar) const;
  Routine Turn(Quat from, Quat to, float duration);
  Routine AttackTarget();
  Routine ActiveLifeTime();
  Routine ExplodeLater(float seconds);
  void Warn();

  LayerMask m_WallLayer;
  LayerMask m_GroundLayer;
  LayerMask m_RobotLayer;
  Ref<SceneObject> m_Model;
  Ref<SceneObject> m_PointHead;
  Ref<RigidBody> m_Rigidbody;
  Ref<Collider> m_Collider;
  Ref<ParticleEffect> m_ExplosionVFX;
  Ref<SceneObject> m_WarningLight;   ///< Blinks before the blast.
  Ref<SteppingLegs> m_LegsAnimator;  ///< Walks only while the bomb is enabled.
  float m_AttackDelay = 0.3f;        ///< Seconds at striking distance before the leap.

  Vec3 m_TargetDirection{0.f};
  float m_DamagePercent = 5.f, m_MoveSpeed = 3.f, m_LifeTime = 5.f, m_RayDistanceWall = 1.f;
  float m_FromDampingTime = 0.1f, m_ToDampingTime = 0.5f, m_DetectionRadius = 2.f, m_MinDictanceAttack = 1.f;
  float m_TimeWarning = 2.f, m_JumpHeight = 2.f, m_JumpDuration = 0.5f, m_ZoneExplode = 5.f;
  float m_DampingTimer = 0.f;
  int m_Turns = 0;  ///< Turns under way; they may overlap.
  bool m_IsDamping = false, m_IsRobotDetected = false, m_IsAttacking = false, m_IsEnable = false;
  bool m_IsExplode = false, m_SoundCallOneTime = false;
  Ref<CarPhysics> m_NearestCarPhysics;
  Ref<QZRobot> m_MainRobot;
  float m_TimeDelayStart = 0.5f;
  float m_AttackDelayTime = 0.f;
  bool m_LifeStarted = false;
};

}  // namespace qz
