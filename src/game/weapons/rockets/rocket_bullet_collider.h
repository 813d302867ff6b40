#pragma once

#include "engine/core/math/curve.h"
#include "engine/effects/particle_effect.h"
#include "game/weapons/axis.h"
#include "game/weapons/colliders/qz_collider.h"

namespace engine {
class Mesh;
}

namespace qz {

class QZPartSkin;

/// A rocket pod's rocket. Launched, it flies along its own axes at a speed that follows its curve, and at its first
/// solid contact it bursts: one hit, weaker with distance, on the first damageable collider in its blast. It goes two
/// seconds after the burst, or at the end of its lifetime.
class RocketBulletCollider : public QZCollider {
 public:
  static constexpr float LAUCH_MAX_SPEED_DEFAULT = 100.f;

  /// Binds it to its launcher, whose part it hits with and whose skin it wears.
  void SetPartBehaviour(Ref<PartBehaviour> behaviour);
  /// `speedFactor` changes nothing: the curve sets the speed.
  void Launch(float speedFactor);
  float CurrentSpeed() const { return currentSpeed; }
  bool HasExploded() const { return exploded; }

 protected:
  void TriggerEnterBehaviour(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(RocketBulletCollider, QZCollider);
  Routine Flight();

  float bulletLifeTime = 10.f;  ///< Seconds; also the time base of the speed curve.
  float explodeRadius = 1.5f;
  float explodeForce = 5.f;  ///< At the blast's centre, falling to 0 at its edge.
  float launchMaxSpeed = LAUCH_MAX_SPEED_DEFAULT;
  Ref<Mesh> meshRenderer;
  std::vector<QZAxis> movingDir;
  Curve animationCurve;           ///< Fraction of the top speed over the flight's fraction of its lifetime.
  Ref<ParticleEffect> explodeFX;  ///< Also the blast's centre.
  Ref<ParticleEffect> smokeFX;
  Ref<QZPartSkin> partSkin;
  float currentSpeed = 0.f;

  RoutineHandle flight;
  Ref<QZPart> attacker;  ///< Kept from the launcher: the launcher may go before the rocket.
  bool exploded = false;
};

}  // namespace qz
