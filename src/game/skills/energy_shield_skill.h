#pragma once

#include "engine/core/ordered_map.h"

#include "game/ai/radar_detector.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

class ActiveSkillEnergyShieldCaster;
class EnergyShield;
class QZChassisSO;

/// Makes the robot invincible inside a shield for a few seconds; the shield then blows up, hurting every enemy in
/// reach and throwing it into the air.
class ActiveSkillEnergyShieldSO : public ActiveSkillSOOf<ActiveSkillEnergyShieldSO, ActiveSkillEnergyShieldCaster> {
 public:
  /// The size of the shield around one chassis.
  struct ShieldConfig {
    float m_Radius = 0.f;  ///< Units.
    Vec3 m_Offset{0.f};    ///< In the chassis body's own axes.
    ENGINE_RECORD(ShieldConfig);
  };

  float activeDuration() const override { return m_InvincibleDuration; }
  bool TryGetOverrideShieldConfig(const Ref<QZChassisSO>& chassis, ShieldConfig& config) const;

  bool m_DrawGizmos = false;
  float m_InvincibleDuration = 3.f;      ///< Seconds before the blast.
  float m_AirborneEffectDuration = 2.f;  ///< Seconds of the victims' knock-up.
  float m_DamageExplosionForce = 30.f;
  float m_DamageExplosionRadius = 4.f;  ///< Units.
  float m_ExplosionForceUpwardsModifier = 2.f;
  float m_DamagePercentage = 0.05f;  ///< Of the caster's maximum health.
  OrderedMap<Ref<QZChassisSO>, ShieldConfig> m_OverrideShieldConfigDictionary;
  Ref<EnergyShield> m_EnergyShieldPrefab;

 private:
  ENGINE_TYPE(ActiveSkillEnergyShieldSO, ActiveSkillSOOf<ActiveSkillEnergyShieldSO, ActiveSkillEnergyShieldCaster>);
};

class ActiveSkillEnergyShieldCaster : public ActiveSkillCasterOf<ActiveSkillEnergyShieldSO>, public IAttackable {
 public:
  void Initialize(Ref<ActiveSkillEnergyShieldSO> asset, Ref<QZRobot> robot) override;
  /// The time since the cast, so that the button's ring fills up.
  float remainingActiveTime() const override { return Time::Now() - m_TimeSinceCastSkill; }
  void PerformSkill() override;
  /// Computer robots never raise the shield.
  bool IsAbleToPerformSkillForAI() const override { return false; }
  float GetDamage() override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(ActiveSkillEnergyShieldCaster, ActiveSkillCasterOf<ActiveSkillEnergyShieldSO>);
  Routine CastShieldSkill_CR();
  void FollowCar();

  float m_TimeSinceCastSkill = 0.f;
  ActiveSkillEnergyShieldSO::ShieldConfig m_ShieldConfig;
  RadarDetector m_RadarDetector;
  Ref<EnergyShield> m_EnergyShield;
};

}  // namespace qz
