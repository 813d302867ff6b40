/*
 * Takes one crossbow arrow through its reuse cycle: `Reset` freezes it, `Launch` frees it with a
 * push, and the first trigger that counts ends the flight and switches the object off. In flight a
 * coroutine records the pose at each physics step, and the hit places a stuck copy from the shared
 * queue at the last recorded pose. `hasCollided` lets a flight hit just once, so `Reset` must run
 * before the arrow can strike again.
 */
#include "game/weapons/projectiles/arrow_collider.h"

#include "engine/physics/rigid_body.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/skins/qz_part_skin.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(ArrowCollider) {
  FIELD(shootForce);
  FIELD(launchForce);
  FIELD(movingDir);
  FIELD(hitVFX);
  FIELD(hitSoundID);
  REQUIRED(m_Collider);
  FIELD(forwardBonusOffset);
  FIELD(partSkin);
}

void ArrowCollider::OnCreate() {
  rb = object()->Get<RigidBody>();
  // Remembered because a hit moves the effect out from under the arrow; later hits work out its
  // place from this offset.
  if (hitVFX) localHitVFXPos = hitVFX->object()->LocalPosition();
}

void ArrowCollider::SetPartBehaviour(Ref<PartBehaviour> behaviour) {
  partBehaviour = behaviour;
  attacker = behaviour ? behaviour->QzPart() : nullptr;
  if (partSkin) partSkin->SetPartSO(attacker ? attacker->PartSO() : nullptr);
}

void ArrowCollider::Reset() {
  if (rb) rb->SetKinematic(true);
  hasCollided = false;
  m_Collider->SetEnabled(false);
}

void ArrowCollider::Launch(float) {
  m_Collider->SetEnabled(true);
  if (rb) {
    // Must come before the push, since a kinematic body does not respond to forces.
    rb->SetKinematic(false);
    rb->AddForce(PartBehaviour::GetAxis(movingDir, *object()) * launchForce, ForceMode::VelocityChange);
  }
  // Ends a recorder left from an earlier launch, so that two never write the pose at once.
  coroutine.Stop();
  if (object()->IsActive()) coroutine = Start(CR_Lauching());
}

Routine ArrowCollider::CR_Lauching() {
  while (!hasCollided) {
    beforePos = object()->Position();
    beforeRot = object()->Rotation();
    co_await NextPhysicsStep();
  }
}

void ArrowCollider::TriggerEnterBehaviour(Ref<Collider> other) {
  if (hasCollided || !other) return;
  const bool isGround = other->object()->tag() == "Ground";
  const bool isWall = other->object()->tag() == "Wall";
  const Ref<RigidBody> body = other->Body();
  const bool isDamagable = body && body->object()->Get<IDamagable>();
  // Other triggers are passed through without using up the arrow's one hit.
  if (!isGround && !isWall && !isDamagable) return;
  if (hitSoundID) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
      sound->PlaySFX(hitSoundID, QZSoundUtility::IsOnSound() ? 0.2f : 0.f);
    }
  }
  hasCollided = true;
  if (hitVFX) {
    hitVFX->object()->SetPosition(object()->PointToWorld(localHitVFXPos));
    // The effect leaves the arrow because the arrow is switched off below, which would cut the
    // effect short.
    hitVFX->object()->SetParent(object()->Parent(), Keep::WorldPose);
    hitVFX->Play();
  }
  coroutine.Stop();
  if (!isWall && attachedArrowQueue && !attachedArrowQueue->empty()) {
    // Copies that went with their scene are passed over.
    while (!attachedArrowQueue->empty() && !attachedArrowQueue->front()) attachedArrowQueue->pop_front();
    if (!attachedArrowQueue->empty()) {
      const Ref<SceneObject> stuck = attachedArrowQueue->front();
      attachedArrowQueue->pop_front();
      attachedArrowQueue->push_back(stuck);
      stuck->SetActive(true);
      stuck->SetPose(beforePos, beforeRot);
      stuck->SetParent(other->object(), Keep::WorldPose);
      if (isDamagable) stuck->Move(stuck->Forward() * forwardBonusOffset);
    }
  }
  // A crossbow that went with its robot's rebuild deals nothing more.
  if (!isWall && isDamagable && attacker) {
    // The trigger brings no contact point, so the nearest point on the other collider serves as
    // one.
    const CollisionInfo info(body, other->object()->Position() - object()->Position(),
                             other->ClosestPoint(object()->Position()));
    GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker, info, shootForce);
  }
  object()->SetActive(false);
}

}  // namespace qz
