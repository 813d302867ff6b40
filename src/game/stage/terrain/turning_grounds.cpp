/*
 * Carries robots round on moving floors by placing them under an object that turns with the floor.
 * RotatingGround turns itself at each physics step and boards riders onto rotatingRoot;
 * RotationGround boards them, and breakable props, onto its own object. Ground contact leads to
 * the Enter and Exit methods, which hand the robots to GroundRiders.
 */
#include "game/stage/terrain/turning_grounds.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/break_obstacle.h"

namespace qz {

ENGINE_DESCRIBE(RotatingGround) {
  FIELD(rotateSpeedAngles);
  FIELD(rotatingRoot);
  FIELD(rb);
}

ENGINE_DESCRIBE(RotationGround) { FIELD(m_Rigidbody); }

void RotatingGround::OnStart() { SetUpContactTest(); }

void RotatingGround::OnPhysicsStep() {
  if (!rb) return;
  const Quat turned = rb->Rotation() * FromEuler(rotateSpeedAngles * Time::kPhysicsStep);
  rb->MoveRotation(turned);
  // The riders hang under the carrier, so turning it takes them round with the floor.
  if (rotatingRoot) rotatingRoot->SetRotation(turned);
}

// A gripped robot is neither boarded here nor taken off in the matching exit.
void RotatingGround::EnterRotatingGround(Ref<QZChassis> chassis) {
  if (chassis && !chassis->IsGripped()) riders.Board(chassis, rotatingRoot);
}

void RotatingGround::ExitRotatingGround(Ref<QZChassis> chassis) {
  if (chassis && !chassis->IsGripped() && chassis->RobotBaseBody()) riders.Leave(chassis, rotatingRoot);
}

void RotationGround::OnCreate() {
  Base::OnCreate();
  SetUpContactTest();
}

void RotationGround::OnTriggerStayCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<SceneObject> prop = other->object();
  // Stay callbacks repeat, so the parent test avoids reparenting a prop that is already carried.
  if (prop->Get<IBreakObstacle>() && prop->Parent() != object()) prop->SetParent(object());
  ContactGround::OnTriggerStayCallback(other);
}

void RotationGround::OnTriggerExitCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<SceneObject> prop = other->object();
  if (prop->Get<IBreakObstacle>()) {
    // The prop goes to the floor's parent, not to whichever parent it had before.
    prop->SetParent(object()->Parent());
    return;
  }
  ContactGround::OnTriggerExitCallback(other);
}

void RotationGround::EnterMovingGround(Ref<QZChassis> chassis) {
  if (chassis && !chassis->IsGripped()) riders.Board(chassis, object());
}

void RotationGround::ExitMovingGround(Ref<QZChassis> chassis) {
  if (chassis && !chassis->IsGripped()) riders.Leave(chassis, object());
}

}  // namespace qz
