#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class Material;
class Mesh;
class ParticleEffect;
class RigidBody;
}  // namespace engine

namespace qz {

class Gun;
class IAttackable;

/// A plain bullet of the auto-aim gun: it flies as a body and hurts the first thing it touches.
class Bullet : public Component {
 public:
  /// Sets it off from its gun, coloured for its side.
  void Launch(Ref<Gun> gun, Vec3 velocity);

 private:
  ENGINE_TYPE(Bullet, Component);
  void OnTriggerEnter(Ref<engine::Collider> other) override;
  void Stop();

  Ref<engine::RigidBody> bulletRb;
  Ref<engine::Collider> bulletCollider;
  Ref<engine::ParticleEffect> hitParticle;
  Ref<Material> m_PlayerMaterial;
  Ref<Material> m_OppoentMaterial;
  Ref<engine::Mesh> m_Meshrenderer;
  Ref<Gun> m_Attackable;
  bool hasHit = false;
};

}  // namespace qz
