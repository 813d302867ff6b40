#pragma once

#include "game/stage/terrain/contact_ground.h"
#include "game/stage/terrain/ground_riders.h"
#include "game/stage/terrain/moving_ground.h"

namespace engine {
class RigidBody;
}

namespace qz {

/// A floor that turns at a steady speed and carries the robots whose downward ray hits it.
class RotatingGround : public ContactGround, public IDynamicGround {
 public:
  void EnterRotatingGround(Ref<QZChassis> chassis);
  void ExitRotatingGround(Ref<QZChassis> chassis);

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnRobotOnGround(Ref<QZChassis> chassis) override { EnterRotatingGround(chassis); }
  void OnRobotOffGround(Ref<QZChassis> chassis) override { ExitRotatingGround(chassis); }

 private:
  ENGINE_TYPE(RotatingGround, ContactGround);
  Vec3 rotateSpeedAngles{0.f, 90.f, 0.f};  ///< Degrees a second about the body's own axes.
  Ref<SceneObject> rotatingRoot;           ///< Turns with the body and holds the riders.
  Ref<RigidBody> rb;
  GroundRiders riders;
};

/// A floor that something else turns or moves: it carries the robots on it, and the breakable props standing on it,
/// under its own transform.
class RotationGround : public ContactGround {
 public:
  void EnterMovingGround(Ref<QZChassis> chassis);
  void ExitMovingGround(Ref<QZChassis> chassis);

 protected:
  void OnCreate() override;
  void OnRobotOnGround(Ref<QZChassis> chassis) override { EnterMovingGround(chassis); }
  void OnRobotOffGround(Ref<QZChassis> chassis) override { ExitMovingGround(chassis); }
  void OnTriggerStayCallback(Ref<Collider> other) override;
  void OnTriggerExitCallback(Ref<Collider> other) override;

 private:
  ENGINE_TYPE(RotationGround, ContactGround);
  Ref<RigidBody> m_Rigidbody;  ///< The floor's body, moved by whatever turns it.
  GroundRiders riders;
};

}  // namespace qz
