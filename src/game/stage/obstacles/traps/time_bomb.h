#pragma once

#include "game/robot/body/damage_interfaces.h"
#include "game/stage/obstacles/explodable.h"
#include "game/stage/obstacles/traps/explosion_hits.h"

namespace engine {
class Collider;
class Image;
class LookAtConstraint;
class ParticleEffect;
class Renderer;
}  // namespace engine

namespace qz {

/// A bomb that a robot bumping into it arms: it goes off when its countdown runs out, or at once when hurt. The blast
/// hurts and throws every robot in reach and hurts everything else, other explosives included.
class TimeBomb : public Component, public IAttackable, public IDamagable, public IExplodable {
 public:
  float GetDamage() override { return m_Damage; }
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  /// Nothing calls it; the bomb's own blast is `Explode`.
  void Explode() override {}
  void StartCountdown();
  void Blast();
  bool IsExploded() const { return m_IsExplode; }
  bool IsCountingDown() const { return _isCountingDown; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  ENGINE_TYPE(TimeBomb, Component);
  Routine BlastSoon();

  float m_ZoneExplode = 3.f;
  float m_Damage = 100.f;
  float m_Force = 1000.f;  ///< Impulse per unit of a part's distance from the bomb; a fifth of it lifts.
  float m_CountdownTime = 5.f;
  float m_MinForceActiveBomb = 1.f;  ///< The speed a robot must have to arm it.
  Ref<Renderer> m_BombMeshRenderer;
  Ref<ParticleEffect> m_ExplosionEffect;
  Ref<ParticleEffect> m_WarningEffect;
  Ref<Image> m_TimerImage;
  Ref<LookAtConstraint> m_LookAtConstraint;
  Ref<Collider> m_BombCollider;
  bool _isCountingDown = false;
  bool m_IsExplode = false;
  bool m_IsPending = false;
  ExplosionHits m_Hits;
};

}  // namespace qz
