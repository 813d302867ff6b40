/*
 * Translates the public fields of each kind of joint into the six `JointAxis` values they all
 * share. `Joint::PrepareLink` asks for them at each step it prepares, so a changed field counts
 * from the next one. Degrees become radians here, and whatever a kind leaves out stays locked.
 */
#include "engine/physics/joints.h"

#include "engine/core/reflection/describe.h"

namespace engine {
namespace {

using physics::JointAxes;
using physics::JointAxis;

JointAxis AxisOf(JointMotion motion, Vec2 limits, const JointDrive& drive = {}, float target = 0.f, float speed = 0.f) {
  // A locked axis drops its drive and target too.
  if (motion == JointMotion::Locked) return {};
  // `Limited` with equal limits, such as a `linearLimit` of 0, still comes out locked, because
  // `IsLocked` compares the two.
  if (motion == JointMotion::Free) limits = {-kInfinity, kInfinity};
  return {limits.x, limits.y, drive, target, speed};
}

JointAxis AngularAxisOf(JointMotion motion, Vec2 limits, const JointDrive& drive = {}, float target = 0.f,
                        float speed = 0.f) {
  // Only angles and speeds are converted: limits of -20 and 70 become about -0.349 and 1.222.
  // Spring and damper pass unchanged, so they count per radian.
  return AxisOf(motion, limits * kDegToRad, drive, target * kDegToRad, speed * kDegToRad);
}

}  // namespace

ENGINE_DESCRIBE(FixedJoint) {}

ENGINE_DESCRIBE(HingeJoint) {
  FIELD(limits);
  FIELD(drive);
  FIELD(targetAngle);
  FIELD(targetSpeed);
}

JointAxes HingeJoint::Axes() const {
  const JointMotion motion = limits ? JointMotion::Limited : JointMotion::Free;
  // Without limits the empty `Vec2` is only a filler, which `Free` replaces with infinities. The
  // two other angular axes and all linear ones are left at their locked default.
  return {.angular = {AngularAxisOf(motion, limits.value_or(Vec2()), drive, targetAngle, targetSpeed)}};
}

ENGINE_DESCRIBE(RagdollJoint) {
  FIELD(twistLimits);
  FIELD(swingLimits);
}

JointAxes RagdollJoint::Axes() const {
  return {.angular = {AngularAxisOf(JointMotion::Limited, twistLimits),
                      AngularAxisOf(JointMotion::Limited, {-swingLimits.x, swingLimits.x}),
                      AngularAxisOf(JointMotion::Limited, {-swingLimits.y, swingLimits.y})}};
}

ENGINE_DESCRIBE(ConfigurableJoint) {
  FIELD(xMotion);
  FIELD(yMotion);
  FIELD(zMotion);
  FIELD(linearLimit);
  FIELD(xDrive);
  FIELD(yDrive);
  FIELD(zDrive);
  FIELD(targetPosition);
  FIELD(targetVelocity);
  FIELD(angularXMotion);
  FIELD(angularYMotion);
  FIELD(angularZMotion);
  FIELD(angularXLimits);
  FIELD(angularYLimits);
  FIELD(angularZLimits);
  FIELD(angularXDrive);
  FIELD(angularYDrive);
  FIELD(angularZDrive);
  FIELD(targetAngles);
  FIELD(targetAngularSpeed);
}

JointAxes ConfigurableJoint::Axes() const {
  const Vec2 travel(-linearLimit, linearLimit);
  // The fields tell where the connected anchor goes as seen from this body, while the axis
  // measures this body from the connected one, hence the minus: a `targetPosition.z` of -2 becomes
  // a target of 2. Angles already count this body against the other and keep their sign.
  return {{AxisOf(xMotion, travel, xDrive, -targetPosition.x, -targetVelocity.x),
           AxisOf(yMotion, travel, yDrive, -targetPosition.y, -targetVelocity.y),
           AxisOf(zMotion, travel, zDrive, -targetPosition.z, -targetVelocity.z)},
          {AngularAxisOf(angularXMotion, angularXLimits, angularXDrive, targetAngles.x, targetAngularSpeed.x),
           AngularAxisOf(angularYMotion, angularYLimits, angularYDrive, targetAngles.y, targetAngularSpeed.y),
           AngularAxisOf(angularZMotion, angularZLimits, angularZDrive, targetAngles.z, targetAngularSpeed.z)}};
}

}  // namespace engine
