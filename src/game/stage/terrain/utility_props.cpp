/*
 * Drives pads that speed up, launch or carry what touches them. The accelerating and jumping pads
 * resolve a trigger's collider to a robot through RobotOf, test their cooldowns, change the
 * velocity of the robot's base body and list the robot as having reached the pad; leaving the
 * trigger takes it off that list. The movable pad uses no triggers and places itself each frame
 * from the clock.
 */
#include "game/stage/terrain/utility_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "game/framework/sound/sound_manager.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/terrain/contact_ground.h"

namespace qz {

ENGINE_DESCRIBE(UtilityProps) {}

ENGINE_DESCRIBE(AcceleratingPad) {
  FIELD(forceVector);
  FIELD(padMeshRenderer);
  FIELD(offsetOverTime);
}

ENGINE_DESCRIBE(JumpingPad) {
  FIELD(cooldownTime);
  FIELD(forceVector);
  FIELD(padRenderer);
}

ENGINE_DESCRIBE(MovablePad) {
  FIELD(m_IsActive);
  FIELD(m_Speed);
  FIELD(m_MoveRange);
  FIELD(m_MoveDirection);
}

ENGINE_DESCRIBE(BombBall) {}
ENGINE_DESCRIBE(LaserStopper) {}
ENGINE_DESCRIBE(BlockItem) {}

namespace {

void PlayPadSound() { PlaySound(GeneralSFX::UIDropBox); }

}  // namespace

void UtilityProps::AddEnterPointRobot(Ref<QZRobot> robot) {
  if (!robot) return;
  // Pads call this at each boost or launch, so a robot already listed is not added again.
  if (std::ranges::find(enterNavPointRobots, robot) == enterNavPointRobots.end()) enterNavPointRobots.push_back(robot);
}

void UtilityProps::RemoveEnterPointRobot(Ref<QZRobot> robot) { std::erase(enterNavPointRobots, robot); }

bool UtilityProps::IsRobotReached(QZRobot& robot) {
  return std::ranges::any_of(enterNavPointRobots, [&](const Ref<QZRobot>& entered) { return entered.get() == &robot; });
}

// Accepts only a solid collider whose body is the robot's base body. A part that moves on a body
// of its own therefore does not set off a pad.
Ref<QZRobot> UtilityProps::RobotOf(const Ref<Collider>& collider) {
  if (!collider || collider->IsTrigger()) return nullptr;
  const Ref<QZPart> part = PartOf(collider);
  if (!part || !part->RobotBaseBody() || part->RobotBaseBody() != collider->Body()) return nullptr;
  const Ref<QZChassis> chassis = part->RobotChassis();
  return chassis ? chassis->Robot() : nullptr;
}

Vec3 UtilityProps::ForceDirectionOf(Vec3 forceVector) const {
  // A vector of almost no length has no direction, and normalizing it would divide by about zero.
  if (Length(forceVector) < 0.00001f) return Vec3(0.f);
  return Normalized(object()->Rotation() * forceVector);
}

// Accelerating pad.

void AcceleratingPad::OnStart() {
  if (padMeshRenderer) {
    boostSignMaterial = padMeshRenderer->OwnMaterial(0);
  }
  // Replaces whatever the field held before the start: the offset moves by a third each second, a
  // full unit in three.
  offsetOverTime = Vec2(0.f, 1.f / 3.f);
}

void AcceleratingPad::OnFrame() {
  if (boostSignMaterial) boostSignMaterial->offset -= offsetOverTime * Time::Delta();
}

void AcceleratingPad::OnTriggerStay(Ref<Collider> other) {
  const Ref<QZRobot> robot = RobotOf(other);
  if (!robot) return;
  Boost(robot, other->ClosestPoint(object()->Position()));
}

void AcceleratingPad::OnTriggerExit(Ref<Collider> other) {
  if (const Ref<QZRobot> robot = RobotOf(other)) RemoveEnterPointRobot(robot);
}

// Called for as long as the robot touches the pad, so the time stored per body spaces the boosts
// out. The velocity is replaced, not added to, and is higher the further back the contact lies on
// the pad's local z: with a force vector of length 20, contact at z = -2 gives 22 and at z = 2
// gives 18.
void AcceleratingPad::Boost(Ref<QZRobot> robot, Vec3 contactPoint) {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
  if (!body) return;
  const float now = Time::Now();
  const auto last = lastTimeBoostSpeedDict.find(body.get());
  if (now - (last == lastTimeBoostSpeedDict.end() ? 0.f : last->second) <= TweentyFrame) return;
  lastTimeBoostSpeedDict[body.get()] = now;
  const float along = object()->PointToLocal(contactPoint).z;
  body->SetVelocity(GetForceDirection() * (Length(forceVector) - along));
  if (const Ref<CarPhysics> car = chassis->CarPhysics()) {
    car->TireGripFactor = 0.f;
    car->SetLockBrakeTime(DurationDisableSteeringForce);
    Start(RestoreGrip(robot));
  }
  AddEnterPointRobot(robot);
  PlayPadSound();
}

Routine AcceleratingPad::RestoreGrip(Ref<QZRobot> robot) {
  // The robot may be destroyed during the wait, so it is tested again and its chassis looked up
  // afresh afterwards.
  co_await Seconds(DurationDisableSteeringForce);
  // The grip belongs to the car the robot drove then; a rebuilt robot has a fresh one.
  if (!robot) co_return;
  if (const Ref<QZChassis> chassis = robot->ChassisInstance()) {
    if (const Ref<CarPhysics> car = chassis->CarPhysics()) car->TireGripFactor = 1.f;
  }
}

// Jumping pad.

void JumpingPad::OnTriggerEnter(Ref<Collider> other) {
  if (const Ref<QZRobot> robot = RobotOf(other)) Launch(robot);
}

void JumpingPad::OnTriggerExit(Ref<Collider> other) {
  if (const Ref<QZRobot> robot = RobotOf(other)) RemoveEnterPointRobot(robot);
}

void JumpingPad::Launch(Ref<QZRobot> robot) {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
  if (!body) return;
  const float now = Time::Now();
  // This cooldown is shared, so launching one robot also holds back the others; the second test is
  // per body. Both times are written only once both tests pass, so a refused attempt does not
  // prolong the wait.
  if (now - lastTimePushAnyRobot < cooldownTime) return;
  const auto last = lastTimePushRobotDict.find(body.get());
  if (now - (last == lastTimePushRobotDict.end() ? 0.f : last->second) <= TweentyFrame) return;
  lastTimePushAnyRobot = now;
  lastTimePushRobotDict[body.get()] = now;
  if (const Ref<CarPhysics> car = chassis->CarPhysics()) car->SetLockBrakeTime(0.625f);
  // A velocity change ignores mass and adds to the present motion, unlike the boost of the
  // accelerating pad. Clearing the spin afterwards sends the robot off without rotation.
  body->AddForce(GetForceVector(), ForceMode::VelocityChange);
  body->SetAngularVelocity(Vec3(0.f));
  // A launch during the animation starts it over; two routines at once would both write the same
  // weight.
  springAnimCoroutine.Stop();
  springAnimCoroutine = Start(SpringAnim());
  AddEnterPointRobot(robot);
  PlayPadSound();
}

// Blend-shape weights run from 0 to 1 here, the spring's percent divided by `BlendShapeScale`.
float JumpingPad::GetSpring() const {
  if (!padRenderer || !padRenderer->model()) return 0.f;
  return padRenderer->BlendWeight(padRenderer->model()->BlendShapeIndex(SpringBlendShapeKey));
}

void JumpingPad::SetSpring(float value) {
  if (padRenderer) padRenderer->SetBlendWeight(SpringBlendShapeKey, value * BlendShapeScale / 100.f);
}

Routine JumpingPad::SpringAnim() {
  for (float elapsed = 0.f; elapsed < SpringAnimDuration; elapsed += Time::Delta()) {
    SetSpring(elapsed / SpringAnimDuration);
    co_await NextFrame();
  }
  SetSpring(1.f);
  co_await Seconds(SpringAnimDuration / 2.f);
  for (float elapsed = 0.f; elapsed < SpringAnimDuration; elapsed += Time::Delta()) {
    SetSpring(1.f - elapsed / SpringAnimDuration);
    co_await NextFrame();
  }
  SetSpring(0.f);
}

// Movable pad.

void MovablePad::OnStart() {
  m_StartPosition = object()->Position();
  // A random phase keeps pads with the same settings from moving in step.
  m_TimeOffset = Random().Range(0.f, 2.f * std::numbers::pi_v<float>);
}

void MovablePad::OnFrame() {
  if (!m_IsActive) return;
  // Worked out from the start position each time, so errors do not add up. The clock runs on while
  // the pad is inactive, and a pad switched on again jumps to where its phase then puts it.
  object()->SetPosition(m_StartPosition + OffsetAt(Time::Now() * m_Speed + m_TimeOffset));
}

Vec3 MovablePad::OffsetAt(float phi) const {
  const float rx = m_MoveRange.x;
  // The second range runs along z: every direction here, Vertical included, stays level.
  const float rz = m_MoveRange.y;
  switch (m_MoveDirection) {
    case MoveDirection::Horizontal:
      return {rx * std::sin(phi), 0.f, 0.f};
    case MoveDirection::Vertical:
      return {0.f, 0.f, rz * std::cos(phi)};
    case MoveDirection::Both:
      // One sine on both axes gives a straight diagonal; Circle pairs sine with cosine and gives
      // an ellipse when the ranges differ.
      return {rx * std::sin(phi), 0.f, rz * std::sin(phi)};
    case MoveDirection::Circle:
      return {rx * std::sin(phi), 0.f, rz * std::cos(phi)};
    // Follows the triangle a, b, c with one unit of phase per side, whatever the side's length.
    // With ranges 4 and 2, a phase of 7.5 wraps to 1.5, halfway from b (-4, -2) to c (4, -2),
    // which is x = 0, z = -2.
    case MoveDirection::TripleAngle: {
      const Vec2 a{0.f, rz};
      const Vec2 b{-rx, -rz};
      const Vec2 c{rx, -rz};
      // The second fmod brings negative phases into range, as a negative speed gives: -0.5 becomes
      // 2.5.
      const float p = std::fmod(std::fmod(phi, 3.f) + 3.f, 3.f);
      Vec2 at;
      if (p < 1.f) {
        at = a + (b - a) * std::clamp(p, 0.f, 1.f);
      } else if (p < 2.f) {
        at = b + (c - b) * std::clamp(p - 1.f, 0.f, 1.f);
      } else {
        at = c + (a - c) * std::clamp(p - 2.f, 0.f, 1.f);
      }
      return {at.x, 0.f, at.y};
    }
  }
  return Vec3(0.f);
}

}  // namespace qz
