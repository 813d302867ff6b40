/*
 * Swings a load below the pulley by a sine of time and lays a three-point cable from anchor to
 * pulley to load on every frame. When the anchor raises OnBreak, HandleBreak gives the load to
 * physics with a push along its last movement, and the cable starts to reel in. OnFrame waits for
 * OnStart to find a load with a parent, because that parent is the pivot.
 */
#include "game/stage/obstacles/props/pulley.h"

#include <cmath>

#include "engine/effects/lines/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/props/pulley_anchor.h"

namespace qz {

ENGINE_DESCRIBE(Pulley) {
  REQUIRED(load);
  FIELD(cable);
  REQUIRED(pulleyAnchor);
  FIELD(loadRigidbody);
  FIELD(swingAngle);
  FIELD(swingSpeed);
  FIELD(rotateYSpeed);
  FIELD(rotationAxis);
  FIELD(forceBonusWhenUnhook);
  FIELD(retractSpeed);
  FIELD(unhookTime);
}

void Pulley::OnStart() {
  if (!load || !load->Parent()) return;
  swingPivot = load->Parent();
  initialAngle = swingPivot->LocalEuler().z;
  // Kept in world space, so the load's place relative to the pivot does not turn with the pivot.
  initialOffset = load->Position() - swingPivot->Position();
  initialTime = Time::Now();
  if (pulleyAnchor) pulleyAnchor->OnBreak.Add(this, &Pulley::HandleBreak);
  cablePoints = {pulleyAnchor ? pulleyAnchor->object()->Position() : object()->Position(), object()->Position(),
                 swingPivot->Position()};
  if (cable) {
    cable->worldSpace = true;
    cable->points = cablePoints;
  }
  if (loadRigidbody) {
    loadRigidbody->SetKinematic(true);
    // Kept in the load's own space, so the cable's end stays on the same spot while the load
    // tumbles.
    hookPointOfLoadRigidbody = loadRigidbody->object()->PointToLocal(swingPivot->Position());
  }
  started = true;
}

void Pulley::OnFrame() {
  if (!started) return;
  if (swingPivot && !(pulleyAnchor && pulleyAnchor->HasBroken())) SwingLoad();
  LayCable();
}

void Pulley::SwingLoad() {
  const Vec3 before = load->Position();
  const float angle = swingAngle * std::sin((Time::Now() - initialTime) * swingSpeed);
  // Turns by the difference from the current angle, not by the full angle. With an initial angle
  // of 0, a pivot at 10 degrees and a target of 12, it turns by 2.
  swingPivot->RotateAround(object()->Position(), object()->DirectionToWorld(rotationAxis),
                           angle - swingPivot->LocalEuler().z + initialAngle);
  load->SetPosition(swingPivot->Position() + initialOffset);
  // Takes out the tilt so that the load hangs upright before it spins about its own up.
  load->SetRotation(FromToRotation(load->Up(), kUp) * load->Rotation());
  load->RotateAround(swingPivot->Position(), load->Up(), rotateYSpeed * Time::Delta());
  const Vec3 moved = load->Position() - before;
  currentDirection = Length(moved) > 0.00001f ? Normalized(moved) : kZero;
}

void Pulley::LayCable() {
  const bool broken = pulleyAnchor && pulleyAnchor->HasBroken();
  const Vec3 pulleyAt = object()->Position();
  const float step = retractSpeed * Time::Delta();
  if (!broken) {
    cablePoints = {pulleyAnchor ? pulleyAnchor->object()->Position() : pulleyAt, pulleyAt,
                   swingPivot ? swingPivot->Position() : pulleyAt};
  } else {
    cablePoints[0] = MoveTowards(cablePoints[0], pulleyAt, step);
    cablePoints[1] = pulleyAt;
    if (!hasUnhook && loadRigidbody && loadRigidbody->object()) {
      cablePoints[2] = loadRigidbody->object()->PointToWorld(hookPointOfLoadRigidbody);
    } else {
      // After the unhook time this end reels in from where it last was on the load.
      cablePoints[2] = MoveTowards(cablePoints[2], pulleyAt, step);
    }
  }
  if (cable) cable->points = cablePoints;
}

void Pulley::HandleBreak() {
  if (loadRigidbody) {
    // A kinematic body ignores forces, so it has to be released before the push.
    loadRigidbody->SetKinematic(false);
    loadRigidbody->AddForce(currentDirection * forceBonusWhenUnhook, ForceMode::VelocityChange);
  }
  const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
  LogInfo("Key Force - {} - currentDirection: {} - forceBonusWhenUnhook: {}",
          text(currentDirection * forceBonusWhenUnhook), text(currentDirection), forceBonusWhenUnhook);
  Start(Unhook());
}

Routine Pulley::Unhook() {
  co_await Seconds(unhookTime);
  hasUnhook = true;
}

}  // namespace qz
