#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Two colliders touching, as one of them sees it.
struct Contact {
  /// The object of the other side's body, or of its collider when it has none.
  Ref<SceneObject> OtherObject() const { return body ? body->object() : collider->object(); }

  Ref<Collider> collider;  ///< The other one.
  Ref<RigidBody> body;     ///< The other one's; empty for scenery.
  Ref<Collider> ownCollider;
  Vec3 point;
  Vec3 normal;            ///< Out of the other collider, toward this one.
  Vec3 impulse;           ///< What this side took along the normal; on entering, the whole blow.
  Vec3 relativeVelocity;  ///< The other's velocity at the point minus this one's, before solving, moves included.
};

}  // namespace engine
