/*
 * Turns trigger reports into on-ground and off-ground calls for derived floors. A derived class
 * must call `SetUpContactTest` once its fields are filled; from then on each report is traced from
 * collider to part, chassis and car, and the collider under the car's ray is looked up in the set
 * of the floor's own ids. The on and off calls repeat with the stay reports, so overrides must
 * bear being called again for a robot whose state has not changed.
 */
#include "game/stage/terrain/contact_ground.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(ContactGround) {
  FIELD(triggerCallback);
  FIELD(colliders);
}

Ref<QZPart> PartOf(const Ref<Collider>& collider) {
  if (!collider) return nullptr;
  // The body is asked first, so a collider on a child object still finds the part that its body
  // belongs to.
  if (const Ref<RigidBody> body = collider->Body()) {
    if (const Ref<QZPart> part = body->object()->Get<QZPart>()) return part;
  }
  return collider->object()->Get<QZPart>();
}

bool ContactGround::IsOwnCollider(const Collider& collider) const {
  return colliderIdHashSet.contains(collider.InstanceId());
}

Ref<Collider> ContactGround::TriggerCollider() const {
  return triggerCallback ? triggerCallback->object()->GetInChildren<Collider>(Inactive::Include) : nullptr;
}

void ContactGround::SetUpContactTest() {
  // A second run would subscribe the callbacks again, and each report would then be handled twice.
  if (isSetUp) return;
  isSetUp = true;
  const Ref<Collider> trigger = TriggerCollider();
  if (trigger) {
    for (const Ref<Collider>& own : colliders) {
      // Keeps the floor's own colliders, which may overlap the trigger, from reporting to it.
      if (own) trigger->IgnoreCollision(own);
    }
  }
  if (triggerCallback) {
    // Robots are recognised by their part, not by a tag, so colliders of any tag must get through.
    triggerCallback->isFilterByTag = false;
    triggerCallback->onTriggerStay.Add(this, &ContactGround::OnTriggerStayCallback);
    triggerCallback->onTriggerExit.Add(this, &ContactGround::OnTriggerExitCallback);
  }
  for (const Ref<Collider>& own : colliders) {
    if (own) colliderIdHashSet.insert(own->InstanceId());
  }
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &ContactGround::OnModelSpawned);
}

void ContactGround::OnDestroy() {
  if (!isSetUp) return;
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  if (triggerCallback) {
    triggerCallback->onTriggerStay.RemoveAll(this);
    triggerCallback->onTriggerExit.RemoveAll(this);
  }
}

void ContactGround::OnModelSpawned(const EventParams& params) {
  if (params.size() == 0) return;
  const Ref<QZRobot> robot = params.Find<QZRobot>(0);
  const Ref<Collider> trigger = TriggerCollider();
  if (!robot || !trigger) return;
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  const Ref<RigidBody> carBody = car ? car->CarRb() : nullptr;
  for (const Ref<Collider>& collider : robot->object()->GetAllInChildren<Collider>()) {
    // Reports from any part count for the whole chassis, so an arm on its own body that swung out
    // of the trigger could otherwise take the robot off the ground.
    if (collider->Body() != carBody) trigger->IgnoreCollision(collider);
  }
}

void ContactGround::OnTriggerStayCallback(Ref<Collider> other) {
  const Ref<QZPart> part = PartOf(other);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  if (!car) return;
  const CastHit& hit = car->CurrentRaycastHitTarget();
  if (!hit.collider) return;
  if (IsOwnCollider(*hit.collider)) {
    OnRobotOnGround(chassis);
  } else {
    // This also runs for a robot that never stood here, so an off call may come with no on call
    // before it.
    OnRobotOffGround(chassis);
  }
}

void ContactGround::OnTriggerExitCallback(Ref<Collider> other) {
  const Ref<QZPart> part = PartOf(other);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  // Unlike a stay report, an exit needs no car: a chassis without one is still reported off the
  // ground.
  if (!chassis) return;
  // Boarding a moving floor re-parents the robot, which leaves and re-enters the trigger at once: a robot whose ray
  // still hits this ground has not left it.
  if (const Ref<CarPhysics> car = chassis->CarPhysics()) {
    const CastHit& hit = car->CurrentRaycastHitTarget();
    if (hit.collider && IsOwnCollider(*hit.collider)) return;
  }
  OnRobotOffGround(chassis);
}

}  // namespace qz
