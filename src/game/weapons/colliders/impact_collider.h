#pragma once

#include "engine/effects/particle_effect.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

/// One hit for each contact that begins; the receiving chassis keeps the cool-down.
class ImpactCollider : public QZCollider {
 protected:
  void CollisionEnterBehaviour(const Contact& contact) override;

  float collisionForce = 5.f;
  Ref<ParticleEffect> impactVFX;

 private:
  ENGINE_TYPE(ImpactCollider, QZCollider);
};

/// The blade-storm smasher's strike.
class BladeStormImpactCollider : public ImpactCollider {
 private:
  ENGINE_TYPE(BladeStormImpactCollider, ImpactCollider);
};

}  // namespace qz
