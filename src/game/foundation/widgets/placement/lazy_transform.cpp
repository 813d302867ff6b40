/*
 * Eases an object's position, rotation and scale towards targets over several frames. Outside
 * `Immediately` mode a setter only stores its target and raises a dirty flag; `OnLateFrame` then
 * moves each flagged part a step and drops the flag once it has settled. A `keepW` flag records
 * whether the last target was given in world or local space: a world target stays put when the
 * parent moves, a local one travels with it.
 */
#include "game/foundation/widgets/placement/lazy_transform.h"

#include <cmath>

namespace qz {

ENGINE_DESCRIBE(LazyTransform) {
  FIELD(delayTime);
  FIELD(updateMode);
  FIELD(keepWPositionTarget);
  FIELD(keepWRotationTarget);
  FIELD(keepWScaleTarget);
  ACTION(SetLocalPosition);
  ACTION(SetPosition);
  ACTION(SetLocalScale);
  ACTION(SetScale);
  ACTION(Stop);
}

namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001.
constexpr float kSettled = 1e-10f;
// Compared with the dot product of two rotations, the cosine of half the angle between them; this
// value is about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;

/// The rotation whose forward and up are those of `rotation` carried by `carry`.
Quat CarryRotation(Quat rotation, auto carry) {
  return LookRotation(carry(rotation * kForward), carry(rotation * kUp));
}

// Covers the share `delta / delayTime` of what is left, so the motion slows as it nears the
// target: 10 units away, with a delta of 0.02 and a delay of 0.1, it moves 2 units, then 1.6. The
// least step of 0.001 makes it arrive, and returning the target within one step prevents overshoot
// and a division by a zero distance.
Vec3 StepTowards(Vec3 current, Vec3 target, float delta, float delayTime) {
  const float distance = Distance(current, target);
  const float step = std::max(0.001f, delta * distance / delayTime);
  return distance <= step ? target : current + (target - current) / distance * step;
}

}  // namespace

void LazyTransform::SetLocalPosition(Vec3 v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetLocalPosition(v);
    lPosition = v;
    return;
  }
  keepWPositionTarget = false;
  lPosition = v;
  positionDirty = true;
  const Ref<SceneObject> parent = object()->Parent();
  // A snapshot under the parent's present pose; easing follows the local target while the flag is
  // down.
  wPosition = parent ? parent->PointToWorld(v) : v;
}

void LazyTransform::SetPosition(Vec3 v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetPosition(v);
    positionDirty = false;
    keepWPositionTarget = false;
    wPosition = v;
    return;
  }
  wPosition = v;
  positionDirty = true;
  // From here the ease reads `wPosition`, so the local value below does not steer it.
  keepWPositionTarget = true;
  const Ref<SceneObject> parent = object()->Parent();
  lPosition = parent ? parent->PointToLocal(v) : v;
}

void LazyTransform::SetLocalRotation(Quat v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetLocalRotation(v);
    lRotation = v;
    return;
  }
  keepWRotationTarget = false;
  lRotation = v;
  rotationDirty = true;
  const Ref<SceneObject> parent = object()->Parent();
  // Forward and up are carried through the parent separately, as two directions are enough to
  // rebuild the rotation.
  wRotation = parent ? CarryRotation(v, [&](Vec3 d) { return parent->DirectionToWorld(d); }) : v;
}

void LazyTransform::SetRotation(Quat v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetRotation(v);
    wRotation = v;
    rotationDirty = false;
    keepWRotationTarget = false;
    return;
  }
  wRotation = v;
  rotationDirty = true;
  keepWRotationTarget = true;
  const Ref<SceneObject> parent = object()->Parent();
  lRotation = parent ? CarryRotation(v, [&](Vec3 d) { return parent->DirectionToLocal(d); }) : v;
}

void LazyTransform::SetLocalScale(Vec3 v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetLocalScale(v);
    lScale = v;
    return;
  }
  scaleDirty = true;
  keepWScaleTarget = false;
  lScale = v;
}

void LazyTransform::SetScale(Vec3 v) {
  if (updateMode == UpdateMode::Immediately) {
    object()->SetLocalScale(World2LocalScale(v));
    wScale = v;
    return;
  }
  wScale = v;
  // Holds only for the parent's present pose; `EaseScale` works it out again from `wScale`.
  lScale = World2LocalScale(v);
  scaleDirty = true;
  keepWScaleTarget = true;
}

