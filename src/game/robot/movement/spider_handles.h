#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class Joint;
class SteppingLegs;
}  // namespace engine

namespace qz {

class CarPhysics;
class QZRobot;

/// Hangs a walking body's legs on its chassis, through the joint below it.
class SpiderRigHandle : public Component {
 private:
  ENGINE_TYPE(SpiderRigHandle, Component);
  void OnCreate() override;
  void OnStart() override;
  Routine Hang();

  Ref<Joint> _fixedJoint;
};

/// Lets a walking body's legs fall off when its robot dies, and swaps the body's collider for the wreck's.
class SpiderDeadHandle : public Component {
 private:
  ENGINE_TYPE(SpiderDeadHandle, Component);
  void OnStart() override;
  void OnDestroy() override;
  void OnRobotHealthChanged();

  Ref<Collider> _colliderBody;
  Ref<Collider> _colliderModel;
  Ref<SteppingLegs> _legsAnimator;
  std::vector<Ref<SceneObject>> legs;
  std::vector<Ref<Collider>> colliderLegs;
  Ref<CarPhysics> _carPhysics;
  Ref<QZRobot> _robot;
};

/// Marks a body that takes no jolt. It has no behaviour of its own.
class AntiShock : public Component {
 private:
  ENGINE_TYPE(AntiShock, Component);
};

}  // namespace qz
