#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace qz {

class VFXReturnPool;

/// A small prop that tumbles away when a robot drives into it or shoots it: it hops off, tips over, shrinks and is
/// gone in half a second. Its component's enabled flag is its state: enabled while it stands.
class CollapsibleObj : public Component, public IDamagable {
 public:
  static constexpr float kDuration = 0.5f;  ///< Seconds of the tumble.

  bool IsCollapsed() const { return !IsEnabled(); }
  /// Throws the prop along `direction`; straight up when that is zero.
  virtual void Collapse(Vec3 direction);
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;

 protected:
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(CollapsibleObj, Component);
  void Hide();

  Ref<VFXReturnPool> collapseParticlePrefab;  ///< Played from the shared pool, so it outlives the prop.
};

/// A tree that leaves its stump behind and crashes as it falls.
class CollapsibleTree : public CollapsibleObj {
 public:
  void Collapse(Vec3 direction) override;

 private:
  ENGINE_TYPE(CollapsibleTree, CollapsibleObj);
  Ref<SceneObject> stumpPrefab;
};

}  // namespace qz
