/*
 * Switches off the CarPhysics of a car that enters, remembers it for UnlockCarPhysics, and
 * disables its own box collider so that it catches no further car.
 */
#include "game/match/boss/trigger_to_lock_car_physics.h"

#include "engine/physics/primitive_colliders.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(TriggerToLockCarPhysics) { ACTION(UnlockCarPhysics); }

void TriggerToLockCarPhysics::OnTriggerEnter(Ref<Collider> other) {
  carPhysics = other ? other->object()->Get<CarPhysics>() : nullptr;
  // Anything without CarPhysics leaves the box on, still waiting for a car.
  if (!carPhysics) return;
  carPhysics->SetEnabled(false);
  if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
}

void TriggerToLockCarPhysics::UnlockCarPhysics() {
  if (carPhysics) carPhysics->SetEnabled(true);
}

}  // namespace qz
