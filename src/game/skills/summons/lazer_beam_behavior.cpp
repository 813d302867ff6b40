/*
 * Flies a reusable bolt straight ahead until it strikes an enemy part or its time runs out.
 * EnableMissile and DisableMissile switch collider, effect and timer together, and m_IsActive
 * gates movement and hits and tells the drone when the bolt is free again.
 */
#include "game/skills/summons/lazer_beam_behavior.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/summon_targets.h"

namespace qz {

namespace {

// At the default speed of 20 units a second this gives a reach of 60 units.
constexpr float kLifeSeconds = 3.f;

}  // namespace

ENGINE_DESCRIBE(LazerBeamBehavior) {
  FIELD(m_Speed);
  REQUIRED(m_Collider);
  FIELD(m_LazerBeamVFX);
  FIELD(m_ExplosionVFX);
}

void LazerBeamBehavior::EnableMissile(Ref<QZRobot> owner, float damage) {
  if (m_IsActive) return;
  m_Damage = damage;
  // Ends any earlier timer, which could otherwise cut the new flight short.
  m_LifeTimeCR.Stop();
  m_LifeTimeCR = Start(LifeTime());
  m_Collider->SetEnabled(true);
  if (m_LazerBeamVFX) {
    m_LazerBeamVFX->object()->SetActive(true);
    m_LazerBeamVFX->Play();
  }
  m_OwnerRobot = owner;
  m_IsActive = true;
}

// The object itself stays active and in place; only the flying effect's object is switched off, so
// the hit effect can still play.
void LazerBeamBehavior::DisableMissile() {
  if (!m_IsActive) return;
  m_LifeTimeCR.Stop();
  m_Collider->SetEnabled(false);
  if (m_LazerBeamVFX) {
    m_LazerBeamVFX->StopAndClear();
    m_LazerBeamVFX->object()->SetActive(false);
  }
  tween::Kill(object());
  m_IsActive = false;
}

void LazerBeamBehavior::OnFrame() {
  if (m_IsActive) object()->SetPosition(object()->Position() + object()->Forward() * (m_Speed * Time::Delta()));
}

Routine LazerBeamBehavior::LifeTime() {
  co_await Seconds(kLifeSeconds);
  DisableMissile();
}

void LazerBeamBehavior::OnTriggerEnter(Ref<Collider> other) {
  if (!m_IsActive || !other) return;
  // Only a part's own collider counts: a robot's sensors and flame volumes reach far beyond its body.
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  const Ref<QZRobot> robot = part ? PartRobot(*part) : nullptr;
  // Meeting its owner's side does not use the bolt up; it flies on.
  if (!robot || !IsSummonEnemy(m_OwnerRobot, *robot)) return;
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(SFX::BlackKnight2_DroneLaserHit, 1.f);
  part->ReceiveDamage(*this, 0.f);
  // A stopped bolt stands still, so its spark stays where it struck.
  if (m_ExplosionVFX) m_ExplosionVFX->Play();
  DisableMissile();
}

}  // namespace qz
