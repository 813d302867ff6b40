/*
 * Holds the pulley's cable until a weapon hit, a contact or missing ground below brings it down.
 * Each of these goes through Break, which works once: it frees the body, pushes it with an
 * explosion force, plays the sound and raises OnBreak for its listeners.
 */
#include "game/stage/obstacles/props/pulley_anchor.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/collision_records.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/stage_interaction.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(PulleyAnchor) {
  FIELD(_breakForceMagnitudeThreshold);
  FIELD(m_AnchorRigidbody);
  FIELD(m_IsCollisionBreak);
  FIELD(m_ExplosionForce);
  FIELD(m_ExplosionRadius);
  FIELD(m_UpwardModifier);
  FIELD(m_GroundLayer);
  FIELD(m_RaycastDistance);
  ACTION(TestBreak);
}

namespace {
constexpr std::string_view kObjectType = "Pulley";
}

void PulleyAnchor::OnCreate() {
  GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, this, &PulleyAnchor::HandlePartCollide);
}

void PulleyAnchor::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CollisionEventCode::OnPartCollide, this, &PulleyAnchor::HandlePartCollide);
}

void PulleyAnchor::HandlePartCollide(const EventParams& parameters) {
  if (hasBroken) return;
  if (const Ref<QZPart> attacker = QZCollider::PartStriking(parameters, *object())) ReceiveDamage(*attacker, 0.f);
}

void PulleyAnchor::ReceiveDamage(IAttackable& attacker, float) {
  // Break returns false when the anchor is already down, so only the hit that broke it is
  // reported.
  if (!Break()) return;
  if (auto* part = dynamic_cast<QZPart*>(&attacker)) ReportStageInteraction(Ref<QZPart>(part), kObjectType);
}

void PulleyAnchor::OnContactEnter(const Contact& contact) {
  if (hasBroken) return;
  // With this set, a contact of any strength breaks the anchor, whatever it touched, and the
  // impulse threshold is not used.
  if (m_IsCollisionBreak) {
    Break();
    if (const Ref<SceneObject> other = contact.OtherObject()) {
      if (const Ref<QZPart> part = other->Get<QZPart>()) ReportStageInteraction(part, kObjectType);
    }
  } else if (Length(contact.impulse) > _breakForceMagnitudeThreshold) {
    Break();
  }
}

void PulleyAnchor::OnFrame() {
  if (hasBroken) return;
  // Checked on every frame, so the anchor also gives way when the ground under it is taken away.
  if (!Physics::Raycast(object()->Position(), kDown, m_RaycastDistance, m_GroundLayer)) Break();
}

bool PulleyAnchor::Break() {
  if (hasBroken) return false;
  // Set before OnBreak is raised, so listeners find the anchor already broken and cannot start a
  // second break.
  hasBroken = true;
  if (m_AnchorRigidbody) {
    // Released first, since the explosion force would not move a kinematic body.
    m_AnchorRigidbody->SetKinematic(false);
    m_AnchorRigidbody->SetUseGravity(true);
    m_AnchorRigidbody->AddExplosionForce(m_ExplosionForce, object()->Position(), m_ExplosionRadius, m_UpwardModifier,
                                         ForceMode::Impulse);
  }
  if (const Ref<SoundSource> sound = object()->Get<SoundSource>()) sound->Play();
  Start(FallAway());
  OnBreak.Raise();
  return true;
}

Routine PulleyAnchor::FallAway() {
  // Leaves the fallen anchor in view for two seconds before it is scaled down.
  co_await Seconds(2.f);
  co_await tween::Scale(object(), 0.f, 1.f);
}

}  // namespace qz
