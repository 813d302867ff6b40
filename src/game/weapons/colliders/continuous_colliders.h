#pragma once

#include "game/weapons/colliders/qz_collider.h"

namespace qz {

/// Deals a weak hit at a fixed rate while a contact lasts, rocking the victim up on alternate sides. One cool-down
/// for all victims.
class ContinuousCollider : public QZCollider {
 public:
  virtual float DamageCooldown() const { return 0.2f; }
  virtual void HandleApplyCollisionForce(const CollisionData& data);

 protected:
  void OnStart() override;
  void CollisionStayBehaviour(const Contact& contact) override;

  float collideForce = 2.f;  ///< Upward speed of each rock.
  float lastInflictedDamageTime = 0.f;
  float damageCoolDownHandle = 0.f;  ///< 0 or less takes `DamageCooldown`.
  bool isLeft = false;

 private:
  ENGINE_TYPE(ContinuousCollider, QZCollider);
};

/// The same rate on trigger overlaps, for guns whose damaging volume is a trigger; only damages.
class ContinuousTriggerCollider : public ContinuousCollider {
 public:
  bool CanInflictDamage() const { return canInflictDamage; }
  void SetCanInflictDamage(bool can) { canInflictDamage = can; }
  /// `initialValue` halved `stackIndex` times.
  static float GetValueAtStack(int stackIndex, float initialValue);

 protected:
  void CollisionStayBehaviour(const Contact& contact) override {}
  void TriggerStayBehaviour(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(ContinuousTriggerCollider, ContinuousCollider);

  bool canInflictDamage = false;
};

}  // namespace qz
