/*
 * Passes engine contacts and overlaps on to the subclasses' steps, and both builds and reads the
 * part-collide message. The slots are the attacker, the hit, the force and an optional callback;
 * the raising and reading methods must agree on that order.
 */
#include "game/weapons/colliders/qz_collider.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(QZCollider) { FIELD(partBehaviour); }

void QZCollider::RaisePartCollide(Ref<QZPart> attacker, const Contact& contact, float force,
                                  const ForceCallback& callback) {
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker, contact, force, callback);
}

void QZCollider::RaisePartCollide(Ref<QZPart> attacker, const CollisionInfo& info, int force) {
  // The cast makes slot 2 a float in both overloads.
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, attacker, info, static_cast<float>(force));
}

Ref<SceneObject> QZCollider::HitObject(const EventParams& parameters) {
  // A hit description without a body ends the search with none; the other kinds are not tried.
  if (const auto info = parameters.TryGet<CollisionInfo>(1)) return info->body ? info->body->object() : nullptr;
  if (const auto contact = parameters.TryGet<Contact>(1)) return contact->OtherObject();
  if (const Ref<Collider> collider = parameters.Find<Collider>(1)) return collider->object();
  return nullptr;
}

Ref<QZPart> QZCollider::PartStriking(const EventParams& parameters, const SceneObject& target) {
  if (parameters.empty()) return nullptr;
  const Ref<QZPart> attacker = parameters.Find<QZPart>(0);
  if (!attacker) return nullptr;
  const Ref<SceneObject> hit = HitObject(parameters);
  // The match is by identity, so a hit reported on a child of `target` does not count.
  return hit && hit.get() == &target ? attacker : nullptr;
}

CollisionInfo QZCollider::TriggerHit(const Collider& other, Vec3 from) {
  return CollisionInfo(other.Body(), Vec3(0.f), other.ClosestPoint(from));
}

Ref<QZPart> QZCollider::AttackerPart() const { return partBehaviour ? partBehaviour->QzPart() : nullptr; }

void QZCollider::OnContactEnter(const Contact& contact) {
  // The engine hooks are final, so a subclass cannot pass by this check.
  if (IsEnabled()) CollisionEnterBehaviour(contact);
}
void QZCollider::OnContactStay(const Contact& contact) {
  if (IsEnabled()) CollisionStayBehaviour(contact);
}
void QZCollider::OnContactExit(const Contact& contact) {
  // An exit that comes while the component is disabled is dropped, so a subclass must end in
  // `OnDisable` whatever has to stop at that moment.
  if (IsEnabled()) CollisionExitBehaviour(contact);
}
void QZCollider::OnTriggerEnter(Ref<Collider> other) {
  if (IsEnabled()) TriggerEnterBehaviour(other);
}
void QZCollider::OnTriggerStay(Ref<Collider> other) {
  if (IsEnabled()) TriggerStayBehaviour(other);
}
void QZCollider::OnTriggerExit(Ref<Collider> other) {
  if (IsEnabled()) TriggerExitBehaviour(other);
}

}  // namespace qz
