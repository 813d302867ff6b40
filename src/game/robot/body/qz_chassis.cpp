/*
 * Turns weapon contacts reported on the global event bus into a push and damage for one robot.
 * Every subscribed chassis hears each OnPartCollide event, and HandlePartCollide lets through only
 * those in which another robot's part touches this chassis's rb. It fills collisionData, which
 * ApplyForce then reads for the push and ApplyDamage for the hit, so the order of the three
 * matters. Both steps share the hit times kept behind LastImpactTime. The lookups of robot,
 * bodies, colliders and box search the hierarchy on first use and keep what they find.
 */
#include "game/robot/body/qz_chassis.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/robot/body/qz_anti_sliding_box.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/health/qz_robot_status_vfx.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(QZChassis::PartContainer) {
  FIELD(PartSlotType);
  FIELD(Containers);
}

ENGINE_DESCRIBE(QZChassis) {
  FIELD(rb);
  FIELD(carPhysics);
  FIELD(qZRobotStatusVFX);
  FIELD(partContainers);
}

void QZChassis::OnCreate() {
  // The base class looks up the gun here, by whose shots GetDamage divides its result.
  QZPart::OnCreate();
  // Room for the weapons of a battle's robots, each timed when it first hits, in the middle of a physics step.
  lastReceivedImpactDamageTimeDictionary.reserve(32);
  SubscribeEvents();
}

void QZChassis::OnDestroy() { UnsubscribeEvents(); }

Ref<QZChassisSO> QZChassis::ChassisSO() const { return PartSO().As<QZChassisSO>(); }

const QZChassis::PartContainer* QZChassis::FindContainer(QZPartSlot slot) const {
  for (const PartContainer& container : partContainers) {
    if (container.PartSlotType == slot) return &container;
  }
  return nullptr;
}

Ref<QZRobot> QZChassis::Robot() const {
  if (!robot) robot = GetInParents<QZRobot>();
  return robot;
}

const std::vector<Ref<RigidBody>>& QZChassis::Rigidbodies() const {
  // Searched once and kept, even when empty, so bodies added later do not show up in this list.
  if (!rigidbodies) rigidbodies = GetAllInChildren<RigidBody>(Inactive::Include);
  return *rigidbodies;
}

const std::vector<Ref<Collider>>& QZChassis::Colliders() const {
  if (!colliders) colliders = GetAllInChildren<Collider>(Inactive::Include);
  return *colliders;
}

Ref<QZAntiSlidingBox> QZChassis::AntiSlidingBox() const {
  // Inactive objects count, since the box may already be switched off when it is first asked for.
  if (!antiSlidingBox) antiSlidingBox = GetInChildren<QZAntiSlidingBox>(Inactive::Include);
  return antiSlidingBox;
}

void QZChassis::SubscribeEvents() {
  GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, this, &QZChassis::HandlePartCollide);
}

void QZChassis::UnsubscribeEvents() {
  GameEventHandler::RemoveActionEvent(CollisionEventCode::OnPartCollide, this, &QZChassis::HandlePartCollide);
}

// Times go by part asset, so two weapons of the same asset share one cooldown. A new entry starts
// at minus infinity, which lets a first hit pass. The reference points into the vector and must
// not be held while another entry is added.
float& QZChassis::LastImpactTime(Ref<QZPartSO> part) {
  for (auto& [each, time] : lastReceivedImpactDamageTimeDictionary) {
    if (each == part) return time;
  }
  return lastReceivedImpactDamageTimeDictionary.emplace_back(part, -kInfinity).second;
}

