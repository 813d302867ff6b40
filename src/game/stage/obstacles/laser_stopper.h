#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace qz {

/// A prop that stops one-pillar beams at its collider. Hits on it do nothing.
class LaserStopper : public Component, public IDamagable {
 public:
  void ReceiveDamage(IAttackable&, float) override {}

 private:
  ENGINE_TYPE(LaserStopper, Component);
};

}  // namespace qz
