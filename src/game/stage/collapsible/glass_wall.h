#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Mesh;
class RigidBody;
}  // namespace engine

namespace qz {

class EventParams;

/// A piece that hangs in place until anything touches or hits it; then it falls, and two seconds later shrinks away.
class OnCollisionEnableRB : public Component, public IDamagable {
 public:
  static constexpr float kLinger = 2.f;  ///< Seconds from the release until the piece shrinks.
  static constexpr float kShrink = 0.5f;

  ActionList<> OnGravity;  ///< Each time the piece is released.

  void ReceiveDamage(IAttackable& attacker, float forceTaken) override { Release(); }
  void HandlePartCollide(const EventParams& parameters);
  void Release();
  /// Takes the piece's own rigid body, for authors.
  void Load();

 private:
  ENGINE_TYPE(OnCollisionEnableRB, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnContactEnter(const Contact& contact) override { Release(); }
  void Vanish();

  Ref<RigidBody> m_Rigidbody;
};

/// A glass wall that shows its panes once any of them is knocked loose: the intact wall goes and the pieces take its
/// place, each falling when it is hit.
class WallGlassHandle : public Component {
 public:
  bool IsBroken() const { return broken; }

  ActionList<> onBreak;  ///< Once, as the sheet gives way.

 private:
  ENGINE_TYPE(WallGlassHandle, Component);
  void OnStart() override;
  void Break();

  Ref<SceneObject> m_WallDefault;
  std::vector<Ref<Mesh>> m_WallRenderer;
  std::vector<Ref<RigidBody>> m_Rigidbodies;
  std::vector<Ref<OnCollisionEnableRB>> m_OnCollisionEnableRB;
  bool broken = false;
};

}  // namespace qz
