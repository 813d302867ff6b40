#include "game/weapons/turret/ball_projectile_behavior.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(BallProjectileBehavior) {}
ENGINE_DESCRIBE(NukeProjectileBehavior) {}

// The blast's effect is the base's: it leaves the shell at the point of impact and plays there.

void BallProjectileBehavior::ActionTriggerObject(Ref<Collider> other) {
  TurretProjectileBehaviorBase::ActionTriggerObject(other);
  // It lies where it went off: its throw ends, and without its behaviour it reacts to nothing more while its object
  // waits for the lifetime's end.
  tween::Kill(object());
  DestroyComponentNow(this);
}

void NukeProjectileBehavior::ActionTriggerObject(Ref<Collider> other) {
  TurretProjectileBehaviorBase::ActionTriggerObject(other);
  if (const Ref<Collider> first = object()->Get<Collider>()) first->SetEnabled(false);
  Destroy(object());
}

}  // namespace qz
