#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class RigidBody;
}

namespace qz {

class CarConfigSO;

/// Extra weight for a loose piece, so that wreckage lands rather than floats.
class GravityPhysics : public Component {
 public:
  /// Pulls the body down for one step.
  void GravityPhysic();

  Ref<CarConfigSO> carConfigSO;

 private:
  ENGINE_TYPE(GravityPhysics, Component);
  void OnStart() override;
  void OnPhysicsStep() override { GravityPhysic(); }

  Ref<RigidBody> carRb;
};

}  // namespace qz
