/*
 * Drives a hinged plate by constant torque whose sign and strength are switched to raise or lower
 * it. A part staying in the trigger starts a delayed lift, which flips the torque, hits the part,
 * flings its robot and hands over to a second routine that holds, lowers and rests the plate.
 * `_isTorqueUp` spans that whole cycle and keeps a second one from starting, while `_isForceUp`
 * lets a departing car call off a lift still in its delay. Separately, trigger enters and exits
 * are counted per robot to make the plate heavy under load. Its guard colliders are told to ignore
 * rival robots and the ground.
 */
#include "game/weapons/melee/lifter_behaviour.h"

#include "engine/core/math/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(LifterBehaviour) {
  FIELD(torqueDownSpeed);
  FIELD(torqueUpSpeed);
  FIELD(_forceWeak);
  FIELD(_forceStrong);
  FIELD(_holdUpDuration);
  FIELD(_percentForceStrong);
  FIELD(preventWallColliders);
  FIELD(m_MeshRendererBooster);
  FIELD(_timeTorqueUp);
}

namespace {

// Goes from the collider to its rigid body, then part, chassis and robot; a gap anywhere along the
// way gives null, which the trigger handlers skip.
Ref<QZRobot> RobotOfBody(const Ref<engine::Collider>& collider) {
  const Ref<RigidBody> body = collider ? collider->Body() : nullptr;
  const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  return chassis ? chassis->Robot() : nullptr;
}

}  // namespace

void LifterBehaviour::OnCreate() {
  PartBehaviour::OnCreate();
  clock.recorded = WeaponClock::RecordedTimeScale();
  lifterJoint = rb ? rb->object()->Get<ConfigurableJoint>() : nullptr;
}

void LifterBehaviour::OnStart() { Start(StartLifter()); }

void LifterBehaviour::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this, &LifterBehaviour::OnModelSpawned);
}

Routine LifterBehaviour::StartLifter() {
  co_await IgnoreCollisions();
  // Added only after the first pass, which already covers the robots present when the stage became
  // ready; later spawns come through the event.
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &LifterBehaviour::OnModelSpawned);
  co_await StartDelay();
  // Until this line `torqueValue` is 0, so the physics step adds no torque during the start delay.
  torqueValue = torqueDownSpeed;
}

Ref<QZRobot> LifterBehaviour::OwnRobot() const { return Robot(); }

// Scaled by mass so that the plate keeps its pace when `UpdateMass` changes it: with a speed of 2,
// a mass of 2.5 gives 500 and a mass of 50 gives 10000.
float LifterBehaviour::TorquePower() const { return torqueValue * 100.f * (rb ? rb->mass() : 0.f); }

Routine LifterBehaviour::IgnoreCollisions() {
  const Ref<QZFightingStage> stage = QZFightingStage::Instance();
  if (!stage) co_return;
  // The wait also ends if the stage goes away, hence the second check before it is used.
  co_await Until([stage] { return !stage || stage->isFightingReady(); });
  if (!stage) co_return;
  const Ref<QZRobot> own = OwnRobot();
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (!robot || robot == own || !robot->ChassisInstance()) continue;
    for (const Ref<engine::Collider>& collider :
         robot->ChassisInstance()->GetAllInChildren<engine::Collider>(Inactive::Include)) {
      if (collider->IsTrigger()) continue;
      for (const Ref<engine::Collider>& guard : preventWallColliders) {
        if (guard) guard->IgnoreCollision(collider);
      }
    }
  }
  const int ground = LayerOf("Ground");
  for (const Ref<engine::Collider>& collider : stage->GetAllInChildren<engine::Collider>(Inactive::Include)) {
    // Only solid colliders on the ground layer are exempted, so the guards still meet the rest of
    // the stage, walls included.
    if (collider->IsTrigger() || collider->object()->layer() != ground) continue;
    for (const Ref<engine::Collider>& guard : preventWallColliders) {
      if (guard) guard->IgnoreCollision(collider);
    }
  }
}

void LifterBehaviour::OnModelSpawned(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Has(0) ? parameters.Find<QZRobot>(0) : nullptr;
  // A newly spawned model brings colliders the earlier pass never saw, so the whole pass is run
  // again.
  if (robot && robot != OwnRobot()) Start(IgnoreCollisions());
}

void LifterBehaviour::OnPhysicsStep() {
  if (!rb) return;
  rb->AddTorque(GetRigidbodyAxes() * (Time::kPhysicsStep * static_cast<float>(lifterValue) * TorquePower()),
                ForceMode::Impulse);
}

void LifterBehaviour::ChangeMomentumDirection() {
  // The sign flips first and the speed is picked for the new direction: going from +1 to -1 takes
  // `torqueDownSpeed`, going back to +1 takes `torqueUpSpeed`.
  lifterValue = -lifterValue;
  torqueValue = lifterValue > 0 ? torqueUpSpeed : torqueDownSpeed;
}

