/*
 * Runs a ramming dash from the search for a target to the undoing of its changes. While the skill
 * is neither active nor on cooldown, OnFrame picks the nearest enemy, and PerformSkill hands that
 * pick to the routine Dash_CR. The routine turns the car, calls BeginDash to launch it and switch
 * on the trigger box built by SetupRobot, holds the heading while the car is fast enough, then
 * calls EndDash. A trigger contact reaches HandleDashHitObject, which deals the blow but leaves
 * ending the dash to the routine. EndDash and OnDestroy both undo what m_DashingCar and the two
 * ignored layers record.
 */
#include "game/skills/dash_skill.h"

#include "engine/core/kept_memory.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/airborne_effect.h"

namespace qz {

namespace {

constexpr float kTurnSeconds = 0.125f;
constexpr float kEndSpeed = 5.f;  ///< Units a second under which a dash is over.
// Factor on the dasher's drag for half a second after a ram: a drag of 0.4 becomes 1, then goes
// back to 0.4.
constexpr float kRamDrag = 2.5f;
/// A body that never slows (on ice, or pushed along) would keep the car from driving; the dash ends after this.
constexpr float kMostDashSeconds = 1.5f;

// Gives zero for a vector too short to have a direction, so two robots at the same point cause no
// division by zero.
Vec3 SafeNormalized(Vec3 v) { return Length(v) > 1e-5f ? v / Length(v) : kZero; }

void PlayInFight(SFX key) {
  if (!QZSoundUtility::IsOnSound()) return;
  PlaySound(key);
}

}  // namespace

ENGINE_DESCRIBE(ActiveSkillDashSO) {
  FIELD(m_DrawGizmos);
  FIELD(m_CanDashWithoutNearbyEnemy);
  FIELD(m_DashForce);
  FIELD(m_RangeToPerformSkill);
  FIELD(m_DamagePercentage);
  FIELD(m_UpwardModifier);
  FIELD(m_ImpactForce);
  FIELD(m_ImpactTorque);
  FIELD(m_ImpactParticleScale);
  FIELD(m_ImpactParticlePrefab);
  FIELD(m_FrontDashParticlePrefab);
  FIELD(m_RearDashParticlePrefab);
}

ENGINE_DESCRIBE(ActiveSkillDashCaster) {}

void ActiveSkillDashCaster::Initialize(Ref<ActiveSkillDashSO> asset, Ref<QZRobot> robot) {
  ActiveSkillCasterOf::Initialize(asset, robot);
  // Made without a parent, unlike the two dash particles that hang on the car, so the burst stays
  // where the hit happened and OnDestroy has to destroy it separately.
  if (asset->m_ImpactParticlePrefab) {
    m_ImpactParticle = Instantiate(asset->m_ImpactParticlePrefab);
    m_ImpactParticle->object()->SetLocalScale(Vec3(asset->m_ImpactParticleScale));
  }
  m_RadarDetector.Initialize(robot->AIBotController(), asset->m_RangeToPerformSkill, 360.f, asset->m_DrawGizmos);
}

// With the default share of 0.25, a maximum health of 1000 and an attack multiplier of 1.2, a ram
// is worth 300. It uses maximum health, so a damaged robot rams as hard as a fresh one.
float ActiveSkillDashCaster::GetDamage() {
  return m_ActiveSkillSO->m_DamagePercentage * m_Robot->MaxHealth() * m_Robot->AtkMultiplier();
}

void ActiveSkillDashCaster::OnDestroy() {
  // A dash cut short by the end of the match or of the robot gives back what it took.
  if (m_IgnoredLayerA >= 0) Physics::SetLayersCollide(m_IgnoredLayerA, m_IgnoredLayerB, true);
  m_IgnoredLayerA = m_IgnoredLayerB = -1;
  if (m_DashingCar) {
    m_DashingCar->IsDashing = false;
    m_DashingCar->SetCanMove(true);
    m_DashingCar = nullptr;
  }
  if (m_ImpactParticle) Destroy(m_ImpactParticle->object());
  ActiveSkillCasterOf::OnDestroy();
}

// Builds the hit box and the dash particles once the robot has a body. If the chassis, car or body
// is absent, nothing is made and the members stay empty, which is why the dash methods test them
// before use.
void ActiveSkillDashCaster::SetupRobot() {
  const Ref<QZChassis> chassis = m_Robot->ChassisInstance();
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  const Ref<SceneObject> body = m_Robot->ChassisInstanceTransform();
  if (!chassis || !car || !body) return;
  const Ref<SceneObject> holder = SceneObject::Create("ActiveSkill-Dash_TriggerCollider");
  const Ref<BoxCollider> box = holder->Add<BoxCollider>();
  const Ref<OnTriggerCallback> callback = holder->Add<OnTriggerCallback>();
  // The holder must stand at the body's position and heading before the box is measured, because
  // CalculateCombinedCollider converts centers into the holder's local space.
  holder->SetPosition(body->Position());
  holder->SetRotation(LookRotation(body->Forward()));
  CalculateCombinedCollider(*box, *m_Robot);
  box->SetTrigger(true);
  holder->SetLayer(LayerOf("Default"));
  holder->SetParent(body);
  // Keeps the box from reporting the robot's own layer and the layers in the car's raycast mask;
  // the loop below also excludes the chassis' colliders one by one.
  box->SetExcludeLayers(
      LayerMask{box->excludeLayers().bits | car->RaycastMask().bits | LayerMask::Of(m_Robot->RobotLayer()).bits});
  callback->isFilterByTag = false;
  for (const Ref<Collider>& own : chassis->Colliders()) {
    if (own) own->IgnoreCollision(box, true);
  }
  // The box length places the particles at the car's ends: for a length of 4, the front one sits
  // at z = 2.8 and the rear one at z = -2.
  const float length = box->size().z;
  if (const Ref<ParticleEffect> front = m_ActiveSkillSO->m_FrontDashParticlePrefab) {
    m_DashFrontParticle = Instantiate(front, car->object());
    m_DashFrontParticle->object()->SetLocalRotation(kNoRotation);
    m_DashFrontParticle->object()->SetLocalPosition({0.f, 0.f, length * 0.5f + 0.8f});
  }
  if (const Ref<ParticleEffect> rear = m_ActiveSkillSO->m_RearDashParticlePrefab) {
    m_DashRearParticle = Instantiate(rear, car->object());
    m_DashRearParticle->object()->SetLocalRotation(rear->object()->LocalRotation());
    m_DashRearParticle->object()->SetLocalPosition({0.f, 0.f, -length * 0.5f});
  }
  m_TriggerCallback = callback;
  // Stays inactive until BeginDash, so contacts outside a dash are not reported.
  holder->SetActive(false);
}

void ActiveSkillDashCaster::CalculateCombinedCollider(BoxCollider& box, const QZRobot& robot) {
  Bounds bounds;
  const Ref<SceneObject> frame = box.object();
  const auto grow = [&](const Ref<SceneObject>& root) {
    if (!root) return;
    for (const Ref<BoxCollider>& each : root->GetAllInChildren<BoxCollider>(Inactive::Include)) {
      // The box being sized may itself lie under the car, and must not count towards its own
      // bounds.
      if (!each || each.get() == &box) continue;
      const Bounds world = each->WorldBounds();
      const Vec3 center = frame->PointToLocal(world.center);
      bounds.Encapsulate(center - world.size * 0.5f);
      bounds.Encapsulate(center + world.size * 0.5f);
    }
  };
  const Ref<QZChassis> chassis = robot.ChassisInstance();
  if (chassis && chassis->CarPhysics()) grow(chassis->CarPhysics()->object());
  if (chassis) {
    for (const QZChassis::PartContainer& container : chassis->PartContainers()) {
      if (container.PartSlotType == QZPartSlot::Front_1 && !container.Containers.empty()) {
        grow(container.Containers.front());
      }
    }
  }
  box.SetCenter(bounds.center);
  box.SetSize(bounds.size);
}

void ActiveSkillDashCaster::OnFrame() {
  TickCooldown();
  // The pick is left alone during a dash and its cooldown; PerformSkill has already cleared it, so
  // an old target cannot carry over into the next cast.
  if (skillState() == SkillState::Active || skillState() == SkillState::OnCooldown) return;
  m_DetectedClosestRobot = nullptr;
  const RadarDetector::RobotList* robots = m_RadarDetector.ScanAllRobotsInDetectArea();
  if (!robots) return;
  float nearest = kInfinity;
  for (const RadarDetector::RobotHit& hit : *robots) {
    // Only an enemy is worth a ram: a teammate in reach is passed over.
    if (hit.robot && IsEnemy(*hit.robot) && hit.distance < nearest) {
      nearest = hit.distance;
      m_DetectedClosestRobot = hit.robot;
    }
  }
}

bool ActiveSkillDashCaster::IsAbleToPerformSkill() const {
  if (!ActiveSkillCaster::IsAbleToPerformSkill()) return false;
  return m_ActiveSkillSO->m_CanDashWithoutNearbyEnemy || m_DetectedClosestRobot;
}

// The result is not normalized: its length is the distance between the two target points. Without
// a target, or once the target has lost its chassis, the dash goes along the robot's own forward
// direction.
Vec3 ActiveSkillDashCaster::CalcDashDirection(const Ref<QZRobot>& robot) const {
  if (!robot || !robot->ChassisInstance()) {
    const Ref<SceneObject> body = m_Robot->ChassisInstanceTransform();
    return body ? body->Forward() : kForward;
  }
  return robot->GetTargetPoint() - m_Robot->GetTargetPoint();
}

void ActiveSkillDashCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  // Two routines must not steer the same body. Stopping one skips its EndDash, so the records of
  // its changes stay set for the new dash to take over.
  m_DashCoroutine.Stop();
  m_DashCoroutine = Start(Dash_CR(m_DetectedClosestRobot));
  m_DetectedClosestRobot = nullptr;
}

