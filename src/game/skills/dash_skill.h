#pragma once

#include "engine/effects/particle_effect.h"
#include "game/ai/radar_detector.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/skills/active_skill_caster.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace qz {

class ActiveSkillDashCaster;
class OnTriggerCallback;

/// Throws the robot at the nearest enemy, or straight ahead: it turns to its target, is launched, and rams it into
/// the air with a spin and a blow of a share of its own maximum health.
class ActiveSkillDashSO : public ActiveSkillSOOf<ActiveSkillDashSO, ActiveSkillDashCaster> {
 public:
  bool m_DrawGizmos = false;
  bool m_CanDashWithoutNearbyEnemy = false;  ///< Off: castable only with an enemy in range.
  float m_DashForce = 15.f;                  ///< Launch speed, units a second.
  float m_RangeToPerformSkill = 5.f;         ///< Units from the car in which the nearest enemy is looked for.
  float m_DamagePercentage = 0.25f;          ///< Of the dasher's maximum health.
  float m_UpwardModifier = 0.4f;             ///< Lift added to the knock-up's direction.
  float m_ImpactForce = 40.f;                ///< Speed change of the rammed robot.
  float m_ImpactTorque = 60.f;               ///< Spin given to it.
  float m_ImpactParticleScale = 1.f;
  Ref<ParticleEffect> m_ImpactParticlePrefab;
  Ref<ParticleEffect> m_FrontDashParticlePrefab;
  Ref<ParticleEffect> m_RearDashParticlePrefab;

 private:
  ENGINE_TYPE(ActiveSkillDashSO, ActiveSkillSOOf<ActiveSkillDashSO, ActiveSkillDashCaster>);
};

class ActiveSkillDashCaster : public ActiveSkillCasterOf<ActiveSkillDashSO>, public IAttackable {
 public:
  void Initialize(Ref<ActiveSkillDashSO> asset, Ref<QZRobot> robot) override;
  bool IsAbleToPerformSkill() const override;
  bool IsAbleToPerformSkillForAI() const override { return IsAbleToPerformSkill(); }
  void PerformSkill() override;
  float GetDamage() override;

  /// Grows `box` to cover every box collider of the robot's car and of its first front weapon.
  static void CalculateCombinedCollider(BoxCollider& box, const QZRobot& robot);
  Vec3 CalcDashDirection(const Ref<QZRobot>& closestRobot) const;
  Ref<QZRobot> targetingRobot() const { return m_TargetingRobot; }

 protected:
  void OnFrame() override;
  void OnDestroy() override;
  void SetupRobot() override;

 private:
  ENGINE_TYPE(ActiveSkillDashCaster, ActiveSkillCasterOf<ActiveSkillDashSO>);
  void BeginDash(Ref<QZRobot> target);
  void EndDash(Ref<QZRobot> target);
  Routine Dash_CR(Ref<QZRobot> target);
  Routine RestoreDrag(Ref<RigidBody> body, float factor);
  void HandleDashHitObject(Ref<Collider> collider);
  /// The robot of the chassis whose part owns the collider's body; none otherwise.
  static Ref<QZRobot> RobotOf(const Collider& collider);

  Ref<QZRobot> m_TargetingRobot;
  Ref<QZRobot> m_DetectedClosestRobot;
  mutable RadarDetector m_RadarDetector;
  Ref<ParticleEffect> m_ImpactParticle;
  Ref<ParticleEffect> m_DashFrontParticle;
  Ref<ParticleEffect> m_DashRearParticle;
  RoutineHandle m_DashCoroutine;
  Ref<OnTriggerCallback> m_TriggerCallback;
  // What a running dash changed, so that it is undone however the dash ends: the car's vote to stand and its dash
  // flag, and the layers that stopped colliding.
  Ref<class CarPhysics> m_DashingCar;
  int m_IgnoredLayerA = -1, m_IgnoredLayerB = -1;
};

}  // namespace qz
