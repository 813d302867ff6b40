#pragma once

#include "game/weapons/turret/turret_projectile_behavior_base.h"

namespace qz {

/// A turret's iron ball: after its blast the spent ball lies where it went off, harmless, until its lifetime ends.
class BallProjectileBehavior : public TurretProjectileBehaviorBase {
 protected:
  void ActionTriggerObject(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(BallProjectileBehavior, TurretProjectileBehaviorBase);
};

/// A turret's nuke: gone in the frame of its blast, which alone stays to be seen.
class NukeProjectileBehavior : public TurretProjectileBehaviorBase {
 protected:
  void ActionTriggerObject(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(NukeProjectileBehavior, TurretProjectileBehaviorBase);
};

}  // namespace qz
