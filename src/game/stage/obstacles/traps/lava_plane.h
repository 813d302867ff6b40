#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Collider;
}

namespace qz {

/// Lava: a robot that touches it takes a blow that no armour survives.
class LavaPlane : public Component, public IAttackable {
 public:
  float GetDamage() override { return 999999.f; }

 protected:
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(LavaPlane, Component);
};

}  // namespace qz
