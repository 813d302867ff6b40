#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class RigidBody;
}

namespace qz {

class EventParams;

/// The post a pulley's cable is tied to. A weapon's hit, a hard ram (or any touch, with `m_IsCollisionBreak`), or
/// losing the ground under it tears it loose: it is thrown up, falls and shrinks away, and its load drops.
class PulleyAnchor : public Component, public IDamagable {
 public:
  Event<> OnBreak;

  bool HasBroken() const { return hasBroken; }
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  /// Breaks it without telling analytics, for authors.
  void TestBreak() { Break(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  ENGINE_TYPE(PulleyAnchor, Component);
  void HandlePartCollide(const EventParams& parameters);
  /// True when this call broke it.
  bool Break();
  Routine FallAway();

  float _breakForceMagnitudeThreshold = 500.f;  ///< A ram's impulse above this breaks it.
  Ref<RigidBody> m_AnchorRigidbody;
  bool m_IsCollisionBreak = false;
  float m_ExplosionForce = 20.f;  ///< Impulse that throws the torn-loose post.
  float m_ExplosionRadius = 10.f;
  float m_UpwardModifier = 2.f;
  LayerMask m_GroundLayer = {};
  float m_RaycastDistance = 1.f;  ///< It breaks when no ground lies this near below it.
  bool hasBroken = false;
};

}  // namespace qz
