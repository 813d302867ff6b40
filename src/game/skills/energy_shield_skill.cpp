/*
 * Casts a shield that guards its robot for a set time and then blows up around it. Set-up builds
 * the radar and an optional shield visual, OnStart sizes that visual for the chassis, and the
 * frame hook keeps it on the car. A cast runs as one coroutine: invincibility and the visual
 * first, a wait, then damage, throw and blast. The asset holds the tuning, while the caster holds
 * the state for its one robot.
 */
#include "game/skills/energy_shield_skill.h"

#include "engine/core/kept_memory.h"
#include "game/ai/ai_bot_controller.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/skills/area_skill_hits.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/airborne_effect.h"
#include "game/skills/effects/kinds/invincible_effect.h"
#include "game/skills/shield/energy_shield.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillEnergyShieldSO::ShieldConfig) {
  FIELD(m_Radius);
  FIELD(m_Offset);
}

ENGINE_DESCRIBE(ActiveSkillEnergyShieldSO) {
  FIELD(m_DrawGizmos);
  FIELD(m_InvincibleDuration);
  FIELD(m_AirborneEffectDuration);
  FIELD(m_DamageExplosionForce);
  FIELD(m_DamageExplosionRadius);
  FIELD(m_ExplosionForceUpwardsModifier);
  FIELD(m_DamagePercentage);
  FIELD(m_OverrideShieldConfigDictionary);
  FIELD(m_EnergyShieldPrefab);
}

ENGINE_DESCRIBE(ActiveSkillEnergyShieldCaster) {}

// Leaves `config` as it was when there is no chassis or no entry for it, so the caller must supply
// the fallback.
bool ActiveSkillEnergyShieldSO::TryGetOverrideShieldConfig(const Ref<QZChassisSO>& chassis,
                                                           ShieldConfig& config) const {
  const ShieldConfig* found = chassis ? m_OverrideShieldConfigDictionary.Find(chassis) : nullptr;
  if (found) config = *found;
  return found != nullptr;
}

void ActiveSkillEnergyShieldCaster::Initialize(Ref<ActiveSkillEnergyShieldSO> asset, Ref<QZRobot> robot) {
  ActiveSkillCasterOf::Initialize(asset, robot);
  // The radar covers the full circle at the explosion radius, the same setting the blast visual is
  // sized from below.
  m_RadarDetector.Initialize(robot->AIBotController(), asset->m_DamageExplosionRadius, 360.f, asset->m_DrawGizmos);
  if (asset->m_EnergyShieldPrefab) {
    m_EnergyShield = Instantiate(asset->m_EnergyShieldPrefab, object());
    m_EnergyShield->Initialize(asset->m_DamageExplosionRadius);
    m_EnergyShield->object()->SetLocalPosition(kZero);
    m_EnergyShield->object()->SetLocalRotation(kNoRotation);
    m_EnergyShield->object()->SetLocalScale(kOne);
  }
}

// With the default 0.05, a maximum health of 1000 and a multiplier of 1.2 the result is 60.
float ActiveSkillEnergyShieldCaster::GetDamage() {
  return m_ActiveSkillSO->m_DamagePercentage * m_Robot->MaxHealth() * m_Robot->AtkMultiplier();
}

void ActiveSkillEnergyShieldCaster::OnStart() {
  const Ref<QZChassis> chassis = m_Robot ? m_Robot->ChassisInstance() : nullptr;
  if (!chassis || !m_ActiveSkillSO->TryGetOverrideShieldConfig(chassis->ChassisSO(), m_ShieldConfig)) {
    const Ref<CarPhysics> car = OwnCar();
    m_ShieldConfig = {};
    // The full diagonal of the bounds serves as the radius: a car of 2 by 1 by 2 gives 3, which
    // the division by 3 below turns into scale 1.
    if (car) m_ShieldConfig.m_Radius = Length(car->WorldBounds().size);
  }
  if (m_EnergyShield) m_EnergyShield->object()->SetLocalScale(Vec3(m_ShieldConfig.m_Radius / 3.f));
}

void ActiveSkillEnergyShieldCaster::OnFrame() {
  TickCooldown();
  FollowCar();
}

void ActiveSkillEnergyShieldCaster::FollowCar() {
  const Ref<CarPhysics> car = OwnCar();
  const Ref<SceneObject> body = m_Robot->ChassisInstanceTransform();
  if (!m_EnergyShield || !car || !body) return;
  // The offset is added in the body's axes, so it turns with the robot: one unit up points
  // sideways when the car lies on its side.
  const Vec3 local = body->PointToLocal(car->WorldBounds().center) + m_ShieldConfig.m_Offset;
  m_EnergyShield->object()->SetPosition(body->PointToWorld(local));
}

void ActiveSkillEnergyShieldCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  Start(CastShieldSkill_CR());
}

Routine ActiveSkillEnergyShieldCaster::CastShieldSkill_CR() {
  const Ref<ActiveSkillEnergyShieldSO> asset = m_ActiveSkillSO;
  PlaySound(SFX::ShieldActive);
  // Holds the moment of the cast, not a duration; remainingActiveTime subtracts it from the
  // current time.
  m_TimeSinceCastSkill = Time::Now();
  if (const Ref<CombatEffectController> effects = m_Robot->CombatEffectController()) {
    effects->ApplyEffect(MakeKept<InvincibleEffect>(asset->m_InvincibleDuration, true, nullptr, true));
  }
  if (m_EnergyShield) m_EnergyShield->CreateShield();
  // Waits as long as the effect above was given, so the blast comes as the invincibility runs out.
  co_await Seconds(asset->m_InvincibleDuration);
  PlaySound(SFX::ShieldBlast);
  const Ref<ICombatEntity> source(m_Robot.get());
  const Vec3 center = m_Robot->ChassisInstance() ? m_Robot->GetTargetPoint() : object()->Position();
  for (const Ref<QZRobot>& victim : EnemiesInRadar(m_RadarDetector, *m_Robot)) {
    if (!victim) continue;
    if (const Ref<QZChassis> chassis = victim->ChassisInstance()) chassis->ReceiveDamage(*this, 0.f);
    if (const Ref<CombatEffectController> effects = victim->CombatEffectController()) {
      effects->ApplyEffect(MakeKept<AirborneEffect>(
          asset->m_AirborneEffectDuration, true, asset->m_DamageExplosionForce, center, asset->m_DamageExplosionRadius,
          asset->m_ExplosionForceUpwardsModifier, ForceMode::VelocityChange, true, source));
    }
  }
  HitObjectsInRadar(m_RadarDetector, *this);
  if (m_EnergyShield) {
    const Ref<CarPhysics> car = OwnCar();
    const Bounds bounds = car ? car->WorldBounds() : Bounds{object()->Position(), kZero};
    m_EnergyShield->Explode(bounds.center - kUp * (bounds.Extents().y * 0.5f));
  }
  // Set only after the blast, so a 3 second shield with a 10 second cooldown takes 13 seconds from
  // cast to ready.
  SetRemainingCooldown(asset->cooldown());
}

}  // namespace qz