Routine ActiveSkillDashCaster::Dash_CR(Ref<QZRobot> target) {
  m_TargetingRobot = target;
  m_RemainingCooldown = m_ActiveSkillSO->cooldown();
  const Ref<CarPhysics> car = OwnCar();
  const Ref<RigidBody> body = car ? car->CarRb() : nullptr;
  if (!body) {
    EndDash(target);
    co_return;
  }
  body->SetAngularVelocity(kZero);
  // A dash that replaces a stopped one finds the car already recorded and does not forbid movement
  // a second time, which keeps a single SetCanMove(true) matched to a single SetCanMove(false).
  if (!m_DashingCar) {
    car->SetCanMove(false);
    car->IsDashing = true;
    m_DashingCar = car;
  }
  if (target) {
    const Quat start = body->Rotation();
    // Turns from the starting rotation by elapsed time, not by frame count. At 0.05 seconds a
    // frame, t runs 0, 0.4, 0.8 and then 1, capped from 1.2, so the launch comes after three
    // waits. The aim is recomputed on each pass and follows a moving target.
    for (float elapsed = 0.f;; elapsed += Time::Delta()) {
      const float t = std::min(elapsed / kTurnSeconds, 1.f);
      // Losing the target here ends only the turn: the launch still happens, and CalcDashDirection
      // falls back to straight ahead.
      if (!body || !target || !target->ChassisInstance()) break;
      const Vec3 toward = target->GetTargetPoint() - m_Robot->GetTargetPoint();
      if (Length(toward) > 1e-5f) body->SetRotation(Slerp(start, LookRotation(toward), t));
      if (t >= 1.f) break;
      co_await NextFrame();
    }
  }
  BeginDash(target);
  // Fixed from here on: the car keeps this heading even if the target moves aside, so a dash can
  // miss.
  const Vec3 direction = CalcDashDirection(target);
  co_await NextFrame();
  // The body may go with its robot's death or the end of the round; the dash then ends with it.
  for (float dashed = 0.f; body && Length(body->Velocity()) > kEndSpeed && dashed < kMostDashSeconds;
       dashed += Time::Delta()) {
    if (Length(direction) > 1e-5f) body->SetRotation(LookRotation(direction));
    body->SetAngularVelocity(kZero);
    co_await NextFrame();
  }
  EndDash(target);
}

