/*
 * Links a part to the chassis and robot above it and breaks it off when that robot's health runs
 * out. Creation subscribes to the robot's health; the first event at zero ends the subscription
 * and strips the part down to a single free body, which is pushed away from the chassis.
 */
#include "game/robot/body/connected_part.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(ConnectedPart) {
  FIELD(detachedColliders);
  FIELD(componentsToBeRemoved);
}

ENGINE_DESCRIBE(ConnectedPartTwoPhase) {}

Ref<QZChassis> ConnectedPart::RobotChassis() const {
  // Cached once found, so the part still knows its chassis in later calls without searching its
  // parents again.
  if (!qzChassis) qzChassis = GetInParents<QZChassis>();
  return qzChassis;
}

Ref<RigidBody> ConnectedPart::RobotBaseBody() const {
  Ref<QZChassis> chassis = RobotChassis();
  return chassis ? chassis->RobotBaseBody() : nullptr;
}

Ref<QZRobot> ConnectedPart::Robot() const {
  Ref<QZChassis> chassis = RobotChassis();
  return chassis ? chassis->Robot() : nullptr;
}

void ConnectedPart::OnCreate() {
  QZPart::OnCreate();
  // A part that carries CarPhysics never subscribes, so death does not detach it through this
  // path.
  if (!RobotChassis() || Get<CarPhysics>()) return;
  if (Ref<QZRobot> robot = Robot()) {
    subscribedRobot = robot;
    robot->OnHealthChanged.Add(this, &ConnectedPart::OnHealthChanged);
  }
}

void ConnectedPart::OnDestroy() {
  if (subscribedRobot) subscribedRobot->OnHealthChanged.Remove(this, &ConnectedPart::OnHealthChanged);
}

void ConnectedPart::OnHealthChanged(const Competitor::HealthChangedEventData& data) {
  // Without a positive maximum, zero health does not count as death.
  if (data.MaxHealth <= 0.f || data.CurrentHealth > 0.f) return;
  // Unsubscribing first keeps a later event from detaching twice, and the cleared reference leaves
  // OnDestroy nothing to remove.
  if (subscribedRobot) subscribedRobot->OnHealthChanged.Remove(this, &ConnectedPart::OnHealthChanged);
  subscribedRobot = nullptr;
  DetachFromChassis();
}

void ConnectedPart::DetachFromChassis() {
  // Joints go first, since one left in place could still tie the part to another body.
  for (const Ref<Joint>& joint : GetAllInChildren<Joint>(Inactive::Include)) DestroyComponentNow(joint);
  if (!detachedColliders.empty()) {
    for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) {
      const bool kept = std::ranges::find(detachedColliders, collider) != detachedColliders.end();
      if (kept) {
        collider->SetEnabled(true);
      } else {
        DestroyComponentNow(collider);
      }
    }
  }
  for (const Ref<PartBehaviour>& behaviour : GetAllInChildren<PartBehaviour>(Inactive::Include)) {
    DestroyComponentNow(behaviour);
  }
  Ref<RigidBody> body = object()->GetOrAdd<RigidBody>();
  // One body must remain at the root, so that the whole part moves as one piece.
  for (const Ref<RigidBody>& other : GetAllInChildren<RigidBody>()) {
    if (other != body) DestroyComponentNow(other);
  }
  body->SetUseGravity(true);
  body->SetDrag(1.f);
  body->SetMass(1.f);
  if (Ref<RigidBody> base = RobotBaseBody()) {
    const Vec3 away = object()->Position() - base->Position();
    // An impulse of 10 on a mass of 1 changes the speed by 10. If the positions coincide there is
    // no direction, so no push.
    if (Length(away) > 0.00001f) body->AddForce(Normalized(away) * 10.f, ForceMode::Impulse);
  }
  for (const Ref<Component>& component : componentsToBeRemoved) {
    // A listed component may already have been destroyed by the steps above.
    if (component) DestroyComponentNow(component);
  }
}

Ref<IPhaseTwoAttackable> ConnectedPartTwoPhase::GetIPhaseTwoAttackable() {
  if (!m_PhaseTwoAttackable) m_PhaseTwoAttackable = GetInChildren<IPhaseTwoAttackable>();
  return m_PhaseTwoAttackable;
}

}  // namespace qz
