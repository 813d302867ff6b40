/*
 * Casts a ring of drones and steers them as one group between following the owner and attacking
 * one enemy. OnFrame drives this: it ticks the cooldown, scans for an opponent, counts down the
 * drones' time and picks the state. When the time runs out or the owner dies, the drones are sent
 * off and the cooldown starts. Drones sent off go to a shared pool through ReturnDrone, and
 * GetDrone looks there before it makes a new one.
 */
#include "game/skills/call_drone_skill.h"

#include <map>
#include <string>

#include "engine/render/materials/material.h"
#include "game/ai/ai_bot_controller.h"
#include "game/analytics/analytics_support.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/drone_behavior.h"

namespace qz {

namespace {

/// Drones put away between calls, by class, for every caster of the run. Entries whose objects went with their
/// scene are dropped when met.
struct DronePool {
  std::map<std::string, std::vector<Ref<DroneBehavior>>> byClass;
};

std::vector<Ref<DroneBehavior>>& PoolOf(const DroneBehavior& drone) {
  // The key is the drone's run-time class, so templates of one class share a list. A drone taken
  // from it may have served another skill asset, which is why PerformSkill passes the numbers anew
  // through Init.
  return PerRun<DronePool>().byClass[drone.Type().name];
}

}  // namespace

ENGINE_DESCRIBE(ActiveSkillCallDroneSO) {
  FIELD(_droneDuration);
  FIELD(_droneSpeed);
  FIELD(_droneFlyHeight);
  FIELD(_droneAmount);
  FIELD(_operatingRangeMin);
  FIELD(_operatingRangeMax);
  FIELD(_appearRange);
  FIELD(_attackRange);
  FIELD(_droneHpPercentDmg);
  FIELD(_droneDmgPerHitRatio);
  REQUIRED(_droneTemplate);
  FIELD(_playerMat);
  FIELD(_enemyMat);
}

ENGINE_DESCRIBE(ActiveSkillCallDroneCaster) {}

Ref<DroneBehavior> ActiveSkillCallDroneCaster::GetDrone(Ref<DroneBehavior> droneTemplate) {
  std::vector<Ref<DroneBehavior>>& pool = PoolOf(*droneTemplate);
  while (!pool.empty()) {
    const Ref<DroneBehavior> drone = pool.back();
    pool.pop_back();
    if (drone) return drone;
  }
  return Instantiate(droneTemplate);
}

void ActiveSkillCallDroneCaster::ReturnDrone(Ref<DroneBehavior> drone) {
  if (!drone) return;
  drone->object()->SetActive(false);
  PoolOf(*drone).push_back(drone);
}

int ActiveSkillCallDroneCaster::PooledDroneCount(Ref<DroneBehavior> droneTemplate) {
  const auto& pool = PoolOf(*droneTemplate);
  // Entries of gone objects stay in the list until GetDrone meets them, so they are left out of
  // the count.
  return static_cast<int>(std::ranges::count_if(pool, [](const Ref<DroneBehavior>& drone) { return bool(drone); }));
}

void ActiveSkillCallDroneCaster::Initialize(Ref<ActiveSkillCallDroneSO> asset, Ref<QZRobot> robot) {
  // ClearDrones empties this set at each cast, so it must exist before the first one.
  m_TargetID = std::make_shared<std::set<int>>();
  ActiveSkillCasterOf::Initialize(asset, robot);
  // The player's robot carries a computer driver too, switched off, so that its radar has a car to look from.
  _radarDetector.Initialize(robot->AIBotController(), asset->_operatingRangeMin, 360.f, true);
}

void ActiveSkillCallDroneCaster::OnDestroy() {
  // Drones out when the robot goes leave with it; those in the pool wait for the next call.
  for (const Ref<DroneBehavior>& drone : _drones) {
    if (drone) Destroy(drone->object());
  }
  _drones.clear();
  ActiveSkillCasterOf::OnDestroy();
}

float ActiveSkillCallDroneCaster::DistanceTo(const Ref<QZRobot>& robot) const {
  const Ref<SceneObject> own = m_Robot ? m_Robot->ChassisInstanceTransform() : nullptr;
  const Ref<SceneObject> other = robot ? robot->ChassisInstanceTransform() : nullptr;
  // A missing body counts as infinitely far, so it fails the range tests without a check of its
  // own.
  return own && other ? Length(other->Position() - own->Position()) : kInfinity;
}

void ActiveSkillCallDroneCaster::OnFrame() {
  TickCooldown();
  // Other robots scan while Ready too, because IsAbleToPerformSkillForAI needs _closestRobot
  // before the cast; the local player's scans only during one. When no scan runs, the last result
  // stays.
  const bool searching =
      skillState() == SkillState::Active || (skillState() == SkillState::Ready && !IsLocalPlayer(*m_Robot));
  if (_radarDetector.BotController() && searching) {
    Ref<QZRobot> found;
    _radarDetector.TryScanOpponentRobotInDetectArea(found);
    _closestRobot = found;
  }
  // Without this return a spent timer would restart the cooldown on each frame after the drones
  // have gone.
  if (_drones.empty()) return;
  _droneRemainDuration -= Time::Delta();
  if (_droneRemainDuration <= 0.f || m_Robot->IsDead()) {
    ClearDrones();
    _target = nullptr;
    SetRemainingCooldown(m_ActiveSkillSO->cooldown());
    return;
  }
  const float min = m_ActiveSkillSO->_operatingRangeMin;
  if (_state == State::Following) {
    if (_closestRobot && DistanceTo(_closestRobot) < min) ToAttackingState(_closestRobot);
    return;
  }
  // Two ranges keep the group from flickering between states: with a minimum of 10 and a maximum
  // of 15, an enemy at 12 is not attacked anew, but one already under attack is kept until it
  // passes 15 or dies, even if another comes nearer.
  if (_target && !_target->IsDead() && DistanceTo(_target) <= m_ActiveSkillSO->_operatingRangeMax) return;
  if (_closestRobot && DistanceTo(_closestRobot) < min) {
    ToAttackingState(_closestRobot);
  } else {
    ToFollowingState();
  }
}

void ActiveSkillCallDroneCaster::ToAttackingState(Ref<QZRobot> target) {
  _target = target;
  _state = State::Attacking;
  for (const Ref<DroneBehavior>& drone : _drones) {
    if (drone) drone->SetTarget(target);
  }
}

void ActiveSkillCallDroneCaster::ToFollowingState() {
  _target = nullptr;
  _state = State::Following;
  for (const Ref<DroneBehavior>& drone : _drones) {
    if (drone) drone->SetTarget(nullptr);
  }
}

bool ActiveSkillCallDroneCaster::IsAbleToPerformSkillForAI() const {
  // The factor lets the driver cast a little early: with a minimum of 9 it may cast at 10, while
  // the drones attack only below 9.
  return IsAbleToPerformSkill() && _closestRobot &&
         DistanceTo(_closestRobot) * 0.9f <= m_ActiveSkillSO->_operatingRangeMin;
}

void ActiveSkillCallDroneCaster::PerformSkill() {
  ActiveSkillCaster::PerformSkill();
  ClearDrones();
  const Ref<ActiveSkillCallDroneSO> asset = m_ActiveSkillSO;
  _droneRemainDuration = asset->_droneDuration;
  // A skill without drones would never end; it takes its cooldown at once.
  if (asset->_droneAmount < 1) {
    SetRemainingCooldown(asset->cooldown());
    return;
  }
  Vec3 offset(-asset->_appearRange, 0.f, 0.f);
  // The ring is even: 4 drones stand 90 degrees apart, each offset being the last one turned by
  // this step. The amount is at least 1 here, so the division holds.
  const Quat step = AngleAxis(-360.f / static_cast<float>(asset->_droneAmount), kUp);
  const Ref<Material> material = IsLocalPlayer(*m_Robot) ? asset->_playerMat : asset->_enemyMat;
  const Ref<SceneObject> chassis = m_Robot->ChassisInstanceTransform();
  const Vec3 centre = chassis ? chassis->Position() : object()->Position();
  const Vec3 high = kUp * (asset->_droneFlyHeight + APPPEAR_HEIGHT);
  const Vec3 flying = kUp * asset->_droneFlyHeight;
  for (int i = 0; i < asset->_droneAmount; ++i) {
    const Ref<DroneBehavior> drone = GetDrone(asset->_droneTemplate);
    // A pooled drone is inactive, so it is placed before it is switched on and does not show at
    // its old spot.
    drone->object()->SetPosition(centre + high + offset);
    drone->object()->SetActive(true);
    drone->Init(m_Robot, material, asset->_droneHpPercentDmg, asset->_droneDmgPerHitRatio, asset->_droneSpeed,
                asset->_attackRange, asset->_droneFlyHeight);
    // Appear takes offsets without the centre, unlike the world position set above.
    drone->Appear(offset + high, offset + flying);
    _drones.push_back(drone);
    offset = step * offset;
    drone->InitTargetID(m_TargetID, asset);
  }
  ToFollowingState();
}

void ActiveSkillCallDroneCaster::ClearDrones() {
  try {
    m_TargetID->clear();
  } catch (const std::exception& exception) {
    LogException(exception);
    LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
  }
  const Ref<SceneObject> chassis = m_Robot ? m_Robot->ChassisInstanceTransform() : nullptr;
  for (const Ref<DroneBehavior>& drone : _drones) {
    if (!drone) continue;
    // The world position is turned back into an offset from the chassis, the same form that Appear
    // gets; without a chassis the offset is zero.
    const Vec3 start = drone->object()->Position() - (chassis ? chassis->Position() : drone->object()->Position());
    drone->Disappear(start, start + kUp * APPPEAR_HEIGHT, &ActiveSkillCallDroneCaster::ReturnDrone);
  }
  _drones.clear();
}

}  // namespace qz
