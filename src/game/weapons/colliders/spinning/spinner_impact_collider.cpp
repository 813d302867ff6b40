/*
 * Makes each contact that begins a hit whose force follows the spinner's power, with sparks and a
 * looping saw sound that last as long as the contact. It replaces the base's strike entirely, so
 * it sets the damage multiplier itself before raising the message.
 */
#include "game/weapons/colliders/spinning/spinner_impact_collider.h"

#include "engine/physics/rigid_body.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/melee/spinner_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(SpinnerImpactCollider) { FIELD(sparkVFX); }

Ref<SpinnerBehaviour> SpinnerImpactCollider::spinnerBehaviour() const {
  return partBehaviour ? partBehaviour.As<SpinnerBehaviour>() : nullptr;
}

void SpinnerImpactCollider::CollisionEnterBehaviour(const Contact& contact) {
  if (!contact.body || !contact.body->object()->Get<IDamagable>() || !partBehaviour) return;
  QueryResult query;
  if (!partBehaviour->IsAbleToDealDamage(contact, query)) return;
  const Ref<QZPart> attacker = AttackerPart();
  if (!attacker) return;
  attacker->SetDamageMultiplier(query.damageMultiplier);
  if (sparkVFX) {
    sparkVFX->object()->SetPosition(contact.point);
    sparkVFX->object()->SetRotation(FromEuler(-contact.relativeVelocity));
    sparkVFX->Play();
    // The loop belongs to the sparks: without a spark effect no saw sound starts.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
      sound->PlayLoopSFX(SFX::SawHit, QZSoundUtility::IsOnSound() ? 0.8f : 0.f, true, true, object());
    }
  }
  if (impactVFX) {
    impactVFX->object()->SetPosition(contact.point);
    impactVFX->Play();
  }
  const Ref<SpinnerBehaviour> spinner = spinnerBehaviour();
  const float power = spinner ? spinner->CalcForcePower() : 1.f;
  // With a collision force of 5, a power of 0.1 is raised to 0.2 and gives 1, while 1.4 is cut to
  // 1 and gives 5. A behaviour that is no spinner counts as full power.
  const float force = collisionForce * Clamp(std::max(power, 0.2f), 0.f, 1.f);
  if (spinner && spinner->IsEnabledManualForceApply()) {
    RaisePartCollide(attacker, contact, force, ApplyCollisionForceCallback());
  } else {
    // Without a callback the message keeps three slots, and the chassis pushes by its own rule.
    RaisePartCollide(attacker, contact, force, nullptr);
  }
}

void SpinnerImpactCollider::CollisionExitBehaviour(const Contact&) {
  // The loop is only paused here, under this object as its key; disabling or destroying the
  // collider stops it.
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseLoopSFX(object());
  if (sparkVFX) sparkVFX->Stop();
}

void SpinnerImpactCollider::OnDisable() {
  // The exit step is not delivered to a disabled collider, so the loop has to end here.
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSFX(object());
}

void SpinnerImpactCollider::OnDestroy() {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSFX(object());
}

}  // namespace qz
