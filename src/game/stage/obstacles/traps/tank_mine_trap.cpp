/*
 * Touches and damage both lead through ExplodeSoon to Explode, which can also be called directly.
 * Two flags keep this to a single blast: m_IsPending admits one delay, and m_IsExplode admits one
 * explosion whichever way it comes. Explode first hides the mine and starts its effects, then
 * hurts what Sweep returns, and leaves the object in place until the explosion effect has played
 * out.
 */
#include "game/stage/obstacles/traps/tank_mine_trap.h"

#include "engine/core/math/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(TankMineTrap) {
  FIELD(m_ZoneExplode);
  FIELD(_damage);
  FIELD(_force);
  FIELD(_tankMineMeshRender);
  FIELD(_explosionEffect);
  FIELD(_warningEffect);
}

void TankMineTrap::OnCreate() { _colliderTankMine = object()->Get<Collider>(); }

void TankMineTrap::OnStart() {
  if (_warningEffect) _warningEffect->object()->SetActive(false);
  Start(ShowWarning());
}

// Mines blink out of step with each other.
Routine TankMineTrap::ShowWarning() {
  co_await Seconds(Random().Range(0.05f, 2.f));
  // The mine may have gone off during the wait of up to 2 seconds, and a spent mine must not start
  // blinking.
  if (_warningEffect && !m_IsExplode) {
    _warningEffect->object()->SetActive(true);
    _warningEffect->Play();
  }
}

void TankMineTrap::OnTriggerEnter(Ref<Collider> other) {
  if (!other || m_IsExplode) return;
  const Ref<SceneObject> hit = other->object();
  if (hit->Get<QZPart>() || hit->Get<IAttackable>()) Start(ExplodeSoon());
}

void TankMineTrap::ReceiveDamage(IAttackable&, float) {
  if (!m_IsExplode) Start(ExplodeSoon());
}

Routine TankMineTrap::ExplodeSoon() {
  if (m_IsPending) co_return;
  // Set before the wait, so further touches within the tenth of a second end at the check above.
  m_IsPending = true;
  co_await Seconds(0.1f);
  Explode();
}

void TankMineTrap::Explode() {
  if (m_IsExplode) return;
  // Set before anything is hurt, so that damage coming back to this mine during its own blast
  // starts nothing new.
  m_IsExplode = true;
  // The object outlives the blast for the sake of its effect, so its collider and mesh are
  // switched off separately.
  if (_colliderTankMine) _colliderTankMine->SetEnabled(false);
  if (_tankMineMeshRender) _tankMineMeshRender->SetEnabled(false);
  if (_warningEffect) _warningEffect->object()->SetActive(false);
  if (_explosionEffect) {
    _explosionEffect->object()->SetActive(true);
    _explosionEffect->Play();
  }
  if (QZSoundUtility::IsOnSound() && SoundManager::Instance()) SoundManager::Instance()->PlaySFX(SFX::Landmine, 1.f);
  const Vec3 at = object()->Position();
  // The empty braces keep the default rules: other explosives are spared, and parts on no robot
  // count among the others.
  const BlastReach reach = m_Hits.Sweep(*object(), at, m_ZoneExplode, {});
  for (const Ref<QZPart>& part : reach.robotParts) {
    const Ref<QZChassis> chassis = part->RobotChassis();
    if (!chassis) continue;
    chassis->ReceiveDamage(*this, 0.f);
    // Only a robot that the blast leaves standing is thrown.
    const Ref<QZRobot> robot = chassis->Robot();
    if (robot && robot->Health() > _damage) ThrowPart(part, at, _force);
  }
  for (const Ref<IDamagable>& other : reach.others) {
    if (other) other->ReceiveDamage(*this, _damage);
  }
  // Without an explosion effect the delay is 0.
  Destroy(object(), EffectSeconds(_explosionEffect));
}

}  // namespace qz