void QZChassis::HandlePartCollide(const EventParams& parameters) {
  Ref<QZPart> attacker = parameters.Find<QZPart>(0);
  // Drops contacts of the robot's parts with its own body, and attackers that have no base body.
  if (!attacker || !attacker->RobotBaseBody() || attacker->RobotBaseBody() == rb) return;
  CollisionInfo contact;
  if (auto engineContact = parameters.TryGet<Contact>(1)) {
    contact = CollisionInfo(*engineContact);
  } else if (auto info = parameters.TryGet<CollisionInfo>(1)) {
    contact = *info;
  } else {
    return;
  }
  if (!contact.body || !rb) return;
  Ref<QZPart> victim = contact.body->object()->Get<QZPart>();
  if (!victim || !victim->RobotBaseBody() || victim->RobotBaseBody() != rb) return;

  Ref<QZRobot> self = Robot();
  const float highest = self ? self->HighestOverallScore() : 0.f;
  Ref<QZChassis> attackerChassis = attacker->RobotChassis();
  // An attacker without stats keeps the highest score, hence a ratio of 1. A score of 50 against a
  // highest of 200 gives 0.25.
  float attackerScore = highest;
  if (attackerChassis && attackerChassis->Robot() && attackerChassis->Robot()->RobotStatsSO()) {
    attackerScore = attackerChassis->Robot()->RobotStatsSO()->value();
  }
  collisionData.chassisRb = rb;
  collisionData.collisionInfo = contact;
  collisionData.originManualForce = parameters.Has(2) ? parameters.GetNumber(2) : 0.f;
  // Without a known highest score, as in a fight that no spawner set up, every attacker counts as the strongest.
  const float ratio = highest > 0.f ? attackerScore / highest : 1.f;
  collisionData.forceMultiplier = self ? self->ForceAdjustment(ratio) : 1.f;
  collisionData.manualForce = collisionData.forceMultiplier * collisionData.originManualForce;
  // Above 1 the contact is a blow with a cooldown per weapon; at 1 or below, ApplyDamage passes on
  // every event.
  const bool isImpact = collisionData.originManualForce > 1.f;
  // The push goes first: ApplyDamage stamps the hit time, and in the other order ApplyForce would
  // find this very blow on cooldown and drop it.
  ApplyForce(parameters, *attacker, isImpact);
  ApplyDamage(*attacker, *victim, isImpact);
}

void QZChassis::ApplyForce(const EventParams& parameters, QZPart& attacker, bool isImpact) {
  if (collisionData.originManualForce <= 0.f) return;
  // This gap holds across all attackers, while the next one is kept per weapon asset.
  if (Time::PhysicsNow() - lastReceivedForceTime < kForceCooldown) return;
  if (isImpact && Time::Now() - LastImpactTime(attacker.PartSO()) < kImpactCooldown) return;
  lastReceivedForceTime = Time::PhysicsNow();
  if (auto callback = parameters.size() > 3 ? parameters.TryGet<ForceCallback>(3) : std::nullopt;
      callback && *callback) {
    (*callback)(collisionData);
  } else {
    const Vec3 velocity = collisionData.collisionInfo.relativeVelocity;
    const Vec3 direction = Length(velocity) > 0.00001f ? Normalized(velocity) : Vec3(0.f);
    // Scaling the impulse by mass gives light and heavy robots the same change of speed.
    rb->AddForceAtPosition(direction * collisionData.manualForce * rb->mass(), collisionData.collisionInfo.contactPoint,
                           ForceMode::Impulse);
  }
  Start(WaitForNextFixedTimestep_CR(attacker.RobotChassis()));
}

Routine QZChassis::WaitForNextFixedTimestep_CR(Ref<QZChassis> attackerChassis) {
  // Two steps let the push act on the body before its speed is read for the event.
  co_await NextPhysicsStep();
  co_await NextPhysicsStep();
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotReceiveForce, Ref<QZChassis>(this), attackerChassis,
                           rb ? Length(rb->Velocity()) : 0.f);
}

void QZChassis::ApplyDamage(QZPart& attacker, QZPart& victim, bool isImpact) {
  if (isImpact) {
    float cooldown = kImpactCooldown;
    if (Ref<IBoostFireRate> boost = attacker.GetInChildren<IBoostFireRate>(); boost && boost->IsSpeedUp()) {
      // A boost of 0.4 shortens the wait to 0.5 - 0.5 * 0.4 = 0.3 seconds.
      cooldown = kImpactCooldown - kImpactCooldown * boost->GetPercentSpeedUp();
    }
    float& last = LastImpactTime(attacker.PartSO());
    if (Time::Now() - last < cooldown) return;
    last = Time::Now();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySFX(SFX::BladeHit);
  }
  victim.ReceiveDamage(attacker, collisionData.manualForce);
}

}  // namespace qz
