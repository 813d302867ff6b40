#pragma once

#include <unordered_set>

#include "game/foundation/prelude.h"

namespace qz {

class EventParams;
class OnTriggerCallback;
class QZChassis;
class QZPart;

/// The robot part that a collider belongs to: the part of its body, or one on its own object.
Ref<QZPart> PartOf(const Ref<Collider>& collider);

/// A floor that tells which robots stand on it from each robot's own downward ray: a robot inside its trigger is on
/// it while that ray hits one of its colliders, and off it when the ray hits anything else or it leaves the trigger.
/// A robot in the air keeps its state.
class ContactGround : public Component {
 public:
  /// Whether a ray hit on this collider means standing on this ground.
  bool IsOwnCollider(const Collider& collider) const;

 protected:
  /// Wires the trigger and fills the collider set; surfaces do it when created, moving floors when they start.
  void SetUpContactTest();
  void OnDestroy() override;

  virtual void OnRobotOnGround(Ref<QZChassis> chassis) = 0;
  virtual void OnRobotOffGround(Ref<QZChassis> chassis) = 0;
  /// A robot was built or rebuilt; its colliders on bodies of their own stop reporting to the trigger.
  virtual void OnModelSpawned(const EventParams& params);

  virtual void OnTriggerStayCallback(Ref<Collider> other);
  virtual void OnTriggerExitCallback(Ref<Collider> other);
  Ref<Collider> TriggerCollider() const;

  Ref<OnTriggerCallback> triggerCallback;
  std::vector<Ref<Collider>> colliders;
  std::unordered_set<int> colliderIdHashSet;

 private:
  ENGINE_TYPE(ContactGround, Component);
  bool isSetUp = false;
};

}  // namespace qz