void ActiveSkillDashCaster::BeginDash(Ref<QZRobot> target) {
  const Vec3 direction = CalcDashDirection(target);
  if (m_DashFrontParticle) {
    m_DashFrontParticle->object()->SetActive(true);
    m_DashFrontParticle->Play();
  }
  if (m_DashRearParticle) m_DashRearParticle->Play();
  if (const Ref<CarPhysics> car = OwnCar(); car && car->CarRb()) {
    // Sets the velocity outright, so neither the car's mass nor its earlier speed changes the
    // launch. A zero direction gives zero speed, which is under kEndSpeed.
    car->CarRb()->SetVelocity(SafeNormalized(direction) * m_ActiveSkillSO->m_DashForce);
  }
  // Turns off solid contact between the two robots' layers, leaving the trigger box to detect the
  // ram. The layer numbers are stored so that the undoing does not need the target to exist still.
  if (target && m_IgnoredLayerA < 0) {
    m_IgnoredLayerA = m_Robot->RobotLayer();
    m_IgnoredLayerB = target->RobotLayer();
    m_Robot->IgnoreCollision(target, true);
  }
  if (m_TriggerCallback) {
    m_TriggerCallback->object()->SetActive(true);
    // Clears a handler left by a dash that was stopped midway; with two of them, one contact would
    // be handled twice.
    m_TriggerCallback->onTriggerStay.RemoveAll(this);
    m_TriggerCallback->onTriggerStay.Add(this, &ActiveSkillDashCaster::HandleDashHitObject);
  }
  PlayInFight(SFX::BlitzDash);
}

