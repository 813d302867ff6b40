#pragma once

#include "game/weapons/colliders/impact_collider.h"

namespace qz {

class SpinnerBehaviour;

/// A spinner's blade: each contact that begins is a hit as strong as the spin, never less than a fifth.
class SpinnerImpactCollider : public ImpactCollider {
 public:
  Ref<SpinnerBehaviour> spinnerBehaviour() const;

 protected:
  void CollisionEnterBehaviour(const Contact& contact) override;
  void CollisionExitBehaviour(const Contact& contact) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SpinnerImpactCollider, ImpactCollider);

  Ref<ParticleEffect> sparkVFX;
};

}  // namespace qz
