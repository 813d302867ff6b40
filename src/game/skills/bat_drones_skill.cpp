/*
 * Casts and ends the drone swarm. Each frame the caster ticks its cooldown and looks for an enemy
 * near its car, a result that the computer driver's check reads. A cast destroys the drones of the
 * last one, makes, places and activates new ones, and starts a timer that begins the cooldown.
 */
#include "game/skills/bat_drones_skill.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/bat_drone_behavior.h"
#include "game/skills/summons/summon_targets.h"

namespace qz {

namespace {

constexpr float kAppearHeight = 50.f;  ///< Units above the car at which the swarm starts.

}  // namespace

ENGINE_DESCRIBE(ActiveSkillBatDroneSO) {
  FIELD(m_DroneAmount);
  FIELD(m_FollowHeightOffset);
  FIELD(m_SeparationRadiusDrone);
  FIELD(m_AvoidanceStrength);
  FIELD(m_AttackZone);
  FIELD(m_ZoneExplode);
  FIELD(m_ExpiresDuration);
  FIELD(m_DroneRemainDuration);
  FIELD(m_FireRate);
  FIELD(m_DamagePerHitRatio);
  FIELD(m_DamageLazerMaxHealthPercent);
  FIELD(m_DamageExplosionMaxHealthPercent);
  FIELD(m_DetectRobotRadiusZoneAI);
  FIELD(m_RobotLayermask);
  REQUIRED(m_BatDroneBase);
}

ENGINE_DESCRIBE(ActiveSkillScorpionBotBatDroneCaster) {}

// Replaces the base's frame step, so it must tick the cooldown itself; without that the skill
// would never be ready again.
void ActiveSkillScorpionBotBatDroneCaster::OnFrame() {
  TickCooldown();
  DetectRobot();
}

void ActiveSkillScorpionBotBatDroneCaster::OnDestroy() {
  // Drones live without a parent; they go with the robot that sent them.
  ClearDrone();
  ActiveSkillCasterOf::OnDestroy();
}

void ActiveSkillScorpionBotBatDroneCaster::DetectRobot() {
  // Cleared first, so that a missing car or a sphere without enemies reads as no enemy.
  m_IsHasRobotInZone = false;
  const Ref<CarPhysics> car = OwnCar();
  if (!car) return;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(
           car->object()->Position(), m_ActiveSkillSO->m_DetectRobotRadiusZoneAI, m_ActiveSkillSO->m_RobotLayermask)) {
    const Ref<QZPart> part = collider ? collider->object()->Get<QZPart>() : nullptr;
    const Ref<QZChassis> chassis = part ? PartChassis(*part) : nullptr;
    // IsEnemy does not ask whether the robot lives, so a dead enemy's parts in the sphere count
    // too.
    if (chassis && chassis->CarPhysics() && IsEnemy(*chassis->Robot())) {
      m_IsHasRobotInZone = true;
      return;
    }
  }
}

bool ActiveSkillScorpionBotBatDroneCaster::IsAbleToPerformSkillForAI() const {
  const Ref<CarPhysics> car = OwnCar();
  return IsAbleToPerformSkill() && m_IsHasRobotInZone && car && car->CanMove();
}

void ActiveSkillScorpionBotBatDroneCaster::ClearDrone() {
  for (const Ref<BatDroneBehavior>& drone : m_BatDroneBehaviors) {
    if (drone) Destroy(drone->object());
  }
  m_BatDroneBehaviors.clear();
}

void ActiveSkillScorpionBotBatDroneCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  ClearDrone();
  // An amount of 2.5 makes three drones, at 0, 1 and 2.
  for (int i = 0; static_cast<float>(i) < m_ActiveSkillSO->m_DroneAmount; ++i) {
    m_BatDroneBehaviors.push_back(Instantiate(m_ActiveSkillSO->m_BatDroneBase));
  }
  Appear();
  Start(WaitingResetCoolDown());
}

void ActiveSkillScorpionBotBatDroneCaster::Appear() {
  const Ref<CarPhysics> car = OwnCar();
  for (int i = 0; i < static_cast<int>(m_BatDroneBehaviors.size()); ++i) {
    const Ref<BatDroneBehavior>& drone = m_BatDroneBehaviors[i];
    // The whole swarm starts from one point: a car at height 2 puts it at 52. Without a car the
    // drones are activated where they were made.
    if (car) drone->object()->SetPosition(car->object()->Position() + kUp * kAppearHeight);
    drone->Activate(m_Robot, m_ActiveSkillSO, i);
  }
}

Routine ActiveSkillScorpionBotBatDroneCaster::WaitingResetCoolDown() {
  // The skill stays Active for this whole wait; the full cooldown set after it moves the state to
  // OnCooldown.
  co_await Seconds(m_ActiveSkillSO->m_ExpiresDuration);
  SetRemainingCooldown(m_ActiveSkillSO->cooldown());
}

}  // namespace qz