// Setting the present pose in `Immediately` clears the position and rotation flags; the scale flag is cleared here
// as well, or a world-scale ease would go on after the stop.
void LazyTransform::Stop() {
  // The switch must come before the setters, which write at once only in this mode, and the
  // earlier mode is put back last.
  const UpdateMode previous = std::exchange(updateMode, UpdateMode::Immediately);
  SetPosition(object()->Position());
  SetRotation(object()->Rotation());
  SetLocalScale(object()->LocalScale());
  scaleDirty = false;
  updateMode = previous;
}

// Finds the local scale that gives a wanted world scale, one axis at a time. A vector of the
// wanted length along the object's own axis goes through the inverse of the parent's matrix, and
// its new length is the answer: under a parent scaled by 2, a wanted 3 becomes 1.5. Lengths carry
// no sign, so with a parent the result is never negative.
Vec3 LazyTransform::World2LocalScale(Vec3 v) const {
  const Ref<SceneObject> parent = object()->Parent();
  if (!parent) return v;
  const auto along = [&](float length, Vec3 direction) {
    // The zero fourth component leaves the parent's translation out.
    const Vec4 local = glm::inverse(parent->WorldMatrix()) * Vec4(direction * length, 0.f);
    return Length(Vec3(local));
  };
  return {along(v.x, object()->Right()), along(v.y, object()->Up()), along(v.z, object()->Forward())};
}

void LazyTransform::OnLateFrame() {
  const float delta = Time::Delta();
  if (positionDirty) EasePosition(delta);
  if (rotationDirty) EaseRotation(delta);
  // Runs after the rotation, because a world scale is measured along the object's axes as they now
  // stand.
  if (scaleDirty) EaseScale(delta);
}

void LazyTransform::EasePosition(float delta) {
  // Target, current value and write must all use the same space, so it is chosen once here.
  const bool world = keepWPositionTarget;
  const Vec3 target = world ? wPosition : lPosition;
  const Vec3 current = world ? object()->Position() : object()->LocalPosition();
  const Vec3 next = StepTowards(current, target, delta, delayTime);
  world ? object()->SetPosition(next) : object()->SetLocalPosition(next);
  // Read back after the write, so the flag depends on where the object really stands.
  const Vec3 now = world ? object()->Position() : object()->LocalPosition();
  if (LengthSquared(now - target) < kSettled) positionDirty = false;
}

void LazyTransform::EaseRotation(float delta) {
  const bool world = keepWRotationTarget;
  const Quat target = world ? wRotation : lRotation;
  const Quat current = world ? object()->Rotation() : object()->LocalRotation();
  // A quaternion and its negative are the same rotation; the absolute value gives the shorter
  // angle for both.
  const float dot = std::abs(glm::dot(current, target));
  const float angle = dot > kSameRotation ? 0.f : glm::degrees(2.f * std::acos(std::min(dot, 1.f)));
  // In degrees, with a least step of 0.01 so that the turn ends. For 90 degrees left, a delta of
  // 0.02 and a delay of 0.1, the step is 18 and the `Slerp` fraction below 0.2.
  const float step = std::max(0.01f, delta * angle / delayTime);
  // A zero angle goes straight to the target, which also avoids dividing by it.
  const Quat next = angle == 0.f ? target : Slerp(current, target, std::min(1.f, step / angle));
  world ? object()->SetRotation(next) : object()->SetLocalRotation(next);
  const Quat now = world ? object()->Rotation() : object()->LocalRotation();
  if (glm::dot(now, target) > kSameRotation) rotationDirty = false;
}

void LazyTransform::EaseScale(float delta) {
  // A world target is converted anew each frame, since the parent's scale or the object's rotation
  // may have changed.
  const Vec3 target = keepWScaleTarget ? World2LocalScale(wScale) : lScale;
  object()->SetLocalScale(StepTowards(object()->LocalScale(), target, delta, delayTime));
  if (LengthSquared(object()->LocalScale() - target) < kSettled) scaleDirty = false;
}

}  // namespace qz