bool LifterBehaviour::IsAbleToDealDamage(const Contact&, QueryResult& result) {
  // Contacts are always refused; the hit is dealt directly in `DelayTorqueUp`.
  result = QueryResult::Default();
  return false;
}

void LifterBehaviour::UpdateMass() {
  if (!rb) return;
  // Entries stay in the list at a count of 0 after a robot leaves, so the count is tested rather
  // than whether the list is empty.
  const bool loaded = std::ranges::any_of(robotInsideLifterDict, [](const auto& each) { return each.second >= 1; });
  rb->SetMass(loaded ? kHeavyMass : kLightMass);
  if (lifterJoint) lifterJoint->SetConnectedMassScale(loaded ? kHeavyConnectedMassScale : 1.f);
}

void LifterBehaviour::OnTriggerEnter(Ref<engine::Collider> other) {
  if (const Ref<QZRobot> robot = RobotOfBody(other)) {
    auto entry = std::ranges::find_if(robotInsideLifterDict, [&](const auto& each) { return each.first == robot; });
    if (entry == robotInsideLifterDict.end()) {
      robotInsideLifterDict.emplace_back(robot, 1);
    } else {
      // Counts colliders, not robots: if two colliders of one robot enter and one leaves, the
      // count is 1 and the plate stays heavy.
      entry->second += 1;
    }
  }
  // Robots destroyed on the plate leave no exit behind; forget them.
  std::erase_if(robotInsideLifterDict, [](const auto& each) { return !each.first; });
  UpdateMass();
}

void LifterBehaviour::OnTriggerStay(Ref<engine::Collider> other) {
  // A disarmed lifter starts no lift.
  if (_isTorqueUp || !IsEnabled() || !other) return;
  const Ref<QZPart> part = other->object()->Get<QZPart>();
  if (!part) return;
  // Set before the routine starts, since this handler is called repeatedly while the part stays
  // and would otherwise restart the delay each time.
  _isTorqueUp = true;
  _delayTorqueUpCR.Stop();
  _delayTorqueUpCR = Start(DelayTorqueUp(part));
}

void LifterBehaviour::OnTriggerExit(Ref<engine::Collider> other) {
  // Clearing this during the delay in `DelayTorqueUp` cancels the lift; once the plate has flipped
  // it has no effect on the current cycle.
  if (other && other->object()->Get<CarPhysics>()) _isForceUp = false;
  if (const Ref<QZRobot> robot = RobotOfBody(other)) {
    auto entry = std::ranges::find_if(robotInsideLifterDict, [&](const auto& each) { return each.first == robot; });
    // Held at 0 so that an exit without a counted enter cannot make a later enter go unnoticed.
    if (entry != robotInsideLifterDict.end()) entry->second = std::max(0, entry->second - 1);
  }
  UpdateMass();
}

Routine LifterBehaviour::DelayTorqueUp(Ref<QZPart> part) {
  _isForceUp = true;
  co_await Seconds(_timeTorqueUp * clock.Scale());
  if (!_isForceUp) {
    // A cancelled lift must free the plate here, because `DelayTorqueDown`, which normally does
    // so, is never started.
    _isTorqueUp = false;
    co_return;
  }
  ChangeMomentumDirection();
  if (part && qzPart) part->ReceiveDamage(*qzPart, 0.f);
  const int draw = Random().Range(1, 11);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  if (robot && !robot->IsDead()) {
    // With `_percentForceStrong` at 30 the threshold is 3, so draws of 1, 2 and 3 fling strongly
    // and higher ones weakly.
    const float fling = _percentForceStrong / 10.f >= static_cast<float>(draw) ? _forceStrong : _forceWeak;
    if (const Ref<RigidBody> body = part->RobotBaseBody()) {
      // A velocity change ignores the robot's mass, and applying it at the plate's position
      // instead of the body's centre can also tip the robot.
      body->AddForceAtPosition(kUp * fling, object()->Position(), ForceMode::VelocityChange);
    }
  }
  _delayTorqueDownCR.Stop();
  _delayTorqueDownCR = Start(DelayTorqueDown());
}

Routine LifterBehaviour::DelayTorqueDown() {
  _timeTorqueDown = _holdUpDuration;
  while (true) {
    // The clock is read every frame, so a boost that begins during the hold takes effect at once:
    // at scale 2, a hold of 1 second lasts half a second.
    _timeTorqueDown -= Time::Delta() * clock.Scale();
    if (_timeTorqueDown <= 0.f) break;
    co_await NextFrame();
  }
  // This second flip undoes the one in `DelayTorqueUp`; the two must stay paired or the next lift
  // would push the wrong way.
  ChangeMomentumDirection();
  co_await Seconds(attackCycleTime);
  _isTorqueUp = false;
}

void LifterBehaviour::BoostSpeedUpFire(float percent) { clock.Start(percent, qzPart, {&m_MeshRendererBooster}); }

void LifterBehaviour::BoostSpeedUpStop(float percent) { clock.Stop(percent, qzPart); }

}  // namespace qz
