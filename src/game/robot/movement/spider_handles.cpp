/*
 * Ties a walking body's legs to its car and lets them go at death. One component connects the
 * joint it finds below it to the car's rigid body, a frame after it starts. The other listens to
 * its robot's health and, at zero, throws the legs clear, swaps the colliders and removes itself,
 * so the wreck is made once.
 */
#include "game/robot/movement/spider_handles.h"

#include "engine/animation/stepping_legs.h"
#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

namespace {
constexpr float kThrowRadius = 10.f;
}

ENGINE_DESCRIBE(SpiderRigHandle) {}

void SpiderRigHandle::OnCreate() { _fixedJoint = GetInChildren<Joint>(Inactive::Include); }

void SpiderRigHandle::OnStart() { Start(Hang()); }

Routine SpiderRigHandle::Hang() {
  // The part, chassis and car are looked up only after this frame, which leaves the code that
  // spawns the body time to link them.
  co_await NextFrame();
  const Ref<QZPart> part = Get<QZPart>();
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  if (_fixedJoint && car) _fixedJoint->SetConnectedBody(car->CarRb());
}

ENGINE_DESCRIBE(SpiderDeadHandle) {
  FIELD(_colliderBody);
  FIELD(_colliderModel);
  FIELD(_legsAnimator);
  FIELD(legs);
  FIELD(colliderLegs);
  FIELD(_carPhysics);
}

void SpiderDeadHandle::OnStart() {
  _robot = GetInParents<QZRobot>();
  if (_robot) _robot->OnHealthChanged.Add(this, &SpiderDeadHandle::OnRobotHealthChanged);
}

// The robot outlives a body that it rebuilds.
void SpiderDeadHandle::OnDestroy() {
  if (_robot) _robot->OnHealthChanged.RemoveAll(this);
}

void SpiderDeadHandle::OnRobotHealthChanged() {
  if (!_robot || _robot->Health() > 0.f) return;
  // The animator goes first, so that it no longer poses the legs once physics moves them.
  if (_legsAnimator) DestroyComponentNow(_legsAnimator);
  for (const Ref<Collider>& collider : colliderLegs) {
    if (collider) collider->SetEnabled(true);
  }
  const Ref<SceneObject> car = _carPhysics ? _carPhysics->object() : object();
  for (const Ref<SceneObject>& leg : legs) {
    if (!leg) continue;
    // The legs become siblings of the car and keep their world pose, so they no longer follow it.
    leg->SetParent(car->Parent(), Keep::WorldPose);
    const Ref<RigidBody> body = leg->GetOrAdd<RigidBody>();
    const float strength = static_cast<float>(Random().Range(5, 10));
    const float upwards = static_cast<float>(Random().Range(2, 5));
    body->AddExplosionForce(strength, car->Position(), kThrowRadius, upwards, ForceMode::VelocityChange);
  }
  if (_colliderBody) _colliderBody->SetEnabled(false);
  if (_colliderModel) _colliderModel->SetEnabled(true);
  _robot->OnHealthChanged.RemoveAll(this);
  DestroyComponentNow(this);
}

}  // namespace qz
