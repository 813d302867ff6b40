/*
 * Adds gravity as an acceleration each physics step, so mass makes no difference; without a body
 * or a config nothing is added.
 */
#include "game/robot/driving/gravity_physics.h"

#include "engine/physics/physics.h"
#include "game/robot/driving/car_config_so.h"

namespace qz {

ENGINE_DESCRIBE(GravityPhysics) { FIELD(carConfigSO); }

void GravityPhysics::OnStart() { carRb = Get<RigidBody>(); }

void GravityPhysics::GravityPhysic() {
  if (carRb && carConfigSO) carRb->AddForce(Physics::Gravity() * carConfigSO->GravityFactor(), ForceMode::Acceleration);
}

}  // namespace qz
