#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace qz {

class QZPart;

/// A shell of a tower turret: it flies one jump arc to its spot and bursts at the first solid thing it touches, hurting
/// the robot piece or breakable prop it touched and knocking away a robot that stays well.
class ProjectileTurret : public Component, public IAttackable {
 public:
  float GetDamage() override { return _damage; }
  /// A flat shot: an arc 1 high, at 40 units a second.
  void FireFoward(Vec3 target);
  /// A lob: an arc a third of the way high, at 20 units a second.
  void FireThrow(Vec3 target);
  /// Pushes the part's body away from the shell and up, unless that leaves its robot too weak or it has none.
  void ForceObject(const Ref<QZPart>& part);
  /// The tower it came from, whose own pieces it passes through.
  void SetOwner(Ref<SceneObject> tower) { owner = tower; }
  bool HasExploded() const { return exploded; }

 protected:
  void OnCreate() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(ProjectileTurret, Component);
  void Launch(Vec3 target, float height, float speed);
  void Explode();

  float _damage = 50.f;   ///< Also the health a robot must keep to be knocked away.
  float _force = 100.f;   ///< Impulse per unit between the centres; a fifth of it lifts.
  float _lifeTime = 5.f;  ///< Seconds from creation.
  Ref<ParticleEffect> _explosionPrefab;
  Ref<Collider> _colliderProjectile;

  Ref<SceneObject> owner;
  bool exploded = false;
};

}  // namespace qz
