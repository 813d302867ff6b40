#pragma once

#include "engine/core/math/curve.h"
#include "game/weapons/colliders/impact_collider.h"
#include "game/weapons/harpoon/harpoon_bullet_state.h"

namespace engine {
class LineRenderer;
}

namespace qz {

class CarPhysics;
class QZPartSkin;
class QZRobot;

/// A tethered spear. It flies free; a robot it strikes takes one impact hit and is dragged towards the mount for a
/// while; then the spear flies home along a curve. A rope runs from the mount to the spear all the while.
class HarpoonBulletCollider : public ImpactCollider {
 public:
  void Launch(float speedFactor);
  /// Stops a pull or a flight home, and drags `car`.
  void PullBack(Ref<CarPhysics> car);
  /// Stops a pull or a flight home, and flies home.
  void Revoke();

  HarpoonBulletState State() const { return state; }
  float MaxDistance() const { return maxDistance; }
  /// Seconds after a launch at which the spear is called home whatever it does.
  float maxTime() const { return pullDuration + 2.f; }
  Ref<QZRobot> TargetRobot() const { return targetRobot; }
  Ref<SceneObject> Mount() const { return parent; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void CollisionEnterBehaviour(const Contact& contact) override;

 private:
  ENGINE_TYPE(HarpoonBulletCollider, ImpactCollider);
  Routine Rope();
  Routine Pull(Ref<CarPhysics> car);
  Routine FlyHome();
  bool IsOwnRobotDead() const;

  float revokeDuration = 0.5f;  ///< Seconds of the flight home.
  float launchForce = 20.f;     ///< Impulse per unit of speed factor.
  float pullStrength = 20.f;    ///< Acceleration of the pulled robot, before the curve.
  float pullDuration = 5.f;     ///< Seconds of the longest pull.
  float maxDistance = 10.f;     ///< The rope's length.
  Curve revokeCurve = Curve::Linear();
  Curve pullStrengthCurve = Curve::Constant(1.f);  ///< Over the distance from the mount, world units.
  Ref<SceneObject> bezierMiddlePoint;
  Ref<LineRenderer> ropeLineRenderer;

  Ref<RigidBody> rb;
  Ref<SceneObject> parent;
  Ref<SceneObject> chassis;
  Ref<Collider> m_Collider;
  Ref<CarPhysics> targetCarPhysics;
  Ref<QZRobot> targetRobot;
  HarpoonBulletState state = HarpoonBulletState::OnHome;
  float launchTimeStamp = 0.f;
  Ref<QZPartSkin> partSkin;
  RoutineHandle motion;  ///< The running pull or flight home.
};

}  // namespace qz
