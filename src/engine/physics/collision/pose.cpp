/*
 * Converts between rotations, turn vectors and the motion that joins two poses. Advance undoes
 * TwistBetween over the same seconds if given the pivot's world position in the first pose, since
 * one takes it in world space and the other in local.
 */
#include "engine/physics/collision/pose.h"

#include <cmath>

namespace engine::physics {

Vec3 TurnOf(Quat rotation) {
  // A quaternion and its negative are the same rotation; a negative w describes the long way
  // round, so 270 degrees becomes 90 about the opposite axis.
  if (rotation.w < 0.f) rotation = -rotation;
  const Vec3 axis(rotation.x, rotation.y, rotation.z);
  const float sine = glm::length(axis);
  // For small angles the sine of the half angle is nearly the half angle, which avoids dividing by
  // zero.
  return sine < 1e-3f ? axis * 2.f : axis * (2.f * std::atan2(sine, rotation.w) / sine);
}

Quat RotationOf(Vec3 turn) {
  const float angle = glm::length(turn);
  // The small-angle form is not quite of unit length; Advance normalizes its product.
  return angle < 1e-3f ? Quat(1.f, turn * 0.5f) : glm::angleAxis(angle, turn / angle);
}

Pose Advance(const Pose& pose, Vec3 pivot, const Twist& twist, float seconds) {
  if (twist.angular == Vec3(0.f)) return {pose.position + twist.linear * seconds, pose.rotation};
  const Quat turn = RotationOf(twist.angular * seconds);
  return {pivot + twist.linear * seconds + turn * (pose.position - pivot), glm::normalize(turn * pose.rotation)};
}

Twist TwistBetween(const Pose& from, const Pose& to, Vec3 pivot, float seconds) {
  return {(to.ToWorld(pivot) - from.ToWorld(pivot)) / seconds,
          TurnOf(to.rotation * glm::conjugate(from.rotation)) / seconds};
}

Pose Blend(const Pose& from, const Pose& to, float fraction) {
  return {glm::mix(from.position, to.position, fraction), glm::slerp(from.rotation, to.rotation, fraction)};
}

bool AlmostEqual(const Pose& a, const Pose& b) {
  constexpr float kTolerance = 1e-4f;
  const Quat turn = a.rotation * glm::conjugate(b.rotation);
  return glm::distance(a.position, b.position) < kTolerance && glm::length(Vec3(turn.x, turn.y, turn.z)) < kTolerance;
}

bool IsJump(const Pose& from, const Pose& to) {
  constexpr float kDistance = 1.5f;
  constexpr float kCosineOfHalfAngle = 0.866f;  // 60 degrees
  // The dot product is the cosine of half the angle between them, its sign meaningless.
  return glm::distance(from.position, to.position) > kDistance ||
         std::abs(glm::dot(from.rotation, to.rotation)) < kCosineOfHalfAngle;
}

}  // namespace engine::physics
