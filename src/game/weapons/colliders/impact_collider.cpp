/*
 * Turns the start of a contact into a single hit: `IsStrike` filters the contact and fills the
 * query, then `Strike` uses that query to set the damage, show the impact and raise the message.
 */
#include "game/weapons/colliders/impact_collider.h"

#include "engine/physics/rigid_body.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(ImpactCollider) {
  FIELD(collisionForce);
  FIELD(impactVFX);
}
ENGINE_DESCRIBE(BladeStormImpactCollider) {}

void ImpactCollider::CollisionEnterBehaviour(const Contact& contact) {
  if (QueryResult query; IsStrike(contact, query)) Strike(contact, query);
}

bool ImpactCollider::IsStrike(const Contact& contact, QueryResult& query) {
  // The part is asked last, so `query` means something only when the answer is true.
  if (!contact.collider || contact.collider->object()->tag() == "Ground" || !partBehaviour) return false;
  if (!contact.body || !contact.body->object()->Get<IDamagable>()) return false;
  return partBehaviour->IsAbleToDealDamage(contact, query);
}

void ImpactCollider::Strike(const Contact& contact, const QueryResult& query) {
  const Ref<QZPart> attacker = AttackerPart();
  if (!attacker) return;
  // The message has no slot for the multiplier; it travels on the attacking part, so it must be
  // set before the message is raised.
  attacker->SetDamageMultiplier(query.damageMultiplier);
  if (impactVFX) {
    impactVFX->object()->SetPosition(contact.point);
    impactVFX->Play();
  }
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    // With sound switched off the effect still plays, at volume 0.
    sound->PlaySFX(SFX::BladeHit, QZSoundUtility::IsOnSound() ? 1.f : 0.f);
  }
  RaisePartCollide(attacker, contact, collisionForce, ApplyCollisionForceCallback());
}

}  // namespace qz
