/*
 * Runs a pair of pincer arms that take turns to hold a robot. Each arm parks itself disabled in
 * its start routine until the pair, after one shared delay, marks it runnable and subscribes to
 * its events. When one arm grips, the pair has the other save its present angle, switch off its
 * colliders and follow that angle until the release is reported. The start time of each closing is
 * passed across the same way, so both arms keep one `lastTime`.
 */
#include "game/weapons/melee/horizontal_gripper_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(HorizontalGripperBehaviour) {}
ENGINE_DESCRIBE(HorizontalGripperPair) {}

// No random delay of its own: the pair draws one for both arms.
Routine HorizontalGripperBehaviour::StartSmasher() {
  PrepareArm();
  SetEnabled(false);
  // The arm stays disabled while it waits here, and its cycle starts only after
  // `SetIsRunnable(true)` from the pair.
  co_await Until([this] { return isRunnable; });
  if (!IsRobotDisarmed()) SetEnabled(true);
  co_await StartBehaviour_CR();
}

void HorizontalGripperBehaviour::GripTarget() {
  GripperBehaviour::GripTarget();
  // It holds where it closed, without tilting up.
  if (rb && liftTransform) liftTransform->SetRotation(rb->Rotation());
}

bool HorizontalGripperBehaviour::IsAbleToDealDamage(const Contact& contact, QueryResult& result) {
  // Filled in before the early return, so the caller has a defined result even when a frozen arm
  // refuses the contact.
  result = QueryResult::Default();
  if (isFollowAnother) return false;
  return GripperBehaviour::IsAbleToDealDamage(contact, result);
}

void HorizontalGripperBehaviour::OnPhysicsStep() {
  if (!isFollowAnother) {
    GripperBehaviour::OnPhysicsStep();
    return;
  }
  // A frozen arm skips the gripper's own step and has the saved angle written back each step, so a
  // knock cannot turn it away for long.
  if (rb && liftTransform) rb->SetRotation(liftTransform->Rotation());
}

void HorizontalGripperBehaviour::HandleWhenAnotherGripped() {
  // The angle is saved before `isFollowAnother` is set, because from then on `OnPhysicsStep`
  // forces the body to whatever `liftTransform` holds.
  if (rb && liftTransform) liftTransform->SetRotation(rb->Rotation());
  for (const Ref<engine::Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
  isFollowAnother = true;
}

// Also reached through `OnCaughtDead`, which raises the same event as a normal release.
void HorizontalGripperBehaviour::HandleWhenAnotherRelease() {
  for (const Ref<engine::Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(true);
  }
  isFollowAnother = false;
}

void HorizontalGripperPair::OnCreate() {
  horizontalGripperBehaviours = GetAllInChildren<HorizontalGripperBehaviour>(Inactive::Include);
}

void HorizontalGripperPair::OnStart() { Start(StartArms()); }

Routine HorizontalGripperPair::StartArms() {
  // The first arm supplies the delay for both; without it nothing is made runnable.
  if (horizontalGripperBehaviours.empty() || !horizontalGripperBehaviours.front()) co_return;
  co_await Seconds(horizontalGripperBehaviours.front()->RandomDelayTime());
  for (const Ref<HorizontalGripperBehaviour>& arm : horizontalGripperBehaviours) {
    if (!arm) continue;
    arm->SetIsRunnable(true);
    arm->OnGripped.Add(this, &HorizontalGripperPair::OnGripped);
    arm->OnReleased.Add(this, &HorizontalGripperPair::OnReleased);
    arm->OnSetLastTime.Add(this, &HorizontalGripperPair::OnSetLastTime);
  }
}

void HorizontalGripperPair::OnDestroy() {
  for (const Ref<HorizontalGripperBehaviour>& arm : horizontalGripperBehaviours) {
    if (!arm) continue;
    arm->OnGripped.Remove(this, &HorizontalGripperPair::OnGripped);
    arm->OnReleased.Remove(this, &HorizontalGripperPair::OnReleased);
    arm->OnSetLastTime.Remove(this, &HorizontalGripperPair::OnSetLastTime);
  }
}

void HorizontalGripperPair::OnGripped(Ref<QZRobot>, Ref<GripperBehaviour> arm) {
  for (const Ref<HorizontalGripperBehaviour>& other : horizontalGripperBehaviours) {
    if (other && other != arm) other->HandleWhenAnotherGripped();
  }
}

void HorizontalGripperPair::OnReleased(Ref<GripperBehaviour> arm) {
  for (const Ref<HorizontalGripperBehaviour>& other : horizontalGripperBehaviours) {
    if (other && other != arm) other->HandleWhenAnotherRelease();
  }
}

void HorizontalGripperPair::OnSetLastTime(float time, Ref<HorizontalGripperBehaviour> arm) {
  for (const Ref<HorizontalGripperBehaviour>& other : horizontalGripperBehaviours) {
    // `SetLastTime` only stores the value and raises nothing, so the two arms cannot send the time
    // back and forth.
    if (other && other != arm) other->SetLastTime(time);
  }
}

}  // namespace qz
