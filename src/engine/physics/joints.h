#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/physics/joint.h"

namespace engine {

// Angles are degrees of the joint's body against the connected one, counted from the rest pose, and turn the way
// `AngleAxis` does. Limits lie within -180 to 180.

/// Welds two bodies together.
class FixedJoint : public Joint {
 private:
  ENGINE_TYPE(FixedJoint, Joint);
  physics::JointAxes Axes() const override { return {}; }
};

/// Lets the body turn about `axis` only.
class HingeJoint : public Joint {
 public:
  std::optional<Vec2> limits;  ///< The least and the greatest angle; without them it turns freely.
  JointDrive drive;
  float targetAngle = 0.f;
  float targetSpeed = 0.f;  ///< Degrees a second; a drive with only a damper is a motor.

 private:
  ENGINE_TYPE(HingeJoint, Joint);
  physics::JointAxes Axes() const override;
};

/// A shoulder or a hip: twists about `axis` and swings about the other two, within limits.
class RagdollJoint : public Joint {
 public:
  Vec2 twistLimits{-20.f, 70.f};
  Vec2 swingLimits{40.f, 40.f};  ///< To either side, about the joint's Y and Z.

 private:
  ENGINE_TYPE(RagdollJoint, Joint);
  physics::JointAxes Axes() const override;
};

ENGINE_ENUM(JointMotion, Locked, Limited, Free);

/// A joint whose six axes are each locked, limited or free, and may be driven.
class ConfigurableJoint : public Joint {
 public:
  JointMotion xMotion = JointMotion::Locked, yMotion = JointMotion::Locked, zMotion = JointMotion::Locked;
  float linearLimit = 0.f;  ///< World units to either side.
  JointDrive xDrive, yDrive, zDrive;
  /// Where the drives bring the connected anchor, seen from this body: (0, 0, -2) sends the body 2 forward.
  Vec3 targetPosition;
  Vec3 targetVelocity;  ///< Of the connected anchor, likewise.

  JointMotion angularXMotion = JointMotion::Locked, angularYMotion = JointMotion::Locked,
              angularZMotion = JointMotion::Locked;
  Vec2 angularXLimits, angularYLimits, angularZLimits;  ///< The least and the greatest angle.
  JointDrive angularXDrive, angularYDrive, angularZDrive;
  Vec3 targetAngles;
  Vec3 targetAngularSpeed;  ///< Degrees a second.

 private:
  ENGINE_TYPE(ConfigurableJoint, Joint);
  physics::JointAxes Axes() const override;
};

}  // namespace engine
