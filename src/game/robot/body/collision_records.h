#pragma once

#include <functional>

#include "engine/physics/contact.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Where a weapon met a body. Trigger weapons fill it themselves.
struct CollisionInfo {
  CollisionInfo() = default;
  CollisionInfo(Ref<RigidBody> body, Vec3 relativeVelocity, Vec3 contactPoint)
      : body(body), relativeVelocity(relativeVelocity), contactPoint(contactPoint) {}
  explicit CollisionInfo(const Contact& contact)
      : body(contact.body), relativeVelocity(contact.relativeVelocity), contactPoint(contact.point) {}

  Ref<RigidBody> body;  ///< The one that was hit.
  Vec3 relativeVelocity;
  Vec3 contactPoint;
};

/// The last hit that a chassis handled, for weapons that push in their own way.
struct CollisionData {
  Ref<RigidBody> chassisRb;
  CollisionInfo collisionInfo;
  float originManualForce = 0.f;
  float forceMultiplier = 1.f;
  float manualForce = 0.f;
};

/// What a weapon may pass in the fourth slot of a hit, to push the victim its own way.
using ForceCallback = std::function<void(const CollisionData&)>;

}  // namespace qz
