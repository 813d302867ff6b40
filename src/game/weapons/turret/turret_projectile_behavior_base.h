#pragma once

#include "engine/effects/particle_effect.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

/// A shell that a turret lobs at a spot on the ground: it flies one short arc, and at its first solid contact it hits
/// the first damageable thing within its blast. The thrower's part deals the damage; subclasses decide what becomes of
/// the shell afterwards.
class TurretProjectileBehaviorBase : public QZCollider {
 public:
  /// Throws the shell at `landing`. Every shell is in the air for `kFlightTime`, whatever `duration` says.
  virtual void Fire(Ref<PartBehaviour> thrower, Vec3 landing, float jumpPower, float duration);
  /// Names the thrower without throwing.
  void SetPartBehaviour(Ref<PartBehaviour> thrower);
  bool IsThrown() const { return thrown; }

  static constexpr float kFlightTime = 0.3f;

  float lifeTime = 5.f;        ///< Seconds from creation, thrown or not.
  float explodeRadius = 1.5f;  ///< World units.
  float explodeForce = 5.f;    ///< At the blast's centre; none at its edge.

 protected:
  void OnCreate() override;
  void TriggerEnterBehaviour(Ref<Collider> other) override;
  /// What the shell does after a hit; the base keeps it until its lifetime ends.
  virtual void ActionTriggerObject(Ref<Collider> other) {}
  void Explode();

  /// Kept from the throw, so that the shell still knows its side once the turret is gone.
  Ref<QZPart> attacker;
  Ref<ParticleEffect> explodeFX;
  bool thrown = false;

 private:
  ENGINE_TYPE(TurretProjectileBehaviorBase, QZCollider);
};

/// A rocket shell: it vanishes a second after its blast.
class RocketProjectileBehavior : public TurretProjectileBehaviorBase {
 protected:
  void ActionTriggerObject(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(RocketProjectileBehavior, TurretProjectileBehaviorBase);
};

}  // namespace qz
