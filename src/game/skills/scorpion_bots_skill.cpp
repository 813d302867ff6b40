/*
 * Throws a row of small bombs from the car to spots on the ground ahead. PerformSkill removes the
 * last cast's bombs, makes the new ones tiny and switched off, and starts DeployScorpions, which
 * picks a landing spot for each and then starts one MoveScorpion flight per bomb. The list of
 * bombs is shared by the cast, the clean-up and the routines. Apart from that, a search each frame
 * records whether an enemy is near, which the computer driver's check reads.
 */
#include "game/skills/scorpion_bots_skill.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/scorpion_behavior.h"

namespace qz {

namespace {

constexpr float kReach = 5.f;
constexpr float kSpacing = 1.5f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kPi = 3.14159265f;

}  // namespace

ENGINE_DESCRIBE(ActiveSkillScorpionBotsSO) {
  FIELD(m_ScorpionAmout);
  FIELD(m_DamagePercent);
  FIELD(m_LifeTime);
  FIELD(m_MoveSpeed);
  FIELD(m_RayDistanceWall);
  FIELD(m_FromDampingTime);
  FIELD(m_ToDampingTime);
  FIELD(m_DetectionRadius);
  FIELD(m_MinDictanceAttack);
  FIELD(m_TimeWarning);
  FIELD(m_JumpHeight);
  FIELD(m_JumpDuration);
  FIELD(m_ZoneExplode);
  FIELD(m_DetectRobotRadiusZoneAI);
  FIELD(m_WallLayer);
  FIELD(m_RobotLayer);
  REQUIRED(m_ScorpionBehaviorPrefab);
}

ENGINE_DESCRIBE(ActiveSkillScorpionBotsCaster) {}

std::vector<Vec3> ActiveSkillScorpionBotsCaster::RowSpots(Vec3 position, Vec3 forward, Vec3 right, float reach,
                                                          int count) {
  std::vector<Vec3> spots;
  // Centres the row on the forward line: five bombs span 6 units, at -3, -1.5, 0, 1.5 and 3 to the
  // right. A single bomb has width 0 and lands straight ahead.
  const float width = (count - 1) * kSpacing;
  for (int i = 0; i < count; ++i) spots.push_back(position + forward * reach + right * (i * kSpacing - width / 2.f));
  return spots;
}

void ActiveSkillScorpionBotsCaster::OnFrame() {
  TickCooldown();
  DetectRobot();
}

void ActiveSkillScorpionBotsCaster::OnDestroy() {
  ClearScorpion();
  ActiveSkillCasterOf::OnDestroy();
}

void ActiveSkillScorpionBotsCaster::DetectRobot() {
  // Cleared before the search, so the flag falls back to false when the car is gone or the last
  // enemy leaves the sphere.
  m_IsHasRobotInZone = false;
  const Ref<CarPhysics> car = OwnCar();
  if (!car) return;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(
           car->object()->Position(), m_ActiveSkillSO->m_DetectRobotRadiusZoneAI, m_ActiveSkillSO->m_RobotLayer)) {
    const Ref<QZPart> part = collider ? collider->object()->Get<QZPart>() : nullptr;
    const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
    if (chassis && chassis->CarPhysics() && chassis->Robot() && IsEnemy(*chassis->Robot())) {
      m_IsHasRobotInZone = true;
      return;
    }
  }
}

bool ActiveSkillScorpionBotsCaster::IsAbleToPerformSkill() const {
  const Ref<CarPhysics> car = OwnCar();
  return car && car->CanMove() && ActiveSkillCaster::IsAbleToPerformSkill();
}

// Relies on the flag left by the latest DetectRobot, so the answer can be a frame old.
bool ActiveSkillScorpionBotsCaster::IsAbleToPerformSkillForAI() const {
  const Ref<CarPhysics> car = OwnCar();
  return IsAbleToPerformSkill() && m_IsHasRobotInZone && car && car->CanMove();
}

void ActiveSkillScorpionBotsCaster::ClearScorpion() {
  for (const Ref<ScorpionBehavior>& scorpion : m_Scorpions) {
    if (scorpion) Destroy(scorpion->object());
  }
  m_Scorpions.clear();
}

void ActiveSkillScorpionBotsCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  // Must come before the loop below, which adds the new bombs to the same list.
  ClearScorpion();
  SetRemainingCooldown(m_ActiveSkillSO->cooldown());
  const Ref<CarPhysics> car = OwnCar();
  // The amount is a float and a fraction rounds up: 2.5 lets indices 0, 1 and 2 through, which
  // makes three bombs.
  for (int i = 0; static_cast<float>(i) < m_ActiveSkillSO->m_ScorpionAmout; ++i) {
    const Ref<ScorpionBehavior> scorpion = Instantiate(m_ActiveSkillSO->m_ScorpionBehaviorPrefab);
    scorpion->InitData(m_Robot, m_ActiveSkillSO);
    scorpion->DisableBehavior();
    if (car) scorpion->object()->SetPosition(car->object()->Position());
    scorpion->object()->SetLocalScale(Vec3(0.01f));
    m_Scorpions.push_back(scorpion);
  }
  PlaySound(SFX::BombBotAppear);
  Start(DeployScorpions());
}

Routine ActiveSkillScorpionBotsCaster::DeployScorpions() {
  const Ref<CarPhysics> car = OwnCar();
  if (m_Scorpions.empty() || !car) co_return;
  const Ref<SceneObject> robot = car->object();
  const Vec3 forward = WithY(robot->Forward(), 0.f);
  // A car pointing straight up or down has no flat heading to normalise, so a fixed forward is
  // used instead.
  const Vec3 f = Length(forward) > 1e-5f ? Normalized(forward) : kForward;
  const Vec3 right = Cross(kUp, f);
  float reach = kReach;
  if (const auto hit = Physics::Raycast(robot->Position(), f, kReach, m_ActiveSkillSO->m_WallLayer)) {
    // Stops the row half a unit short of the wall: a hit at 3 units gives a reach of 2.5 instead
    // of 5.
    reach = hit->distance - 0.5f;
  }
  // A copy, because a new cast or a clean-up can empty the member list while this routine is
  // suspended.
  const std::vector<Ref<ScorpionBehavior>> row = m_Scorpions;
  std::vector<Vec3> targets;
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    if (!robot) co_return;
    // Read again each frame, so the spots follow a moving car, while the heading and reach stay as
    // they were at the start.
    const Vec3 at = robot->Position();
    if (row[i]) row[i]->object()->SetPosition(at);
    targets.push_back(RowSpots(at, f, right, reach, static_cast<int>(row.size()))[i]);
    co_await NextFrame();
  }
  // Flights start only after every spot is set, so the bombs leave together.
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    if (row[i]) Start(MoveScorpion(row[i], targets[i], robot));
  }
}

Routine ActiveSkillScorpionBotsCaster::MoveScorpion(Ref<ScorpionBehavior> scorpion, Vec3 target,
                                                    Ref<SceneObject> robotTransform) {
  if (!scorpion || !robotTransform) co_return;
  const Vec3 heading = WithY(robotTransform->Forward(), 0.f);
  if (Length(heading) > 1e-5f) scorpion->object()->SetRotation(LookRotation(heading));
  Vec3 from = robotTransform->Position();
  for (float elapsed = 0.f; elapsed < kJumpSeconds; elapsed += Time::Delta()) {
    // The bomb, its robot or the robot's body may go while it flies.
    if (!scorpion) co_return;
    // The start of the arc follows the robot while the target stays fixed; if the robot goes, its
    // last position is kept.
    if (robotTransform) from = robotTransform->Position();
    const float a = elapsed / kJumpSeconds;
    if (elapsed > kJumpSeconds / 50.f) scorpion->EnableBehavior();
    // The sine adds 2 units of height at the halfway point and nothing at the start.
    scorpion->object()->SetPosition(from + (target - from) * a + kUp * (2.f * std::sin(a * kPi)));
    const float scale = scorpion->object()->LocalScale().x;
    // Grows from the current scale, not the first one, so it runs ahead of a straight line: frames
    // of 0.1 seconds give about 0.01, 0.26, 0.63 and 0.91.
    scorpion->object()->SetLocalScale(Vec3(scale + (1.f - scale) * a));
    co_await NextFrame();
  }
  if (!scorpion) co_return;
  // The loop ends before its fraction is set to 1, so the exact spot and full size are set here.
  scorpion->object()->SetPosition(target);
  scorpion->object()->SetLocalScale(kOne);
  scorpion->EnableBehavior();
}

}  // namespace qz
