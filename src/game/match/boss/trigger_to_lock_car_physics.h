#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class CarPhysics;

/// Holds the first car that drives into its trigger until `UnlockCarPhysics`; then it lets it go.
class TriggerToLockCarPhysics : public Component {
 public:
  void UnlockCarPhysics();
  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<CarPhysics> carPhysics;

 private:
  ENGINE_TYPE(TriggerToLockCarPhysics, Component);
};

}  // namespace qz
