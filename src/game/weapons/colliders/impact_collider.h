#pragma once

#include "engine/effects/particle_effect.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

struct QueryResult;

/// One hit for each contact that begins; the receiving chassis keeps the cool-down.
class ImpactCollider : public QZCollider {
 protected:
  void CollisionEnterBehaviour(const Contact& contact) override;
  /// The contact is with a damageable body other than the ground, and the part may hurt it now (`query` says how).
  bool IsStrike(const Contact& contact, QueryResult& query);
  /// Hurts through the attacking part at the multiplier of `query`, with the impact's effect and sound.
  void Strike(const Contact& contact, const QueryResult& query);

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
