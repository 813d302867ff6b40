#include "game/weapons/turret/ball_projectile_behavior.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(BallProjectileBehavior) {}
ENGINE_DESCRIBE(NukeProjectileBehavior) {}

// The blast's effect is the base's: it leaves the shell at the point of impact and plays there.

void BallProjectileBehavior::ActionTriggerObject(Ref<Collider> other) {
  TurretProjectileBehaviorBase::ActionTriggerObject(other);
  // It lies where it went off: its throw ends, it drops onto the floor below rather than hang where it struck, and
  // without its behaviour it reacts to nothing more while its object waits for the lifetime's end.
  tween::Kill(object());
  const Vec3 here = object()->Position();
  if (const auto floor =
          Physics::Raycast(here, -kUp, 10.f, LayerMask::Named({"Ground", "Default"}), Triggers::Ignore)) {
    tween::Move(object(), floor->point + kUp * 0.3f, 0.35f).Ease(Ease::OutBounce);
  }
  DestroyComponentNow(this);
}

void NukeProjectileBehavior::ActionTriggerObject(Ref<Collider> other) {
  TurretProjectileBehaviorBase::ActionTriggerObject(other);
  if (const Ref<Collider> first = object()->Get<Collider>()) first->SetEnabled(false);
  Destroy(object());
}

}  // namespace qz
