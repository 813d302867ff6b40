#pragma once

#include <vector>

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace qz {

class ActiveSkillBatDroneSO;
class LazerBeamBehavior;
class QZRobot;

/// One drone of a bat swarm. It hovers above its robot with a restless wobble, keeps apart from its sisters and
/// steers round obstacles, shoots laser bolts at the nearest enemy around its robot, and bursts when an enemy part
/// touches it. At the end of its life it dives into its prey and bursts, or with none about spins up and away.
class BatDroneBehavior : public Component, public IAttackable {
 public:
  /// Once, right after the drone was made and placed.
  void Activate(Ref<QZRobot> robot, Ref<ActiveSkillBatDroneSO> asset, int index);
  /// The burst's damage; the drone hurts with nothing else.
  float GetDamage() override { return m_DamageExplosion; }
  /// Hurts each enemy robot in reach once, then leaves the drone unseen. At most once.
  void Explode();

  bool IsActive() const { return m_IsActive; }
  bool IsSelfDestructing() const { return m_IsSelfDestructing; }
  bool HasExplosion() const { return m_HasExplosion; }
  Ref<QZRobot> Target() const { return m_OpponentNearestRobot; }
  const std::vector<Ref<LazerBeamBehavior>>& bolts() const { return m_LazerBeamPools; }
  /// The damage of one bolt: the bolts of one drone deal their share of the owner's health each second.
  static float BoltDamage(float ownerMaxHealth, float percentPerSecond, float fireInterval);

 private:
  ENGINE_TYPE(BatDroneBehavior, Component);
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnDestroy() override;

  void UpdateRandomWaveParameters();
  void DetectRobot();
  void FollowTarget(const SceneObject& target);
  bool IsObstacleInPath(Vec3 targetPoint, Vec3& avoidance) const;
  Vec3 AvoidOtherDrones() const;
  void FireLaser(Ref<QZRobot> target);
  void FlyUpAndDisappear();
  void DestroyBolts();
  Routine UpdateWaveOffset();
  Routine FireLasers();
  Routine ExpiresCR();
  Routine DiveAt(Ref<QZRobot> target);

  std::vector<Ref<Renderer>> m_Models;
  Ref<LazerBeamBehavior> m_LazerBeamBehavior;
  Ref<ParticleEffect> m_DestructVFX;
  Ref<ParticleEffect> m_Trail;
  LayerMask m_ObstacleMask;

  Ref<SceneObject> m_Owner;
  bool m_IsActive = false;
  bool m_IsSelfDestructing = false;
  bool m_HasExplosion = false;
  bool m_IsAttacking = false;
  float m_FollowHeightOffset = 0.f;
  float m_SeparationRadius = 0.f;
  float m_AvoidanceStrength = 0.f;
  float m_AttackZone = 0.f;
  float m_ZoneExplode = 0.f;
  float m_ExpiresDuratuon = 0.f;
  float m_FireRate = 0.f;
  float m_DamagePerHitRatio = 0.f;
  float m_DamageLazerMaxHealthPercent = 0.f;
  float m_DamageExplosionMaxHealthPercent = 0.f;
  float m_RandomWaveSpeed = 0.f;
  float m_RandomWaveStrengthX = 0.f, m_RandomWaveStrengthY = 0.f, m_RandomWaveStrengthZ = 0.f;
  float m_TimeResetMovePath = 0.f;
  float m_RandomWaveOffset = 0.f;
  int m_DroneIndex = 0;
  float m_DamageExplosion = 0.f;
  Ref<QZRobot> m_OwnerRobot;
  Ref<QZRobot> m_OpponentNearestRobot;
  LayerMask m_RobotLayerMask;
  Ref<ActiveSkillBatDroneSO> m_ActiveSkillBatDroneSO;
  std::vector<Ref<LazerBeamBehavior>> m_LazerBeamPools;
};

}  // namespace qz
