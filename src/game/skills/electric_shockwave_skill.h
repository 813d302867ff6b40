#pragma once

#include "engine/effects/particle_effect.h"
#include "game/ai/radar_detector.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

class ActiveSkillElectricShockwaveCaster;

/// A pulse of electricity around the robot: a tenth of a second after the cast, every enemy within its radius is
/// disarmed, slowed and hurt, and so is every breakable object in reach.
class ActiveSkillElectricShockwaveSO
    : public ActiveSkillSOOf<ActiveSkillElectricShockwaveSO, ActiveSkillElectricShockwaveCaster> {
 public:
  bool m_DrawGizmos = false;
  float m_DamagePercentage = 0.1f;         ///< Of the caster's maximum health.
  float m_MovementSlowPercentage = 0.65f;  ///< Taken off the victims' speed.
  float m_RotationSlowPercentage = 0.95f;  ///< Taken off their turning.
  float m_SlowDuration = 3.f;              ///< Seconds of the slow and of the disarm.
  float m_ShockwaveRadius = 10.f;          ///< Units; also the effect's scale.
  Ref<ParticleEffect> m_ElectricShockwaveParticlePrefab;

 private:
  ENGINE_TYPE(ActiveSkillElectricShockwaveSO,
              ActiveSkillSOOf<ActiveSkillElectricShockwaveSO, ActiveSkillElectricShockwaveCaster>);
};

class ActiveSkillElectricShockwaveCaster : public ActiveSkillCasterOf<ActiveSkillElectricShockwaveSO>,
                                           public IAttackable {
 public:
  void Initialize(Ref<ActiveSkillElectricShockwaveSO> asset, Ref<QZRobot> robot) override;
  void PerformSkill() override;
  bool IsAbleToPerformSkillForAI() const override;
  float GetDamage() override;

 private:
  ENGINE_TYPE(ActiveSkillElectricShockwaveCaster, ActiveSkillCasterOf<ActiveSkillElectricShockwaveSO>);
  Routine ReleaseElectricShockwave_CR();

  mutable RadarDetector m_RadarDetector;
  Ref<ParticleEffect> m_ElectricShockwaveParticle;
};

}  // namespace qz
