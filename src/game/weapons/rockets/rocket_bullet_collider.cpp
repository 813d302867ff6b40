/*
 * Flies a rocket by moving its object every frame, then turns its first accepted contact into one
 * collision event. `SetPartBehaviour` must run before the burst, since it records the part that
 * the hit is credited to. `Launch` enables the colliders and starts `Flight`;
 * `TriggerEnterBehaviour` stops the flight, disables the colliders and looks for something to
 * damage around the explosion effect.
 */
#include "game/weapons/rockets/rocket_bullet_collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/items/skins/qz_part_skin.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(RocketBulletCollider) {
  FIELD(bulletLifeTime);
  FIELD(explodeRadius);
  FIELD(explodeForce);
  FIELD(launchMaxSpeed);
  FIELD(meshRenderer);
  FIELD(movingDir);
  FIELD(animationCurve);
  REQUIRED(explodeFX);
  FIELD(smokeFX);
  FIELD(partSkin);
}

void RocketBulletCollider::SetPartBehaviour(Ref<PartBehaviour> behaviour) {
  partBehaviour = behaviour;
  attacker = behaviour ? behaviour->QzPart() : nullptr;
  if (partSkin) partSkin->SetPartSO(attacker ? attacker->PartSO() : nullptr);
}

void RocketBulletCollider::Launch(float) {
  const Ref<RigidBody> body = object()->GetOrAdd<RigidBody>();
  // `Flight` alone moves the rocket, so gravity must not pull it off its line.
  body->SetUseGravity(false);
  for (const Ref<Collider>& collider : object()->GetAll<Collider>()) collider->SetEnabled(true);
  flight = Start(Flight());
  if (smokeFX) smokeFX->Play();
}

Routine RocketBulletCollider::Flight() {
  float t = 0.f;
  while (true) {
    t += Time::Delta();
    if (t >= bulletLifeTime) Destroy(object());
    // With a lifetime of 10 s, 2.5 s of flight reads the curve at 0.25; a value of 0.5 there gives
    // half the top speed. A lifetime of zero reads the curve's end instead of dividing by zero.
    const float fraction = bulletLifeTime > 0.f ? t / bulletLifeTime : 1.f;
    // The clamp keeps the curve from reversing the rocket or exceeding the top speed.
    currentSpeed = launchMaxSpeed * std::clamp(animationCurve.Evaluate(fraction), 0.f, 1.f);
    object()->Move(PartBehaviour::GetAxis(movingDir, *object()) * currentSpeed * Time::Delta());
    co_await NextFrame();
  }
}

void RocketBulletCollider::TriggerEnterBehaviour(Ref<Collider> other) {
  if (exploded || !other) return;
  // Trigger volumes do not set a rocket off; another rocket does.
  if (other->IsTrigger() && !other->object()->Get<RocketBulletCollider>()) return;
  // Set first, so that several contacts make only one burst.
  exploded = true;
  flight.Stop();
  if (meshRenderer) meshRenderer->SetEnabled(false);
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlaySFX(SFX::RocketExplosive, QZSoundUtility::IsOnSound() ? 0.6f : 0.f);
  }
  for (const Ref<Collider>& collider : object()->GetAll<Collider>()) collider->SetEnabled(false);

  const Vec3 here = object()->Position();
  // The pod gives the rocket its own layer, so whatever shares that layer is left out of the
  // blast.
  const LayerMask others = ~LayerMask::Of(object()->layer());
  for (const Ref<Collider>& collider : Physics::OverlapSphere(explodeFX->object()->Position(), explodeRadius, others)) {
    if (!collider || !collider->object()->Get<IDamagable>()) continue;
    const Vec3 closest = collider->ClosestPoint(here);
    // With a radius of 1.5 and a force of 5, a closest point 0.6 away gives t = 0.4 and a force of
    // 3. Distance is measured from the rocket while the search is centred on the effect, so it can
    // exceed the radius; the clamp then makes the force zero.
    const float t = std::clamp(Remap(Length(closest - here), 0.f, explodeRadius, 0.f, 1.f), 0.f, 1.f);
    const float force = explodeForce * (1.f - t);
    // A launcher that went with its robot's rebuild deals nothing more.
    if (attacker) {
      GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker,
                               CollisionInfo(collider->Body(), collider->object()->Position() - here, closest), force);
    }
    // The first damageable collider in the query's order ends the search, whether or not it is the
    // nearest and even when no attacker is left.
    break;
  }
  if (smokeFX) smokeFX->Stop();
  explodeFX->Play();
  // The mesh is already hidden; the delay leaves time for the explosion and the last smoke.
  Destroy(object(), 2.f);
}

}  // namespace qz