// Also runs when there was no body and BeginDash was never reached, so each step checks whether
// there is something to undo.
void ActiveSkillDashCaster::EndDash(Ref<QZRobot> target) {
  if (m_DashFrontParticle && m_DashFrontParticle->object()->IsActiveSelf()) {
    m_DashFrontParticle->Stop();
    m_DashFrontParticle->object()->SetActive(false);
  }
  if (m_IgnoredLayerA >= 0) Physics::SetLayersCollide(m_IgnoredLayerA, m_IgnoredLayerB, true);
  m_IgnoredLayerA = m_IgnoredLayerB = -1;
  if (m_DashingCar) {
    m_DashingCar->IsDashing = false;
    m_DashingCar->SetCanMove(true);
    m_DashingCar = nullptr;
  }
  if (m_TriggerCallback) {
    m_TriggerCallback->onTriggerStay.RemoveAll(this);
    m_TriggerCallback->object()->SetActive(false);
  }
  m_TargetingRobot = nullptr;
  // Sets the full cooldown again, so the time spent dashing does not shorten the wait.
  SetRemainingCooldown(m_ActiveSkillSO->cooldown());
}

Ref<QZRobot> ActiveSkillDashCaster::RobotOf(const Collider& collider) {
  const Ref<RigidBody> body = collider.Body();
  const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  return chassis ? chassis->Robot() : nullptr;
}

// Called for as long as something stays in the box. Only the chosen target or an object tagged
// Wall counts; other robots and objects are ignored, and the handler keeps listening.
void ActiveSkillDashCaster::HandleDashHitObject(Ref<Collider> collider) {
  if (!collider || collider->IsTrigger()) return;
  const Ref<QZRobot> hit = RobotOf(*collider);
  // The first test matters in a dash without a target: a wall gives an empty robot too, and two
  // empty references would otherwise compare equal.
  const bool isTarget = m_TargetingRobot && hit == m_TargetingRobot;
  if (!isTarget && collider->object()->tag() != "Wall") return;
  if (m_DashFrontParticle) {
    m_DashFrontParticle->Stop();
    m_DashFrontParticle->object()->SetActive(false);
    if (m_ImpactParticle) {
      m_ImpactParticle->object()->SetPosition(m_DashFrontParticle->object()->Position());
      m_ImpactParticle->object()->SetRotation(LookRotation(m_DashFrontParticle->object()->Forward()));
      m_ImpactParticle->Play();
    }
  }
  // The first hit that counts uses up the dash's impact; without this, each further contact report
  // would deal the blow again.
  if (m_TriggerCallback) m_TriggerCallback->onTriggerStay.RemoveAll(this);
  if (isTarget) {
    const Ref<QZRobot> target = m_TargetingRobot;
    if (IsLocalPlayer(*target))
      RaiseAnalytics(LogFirebaseEventCode::AffectedByOpponentSkill, m_ActiveSkillSO->GetDisplayName());
    const Vec3 d = target->GetTargetPoint() - m_Robot->GetTargetPoint();
    // The lift is added to a direction of length 1, so distance does not alter the angle. For an
    // enemy straight ahead along z and a lift of 0.4, the push is about (0, 0.37, 0.93), or (0,
    // 14.9, 37.1) at an impact force of 40.
    const Vec3 push = SafeNormalized(SafeNormalized(d) + kUp * m_ActiveSkillSO->m_UpwardModifier);
    // The spin axis is horizontal and at right angles to the line between the robots, so the
    // target tumbles away from the dasher.
    const Vec3 spin = SafeNormalized(Cross(kUp, d));
    if (const Ref<CombatEffectController> effects = target->CombatEffectController()) {
      effects->ApplyEffect(MakeKept<AirborneEffect>(
          1.f, true, push * m_ActiveSkillSO->m_ImpactForce, ForceMode::VelocityChange,
          spin * m_ActiveSkillSO->m_ImpactTorque, ForceMode::VelocityChange, true, Ref<ICombatEntity>(m_Robot.get())));
    }
    if (const Ref<QZChassis> chassis = target->ChassisInstance()) chassis->ReceiveDamage(*this, 0.f);
    const Ref<ActiveSkillCaster> theirs = target->ActiveSkillCaster();
    // When both robots are dashing with the same skill asset, the extra drag is left out and this
    // car is not slowed.
    const bool mutualDash = theirs && theirs->GetActiveSkillSO() == GetActiveSkillSO() && theirs->IsCurrentlyActive();
    const Ref<CarPhysics> car = OwnCar();
    if (!mutualDash && car && car->CarRb()) {
      const Ref<RigidBody> body = car->CarRb();
      body->SetDrag(body->drag() * kRamDrag);
      Start(RestoreDrag(body, kRamDrag));
    }
  }
  PlayInFight(SFX::BlitzDashImpact);
}

Routine ActiveSkillDashCaster::RestoreDrag(Ref<RigidBody> body, float factor) {
  co_await Seconds(0.5f);
  // Divides by the factor instead of writing back a saved value, so overlapping slowdowns and
  // other changes to the drag survive. The body may have gone during the wait.
  if (body) body->SetDrag(body->drag() / factor);
}

}  // namespace qz
