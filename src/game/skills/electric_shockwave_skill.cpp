/*
 * Casts the shockwave: PerformSkill starts a routine that shows the burst, waits briefly, then
 * hits what the radar finds. Each enemy robot gets a disarm and a slow through its effect
 * controller, then damage through its chassis, and breakable objects follow. The radar set up in
 * Initialize serves both these hits and the AI's decision to cast.
 */
#include "game/skills/electric_shockwave_skill.h"

#include "engine/core/kept_memory.h"
#include "game/ai/ai_bot_controller.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/skills/area_skill_hits.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/disarm_effect.h"
#include "game/skills/effects/kinds/slow_effect.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillElectricShockwaveSO) {
  FIELD(m_DrawGizmos);
  FIELD(m_DamagePercentage);
  FIELD(m_MovementSlowPercentage);
  FIELD(m_RotationSlowPercentage);
  FIELD(m_SlowDuration);
  FIELD(m_ShockwaveRadius);
  FIELD(m_ElectricShockwaveParticlePrefab);
}

ENGINE_DESCRIBE(ActiveSkillElectricShockwaveCaster) {}

void ActiveSkillElectricShockwaveCaster::Initialize(Ref<ActiveSkillElectricShockwaveSO> asset, Ref<QZRobot> robot) {
  ActiveSkillCasterOf::Initialize(asset, robot);
  // 360 degrees makes the radar look all around the robot, so its facing does not matter.
  m_RadarDetector.Initialize(robot->AIBotController(), asset->m_ShockwaveRadius, 360.f, asset->m_DrawGizmos);
  if (asset->m_ElectricShockwaveParticlePrefab) {
    m_ElectricShockwaveParticle = Instantiate(asset->m_ElectricShockwaveParticlePrefab, object());
  }
}

float ActiveSkillElectricShockwaveCaster::GetDamage() {
  // With a percentage of 0.1, 1000 maximum health and an attack multiplier of 1.5, the damage is
  // 150.
  return m_ActiveSkillSO->m_DamagePercentage * m_Robot->MaxHealth() * m_Robot->AtkMultiplier();
}

bool ActiveSkillElectricShockwaveCaster::IsAbleToPerformSkillForAI() const {
  // The AI also needs an enemy in range; a cast through PerformSkill does not check for one here.
  return IsAbleToPerformSkill() && !EnemiesInRadar(m_RadarDetector, *m_Robot).empty();
}

void ActiveSkillElectricShockwaveCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  Start(ReleaseElectricShockwave_CR());
}

Routine ActiveSkillElectricShockwaveCaster::ReleaseElectricShockwave_CR() {
  const Ref<ActiveSkillElectricShockwaveSO> asset = m_ActiveSkillSO;
  if (m_ElectricShockwaveParticle && m_Robot->ChassisInstance()) {
    m_ElectricShockwaveParticle->object()->SetPosition(m_Robot->GetTargetPoint() - Vec3(0.f, 0.25f, 0.f));
    // The radius is used directly as the scale, so the visible burst grows with the reach of the
    // hits.
    m_ElectricShockwaveParticle->object()->SetLocalScale(Vec3(asset->m_ShockwaveRadius));
    m_ElectricShockwaveParticle->Play();
  }
  if (QZSoundUtility::IsOnSound()) {
    PlaySound(SFX::VoltBurst);
  }
  co_await Seconds(0.1f);
  const Ref<ICombatEntity> source(m_Robot.get());
  // Enemies are looked up after the wait, not at the cast: a robot that leaves the radius within
  // that tenth of a second is spared, and one that enters it is hit.
  for (const Ref<QZRobot>& victim : EnemiesInRadar(m_RadarDetector, *m_Robot)) {
    if (!victim) continue;
    if (const Ref<CombatEffectController> effects = victim->CombatEffectController()) {
      effects->ApplyEffect(MakeKept<DisarmEffect>(asset->m_SlowDuration, true, source, true));
      // Lasts as long as the disarm. The default percentages of 0.65 and 0.95 leave a victim 0.35
      // of its speed and 0.05 of its turning.
      effects->ApplyEffect(MakeKept<SlowEffect>(asset->m_SlowDuration, asset->m_MovementSlowPercentage,
                                                asset->m_RotationSlowPercentage, true, source));
    }
    // Outside the controller check, so a victim without an effect controller is still damaged. The
    // caster is passed as the attacker, the object whose GetDamage holds the formula.
    if (const Ref<QZChassis> chassis = victim->ChassisInstance()) chassis->ReceiveDamage(*this, 0.f);
    if (IsLocalPlayer(*victim)) {
      RaiseAnalytics(LogFirebaseEventCode::BotStunned);
      RaiseAnalytics(LogFirebaseEventCode::AffectedByOpponentSkill, asset->GetDisplayName());
    }
  }
  HitObjectsInRadar(m_RadarDetector, *this);
  // Set after the wait and the hits, so this cooldown counts from the burst rather than from the
  // cast.
  SetRemainingCooldown(asset->cooldown());
}

}  // namespace qz
