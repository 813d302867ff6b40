/*
 * Copies vectors to and from Bullet's types, and poses into them, with axes and scale unchanged.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/collision/pose.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  // Bullet's constructor takes w last, unlike glm's usual w-first one.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

}  // namespace engine::physics
