#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Collider;
class NavObstacle;
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

/// A scaffold that only an explosion shatters: its planks fly from the blast, fall and shrink away, and the way it
/// blocked opens. Any other hit leaves it standing.
class ScaffoldBreakHandle : public Component, public IDamagable {
 public:
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  /// Shatters it round `pointEx`; what is left of a shattered one is thrown again.
  void Break(Ref<SceneObject> pointEx);
  bool IsBroken() const { return broken; }

 private:
  ENGINE_TYPE(ScaffoldBreakHandle, Component);
  Routine ClearDebris(Ref<RigidBody> debris);

  Ref<SceneObject> m_HidenPlane;
  Ref<SceneObject> m_ParrentDebris;
  Ref<Collider> m_ColliderStaffold;
  Ref<NavObstacle> m_NavMeshObstacle;
  Ref<SceneObject> m_ColliderDefault;
  std::vector<Ref<Renderer>> m_ScaffoldDefaults;
  std::vector<Ref<RigidBody>> m_DebrisRigidbodys;
  float m_ExplosionForce = 20.f;  ///< Impulse on each plank.
  float m_ExplosionRadius = 10.f;
  float m_UpwardModifier = 2.f;
  bool broken = false;
};

}  // namespace qz
