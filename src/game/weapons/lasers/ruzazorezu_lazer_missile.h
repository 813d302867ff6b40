#pragma once

#include <functional>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

class LaserExplosion;
class RuzazorezuLazerGunBehaviour;

/// The orb gun's missile: flies off its launch push and bursts on its first solid contact, through the blast that
/// its gun gave it. It goes by itself, a second after the burst or at the end of its lifetime.
class RuzazorezuLazerMissile : public Component {
 public:
  using HitCallback = std::function<void(Ref<IDamagable>)>;

  /// Sends it off along its forward, on the gun's layer.
  void Lanch(Ref<RuzazorezuLazerGunBehaviour> gun, HitCallback objectHit);
  bool HasExploded() const { return exploded; }

 private:
  ENGINE_TYPE(RuzazorezuLazerMissile, Component);
  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<RigidBody> missileRb;
  Ref<Collider> missileCollider;
  std::vector<Ref<Renderer>> missileRenderers;
  HitCallback onObjectHit;
  Ref<RuzazorezuLazerGunBehaviour> laserGun;
  Ref<LaserExplosion> explosion;  ///< Kept from the gun: the blast outlives it.
  bool exploded = false;
};

}  // namespace qz
