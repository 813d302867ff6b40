#pragma once

#include <functional>

#include "engine/physics/contact.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/collision_records.h"

namespace qz {

class EventParams;
class PartBehaviour;
class QZPart;

/// How a weapon pushes the body it hit itself, instead of the chassis's own push.
using ForceCallback = std::function<void(const CollisionData&)>;

/// The base of weapon colliders: routes the collider's contacts and overlaps to overridable steps, while enabled.
class QZCollider : public Component {
 public:
  Ref<PartBehaviour> Behaviour() const { return partBehaviour; }
  void SetBehaviour(Ref<PartBehaviour> behaviour) { partBehaviour = behaviour; }
  const ForceCallback& ApplyCollisionForceCallback() const { return applyCollisionForceCallback; }
  void SetApplyCollisionForceCallback(ForceCallback callback) { applyCollisionForceCallback = std::move(callback); }

  /// Raises the part-collide message for the behaviour's part; a callback of none leaves the message at 3 slots.
  static void RaisePartCollide(Ref<QZPart> attacker, const Contact& contact, float force,
                               const ForceCallback& callback);
  static void RaisePartCollide(Ref<QZPart> attacker, const CollisionInfo& info, int force);
  /// A hit of a trigger: the other collider's body, no speed, and its point nearest to `from`.
  static CollisionInfo TriggerHit(const Collider& other, Vec3 from);
  /// The object that a part-collide message says was hit, whichever way its second slot tells it (the hit's
  /// description, an engine contact or a collider); none when the slot is missing or of another kind.
  static Ref<SceneObject> HitObject(const EventParams& parameters);
  /// The attacking part of a part-collide message whose hit is `target`; none for a message about anything else, or
  /// one without its attacker or its hit.
  static Ref<QZPart> PartStriking(const EventParams& parameters, const SceneObject& target);

 protected:
  virtual void CollisionEnterBehaviour(const Contact& contact) {}
  virtual void CollisionStayBehaviour(const Contact& contact) {}
  virtual void CollisionExitBehaviour(const Contact& contact) {}
  virtual void TriggerEnterBehaviour(Ref<Collider> other) {}
  virtual void TriggerStayBehaviour(Ref<Collider> other) {}
  virtual void TriggerExitBehaviour(Ref<Collider> other) {}

  Ref<QZPart> AttackerPart() const;

  Ref<PartBehaviour> partBehaviour;

 private:
  ENGINE_TYPE(QZCollider, Component);
  void OnContactEnter(const Contact& contact) final;
  void OnContactStay(const Contact& contact) final;
  void OnContactExit(const Contact& contact) final;
  void OnTriggerEnter(Ref<Collider> other) final;
  void OnTriggerStay(Ref<Collider> other) final;
  void OnTriggerExit(Ref<Collider> other) final;

  ForceCallback applyCollisionForceCallback;
};

}  // namespace qz
