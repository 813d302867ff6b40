#pragma once

#include <array>
#include <limits>

#include "engine/core/math/math.h"
#include "engine/core/objects/object.h"

namespace engine {

/// Pulls toward a target: spring x (target - position) + damper x (target velocity - velocity), as a force or torque.
/// Angles count in radians here. Any stiffness is stable.
struct JointDrive {
  float spring = 0.f;
  float damper = 0.f;
  float maxForce = std::numeric_limits<float>::max();

  ENGINE_RECORD(JointDrive);
};

namespace physics {

/// What a joint allows along or about one of its axes, in units or radians. The default is locked.
struct JointAxis {
  bool IsLocked() const { return lower >= upper; }

  float lower = 0.f;
  float upper = 0.f;
  JointDrive drive;
  float target = 0.f;
  float targetVelocity = 0.f;
};

/// Every kind of joint comes down to these.
struct JointAxes {
  std::array<JointAxis, 3> linear;
  std::array<JointAxis, 3> angular;
};

}  // namespace physics
}  // namespace engine
