#pragma once

#include "game/weapons/colliders/qz_collider.h"

namespace qz {

/// A laser beam's trigger: damages what stays in it, faster while its weapon is boosted.
class LazerCollider : public QZCollider {
 public:
  virtual float DamageCooldown() const { return 0.2f; }
  static float GetValueAtStack(int stackIndex, float initialValue);

 protected:
  void TriggerStayBehaviour(Ref<Collider> other) override;

  float lastInflictedDamageTime = 0.f;

 private:
  ENGINE_TYPE(LazerCollider, QZCollider);
};

/// A taser's trigger: damages what stays in it every 0.2 seconds.
class TaserCollider : public QZCollider {
 protected:
  void TriggerStayBehaviour(Ref<Collider> other) override;

  float lastInflictedDamageTime = 0.f;

 private:
  ENGINE_TYPE(TaserCollider, QZCollider);
};

}  // namespace qz
