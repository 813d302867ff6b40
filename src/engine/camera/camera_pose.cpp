/*
 * Blends two camera poses by turning both rotations into Euler angles, mixing each angle alone and
 * building a rotation from the result.
 */
#include "engine/camera/camera_pose.h"

namespace engine {

CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t) {
  const Vec3 a = ToEuler(from.rotation);
  const Vec3 b = ToEuler(to.rotation);
  return {Lerp(from.position, to.position, t),
          FromEuler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)),
          Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.lensShift, to.lensShift, t)};
}

}  // namespace engine
