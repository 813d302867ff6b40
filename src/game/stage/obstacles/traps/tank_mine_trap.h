#pragma once

#include "game/robot/body/damage_interfaces.h"
#include "game/stage/obstacles/explodable.h"
#include "game/stage/obstacles/traps/explosion_hits.h"

namespace engine {
class Collider;
class ParticleEffect;
class Renderer;
}  // namespace engine

namespace qz {

/// A land mine: whatever touches or hurts it sets it off a tenth of a second later. It hurts every robot and every
/// other damageable thing in reach once, but never another explosive.
class TankMineTrap : public Component, public IAttackable, public IDamagable, public IExplodable {
 public:
  float GetDamage() override { return _damage; }
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  void Explode() override;
  bool IsExploded() const { return m_IsExplode; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(TankMineTrap, Component);
  Routine ShowWarning();
  Routine ExplodeSoon();

  float m_ZoneExplode = 3.f;  ///< Blast radius.
  float _damage = 100.f;
  float _force = 1000.f;  ///< Impulse per unit of a part's distance from the mine; a fifth of it lifts.
  Ref<Renderer> _tankMineMeshRender;
  Ref<ParticleEffect> _explosionEffect;
  Ref<ParticleEffect> _warningEffect;
  Ref<Collider> _colliderTankMine;
  bool m_IsExplode = false;
  bool m_IsPending = false;
  ExplosionHits m_Hits;
};

}  // namespace qz
