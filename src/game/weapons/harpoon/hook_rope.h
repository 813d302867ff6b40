#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace engine {
class HingeJoint;
}

namespace qz {

/// The head of a hook rope: Backspace, or a tap with an enemy straight ahead, throws it forward; an enemy it meets is
/// hooked by its hinge.
class HeadHookRope : public Component {
 public:
  void SetAction(std::function<void()> fire, std::function<void()> goodFire, std::function<void()> badFire);
  void Fire();

 protected:
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  ENGINE_TYPE(HeadHookRope, Component);

  Ref<HingeJoint> _hingeJoint;
  LayerMask _layerMaskEnemy = LayerMask::Named({"EnemyPart"});
  std::function<void()> _fireAction, _goodFire, _badFire;
};

/// A rope of segments held by a hinge, with a hook head at its end: the segments show when it fires, and a throw that
/// hooks nothing lets go of the holder.
class HookRopeBehavior : public Component {
 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(HookRopeBehavior, Component);
  void OnFire();
  void OnBadFire();

  Ref<HeadHookRope> _headHookRope;
  Ref<HingeJoint> _holderHookRope;
  std::vector<Ref<SceneObject>> _hookRope;
};

/// A test rig: drags a body towards itself, harder the closer it is.
class TestEffectHarpoon : public Component {
 protected:
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(TestEffectHarpoon, Component);

  Ref<RigidBody> targetRB;
  float pullForce = 1.f;
  float maxDistance = 10.f;
};

}  // namespace qz
