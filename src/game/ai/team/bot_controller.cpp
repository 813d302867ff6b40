/*
 * Runs the bots of a team stage as a loop of coroutines, one per state, that steer a navigation
 * agent. A state's routine waits, moves and usually sets the state to run next, and the loop picks
 * the matching routine. Meanwhile the scans made every frame keep the nearest enemy and power-up
 * current. A spotted power-up or a loss of health can set another state and restart the loop,
 * cutting the running routine short. Bots find one another through lists shared by the whole run,
 * which hold the local player's robot too, though its loop is not started.
 */
#include "game/ai/team/bot_controller.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/team/map.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/combat_effect_statuses.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

ENGINE_DESCRIBE(BotController) {
  FIELD(botConfigSO);
  FIELD(robot);
}

namespace {

struct BotLists {
  std::vector<Ref<BotController>> all, team1, team2;
};

// A robot may be registered both at creation and at the start; the search keeps it to one entry
// per list.
void AddOnce(std::vector<Ref<BotController>>& list, BotController* bot) {
  if (std::find(list.begin(), list.end(), Ref<BotController>(bot)) == list.end()) list.push_back(bot);
}

void RemoveFrom(std::vector<Ref<BotController>>& list, BotController* bot) {
  std::erase(list, Ref<BotController>(bot));
}

float Draw(const RangeFloatValue& range) { return RandomHelper::RandomRange(range.minValue(), range.maxValue()); }

Vec3 Flat(Vec3 v) { return {v.x, 0.f, v.z}; }

constexpr size_t kMostKnownParts = 64;

}  // namespace

std::vector<Ref<BotController>>& BotController::AllBotControllers() { return PerRun<BotLists>().all; }
std::vector<Ref<BotController>>& BotController::AllBotControllersTeam1() { return PerRun<BotLists>().team1; }
std::vector<Ref<BotController>>& BotController::AllBotControllersTeam2() { return PerRun<BotLists>().team2; }

// Queries

int BotController::TeamId() const { return object()->layer() == kTeam1Layer ? 1 : 2; }

Vec3 BotController::GetTargetPoint() const {
  const Ref<SceneObject> chassis = robot ? robot->ChassisInstanceTransform() : nullptr;
  return chassis ? chassis->Position() : object()->Position();
}

// Zero also stands for having no target and would pass as being in range, so callers check the
// target as well.
float BotController::DistanceToNearestTarget() const {
  return nearestTarget ? Length(nearestTarget->GetTargetPoint() - GetTargetPoint()) : 0.f;
}

float BotController::CurrentHealth() const { return robot ? robot->Health() : 0.f; }
float BotController::MaxHealth() const { return robot ? robot->MaxHealth() : 0.f; }

// The count rises when the state is set, which happens after this chance is drawn. The first
// decision thus sees zero and uses the first chance, 0.5 by default; later ones use 0.2.
float BotController::FleeChance() const {
  if (!botConfigSO) return 0.f;
  return StateCount(BotState::Flee) == 0 ? botConfigSO->firstFleeChance : botConfigSO->fleeChance;
}

float BotController::PowerupPickupChanceWhenSpotted() const {
  return botConfigSO ? botConfigSO->powerupPickupChanceWhenSpotted : 0.f;
}

float BotController::PowerupPickupChanceAtLowHealth() const {
  if (!botConfigSO) return 0.f;
  return StateCount(BotState::Collect) == 0 ? botConfigSO->firstPowerupPickupChanceAtLowHealth
                                            : botConfigSO->powerupPickupChanceAtLowHealth;
}

int BotController::StateCount(BotState state) const {
  const auto index = static_cast<size_t>(state);
  return index < stateCounts.size() ? stateCounts[index] : 0;
}

bool BotController::IsLowHealth() const {
  if (!nearestTarget || nearestTarget->CurrentHealth() <= 0.f || !botConfigSO) return false;
  // Both comparisons must hold. With a maximum of 100 and a fraction of 0.5, a bot at 40 is low
  // against an enemy at 60 but not against one at 30.
  return CurrentHealth() < MaxHealth() * botConfigSO->lowHealthPercentage &&
         CurrentHealth() < nearestTarget->CurrentHealth();
}

bool BotController::IsLocalRobot() const { return robot && IsLocalPlayer(*robot); }

bool BotController::IsTargetAlive() const { return nearestTarget && nearestTarget->CurrentHealth() > 0.f; }

bool BotController::IsMovementBlocked() const {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  if (!chassis) return false;
  if (chassis->IsGripped()) return true;
  if (const Ref<CarPhysics> car = chassis->CarPhysics(); car && (!car->CanMove() || car->IsImmobilized())) return true;
  const int blocking =
      static_cast<int>(CombatEffectStatuses::Stunned) | static_cast<int>(CombatEffectStatuses::Airborne);
  // The effects are bit flags, so one test covers either of the two, whatever other effects are
  // active.
  return (robot->CombatEffectStatuses() & blocking) != 0;
}

// Components

Ref<NavAgent> BotController::Agent() {
  // The agent is looked up on first use and then kept. While the robot has no chassis the answer
  // is null and nothing is stored, so a later call tries again.
  if (agent || !robot) return agent;
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  if (!chassis) return nullptr;
  agent = chassis->GetInChildren<NavAgent>(Inactive::Include);
  if (!agent) {
    // The bodies carry none of their own: the agent drives the chassis's rigid body.
    const Ref<SceneObject> body = robot->ChassisInstanceTransform();
    agent = (body ? body : chassis->object())->Add<NavAgent>();
  }
  const bool isComputer = !IsLocalRobot();
  agent->SetEnabled(isComputer);
  agent->stoppingDistance = 0.5f;
  agent->avoidance = NavAvoidance::Low;
  if (isComputer) {
    agent->speed = SpeedOfAgent();
    // The agent moves the same body the car physics would, so the car is switched off for computer
    // bots to leave one driver. The local player's robot keeps its car and has its agent disabled
    // instead.
    if (const Ref<CarPhysics> car = chassis->CarPhysics()) car->SetEnabled(false);
  }
  isAgentSuspended = false;
  return agent;
}

float BotController::SpeedOfAgent() {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<QZChassisSO> asset = chassis ? chassis->ChassisSO() : nullptr;
  const float base = (asset ? asset->speed : 0.f) * kAgentSpeedPerChassisSpeed;
  // A slowing effect or booster changes the robot's multiplier, which the agent must follow as the car would.
  return base * robot->MovementSpeedMultiplier();
}

Ref<AimController> BotController::AimController() {
  if (aimController || !robot || !robot->ChassisInstance()) return aimController;
  aimController = robot->ChassisInstance()->GetInChildren<qz::AimController>(Inactive::Include);
  return aimController;
}

void BotController::StopAgent() {
  if (const Ref<NavAgent> a = Agent(); a && a->IsEnabled()) a->Stop();
}

// A suspended agent stays stopped: without this check, a state routine that carries on during a
// stun would undo the stop made by SuspendAgentWhileBlocked.
void BotController::ResumeAgent() {
  if (const Ref<NavAgent> a = Agent(); a && a->IsEnabled() && !isAgentSuspended) a->Resume();
}

// True while the agent is enabled but takes no destinations. Steer silently drops its point in
// that condition, so the routines wait for this to pass before they steer.
bool BotController::IsThrownClear() {
  const Ref<NavAgent> a = Agent();
  return a && a->IsEnabled() && !a->TakesDestinations();
}

void BotController::Steer(Vec3 point) {
  if (const Ref<NavAgent> a = Agent(); a && a->IsEnabled() && a->TakesDestinations()) a->SetDestination(point);
}

// Without a usable agent the bot counts as arrived, which lets the loops that wait for arrival
// end. A path that is missing or still pending counts as not arrived.
bool BotController::HasArrived() {
  const Ref<NavAgent> a = Agent();
  if (!a || !a->IsEnabled()) return true;
  return a->HasPath() && !a->IsPathPending() && a->RemainingDistance() <= a->stoppingDistance;
}

// The point and the component behind it are stored together and must stay a pair, so set them
// here. Passing null clears both, as the cast of a null pointer is null.
void BotController::SetPickupPowerup(INavigationPoint* powerup) {
  pickupPowerup = powerup;
  pickupPowerupOwner = dynamic_cast<Component*>(powerup);
}

// State

void BotController::SetCurrentState(BotState state) {
  [[maybe_unused]] const BotState previous = currentState;
  currentState = state;
  const auto index = static_cast<size_t>(state);
  if (index < stateCounts.size()) ++stateCounts[index];
}

void BotController::StartStateMachine() {
  if (!IsEnabled() || IsLocalRobot()) return;
  // Stopping the old loop first keeps two of them from driving one bot. The new loop begins with
  // the current state, so callers set the state before they call this.
  stateMachineCoroutine.Stop();
  stateMachineCoroutine = Start(StateMachine());
}

void BotController::StopStateMachine() {
  if (IsLocalRobot()) return;
  stateMachineCoroutine.Stop();
}

// The range comes from one gun picked at random. A robot with guns of range 20 and 35 fights at
// one of the two and may change at the next refresh.
void BotController::UpdateRandomAttackRange() {
  const Ref<qz::AimController> aim = AimController();
  if (!aim || aim->Guns().empty()) {
    attackRange = kDefaultAttackRange;
    return;
  }
  const auto& guns = aim->Guns();
  const Ref<GunBase> gun = guns[RandomHelper::RandomRange(0, static_cast<int>(guns.size()))];
  attackRange = gun ? gun->aimRange : kDefaultAttackRange;
}

void BotController::Die() { object()->SetActive(false); }

// Lifecycle

void BotController::OnCreate() {
  if (!robot) robot = Get<QZRobot>();
  if (robot && !robot->IsPreview() && IsLocalRobot()) {
    AddOnce(AllBotControllers(), this);
    AddOnce(AllBotControllersTeam1(), this);
  }
}

void BotController::OnStart() {
  if (!robot || robot->IsPreview()) return;
  // Only a team stage has a map, and a duel is driven by the duel driver even on one. Elsewhere the duel driver has
  // the robot; here this one has it alone.
  if (!Map::Instance() || IsDuel()) {
    SetEnabled(false);
    return;
  }
  if (const Ref<AIBotController> duelDriver = robot->AIBotController()) {
    duelDriver->StopStateMachine();
    duelDriver->SetEnabled(false);
  }
  robot->OnHealthChanged.Add(this, &BotController::OnHealthChanged);
  isSubscribed = true;
  Register();
  if (!IsLocalRobot()) {
    if (const Ref<PlayerInfoVariable> info = robot->PlayerInfoVariable()) {
      // A profile carried by the bot's player info replaces the asset set in the field; without
      // one, that asset stays in use.
      if (const auto bot = std::dynamic_pointer_cast<QZBotInfo>(info->value()); bot && bot->aiProfile) {
        botConfigSO = bot->aiProfile;
      }
    }
  }
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &BotController::OnLevelStart);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &BotController::OnLevelEnded);
  rangeRefresh = Every(0.f, kRangeRefreshInterval, [this] { UpdateRandomAttackRange(); });
}

// Without a manager or a current match of this type the answer is no, so on a stage with a map
// this driver stays in charge.
bool BotController::IsDuel() {
  const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get();
  const auto match = manager ? std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer()) : nullptr;
  return match && match->mode() == Mode::Normal;
}

void BotController::Register() {
  AddOnce(AllBotControllers(), this);
  AddOnce(TeamId() == 1 ? AllBotControllersTeam1() : AllBotControllersTeam2(), this);
}

// Clears both team lists rather than asking for the team, so a layer changed since registration
// leaves no entry behind.
void BotController::Unregister() {
  RemoveFrom(AllBotControllers(), this);
  RemoveFrom(AllBotControllersTeam1(), this);
  RemoveFrom(AllBotControllersTeam2(), this);
}

void BotController::OnDestroy() {
  if (isSubscribed && robot) robot->OnHealthChanged.RemoveAll(this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this);
  Unregister();
}

void BotController::OnLevelStart() { StartStateMachine(); }

void BotController::OnLevelEnded() {
  stateMachineCoroutine.Stop();
  // StartStateMachine refuses a disabled controller, so nothing can set the loop going again after
  // the level has ended.
  SetEnabled(false);
  if (!IsLocalRobot()) StopAgent();
}

void BotController::OnFrame() {
  // A wreck neither looks for power-ups nor sets off to one.
  if (!IsDead()) ScanPowerups();
  ScanTargets();
  if (!IsLocalRobot()) SuspendAgentWhileBlocked();
}

void BotController::SuspendAgentWhileBlocked() {
  // Reads the stored agent instead of calling Agent(), so this check does not create one.
  if (!agent || !agent->IsEnabled()) return;
  const bool blocked = IsMovementBlocked();
  // Acts on changes alone. Resuming in every unblocked frame would override the stops that the
  // idle and attack routines make on purpose.
  if (blocked && !isAgentSuspended) {
    isAgentSuspended = true;
    agent->Stop();
  } else if (!blocked && isAgentSuspended) {
    isAgentSuspended = false;
    agent->Resume();
  }
  // The multiplier changes with slowing effects and boosters.
  agent->speed = SpeedOfAgent();
}

// Remembers the result of the cast by instance id, null included, so a component that is no
// navigation point is not cast again while it is on the list.
INavigationPoint* BotController::AsNavigationPoint(Component& component) {
  const int id = component.InstanceId();
  auto known = std::ranges::find(knownPowerupParts, id, &KnownPart::id);
  if (known == knownPowerupParts.end()) {
    // Whatever else shares the power-ups' layer passes by too; forgetting now and then keeps the list short.
    if (knownPowerupParts.size() == kMostKnownParts) knownPowerupParts.clear();
    knownPowerupParts.push_back({id, dynamic_cast<INavigationPoint*>(&component)});
    // Adding an entry can move the list's storage, so the iterator is taken anew.
    known = knownPowerupParts.end() - 1;
  }
  return known->point;
}

void BotController::ScanPowerups() {
  if (!botConfigSO) return;
  INavigationPoint* nearest = nullptr;
  float best = kInfinity;
  const Vec3 here = GetTargetPoint();
  Physics::OverlapSphere(powerupsNear, here, botConfigSO->powerupDetectionRadius, botConfigSO->powerupLayerMask,
                         Triggers::Include);
  for (const Ref<Collider>& collider : powerupsNear) {
    // Only a strictly nearer object replaces, so of one object's points the first available is the one.
    const SceneObject& holder = *collider->object();
    const float distance = Length(holder.Position() - here);
    if (distance >= best) continue;
    for (const auto& component : holder.components()) {
      INavigationPoint* point = AsNavigationPoint(*component);
      if (!point || !point->IsAvailable()) continue;
      // The best distance shrinks only once an available point is found, so a used-up object close
      // by does not hide a usable one farther off.
      best = distance;
      nearest = point;
      break;
    }
  }
  powerupsNear.clear();
  // The chance below is drawn when the nearest power-up changes, not in every frame. Drawn per
  // frame, a chance of 0.75 would reach about 94 percent after just two frames.
  if (nearest == NearestPowerup()) return;
  nearestPowerup = nearest;
  nearestPowerupOwner = dynamic_cast<Component*>(nearest);
  // A bot at full health notes the power-up but does not leave its current state for it.
  if (!nearest || IsLocalRobot() || CurrentHealth() >= MaxHealth()) return;
  const float chance = PowerupPickupChanceWhenSpotted();
  if (chance > 0.f && RandomHelper::Random01() <= chance) {
    SetPickupPowerup(nearest);
    SetCurrentState(BotState::Collect);
    StartStateMachine();
  }
}

void BotController::ScanTargets() {
  if (!botConfigSO) return;
  Ref<BotController> found;
  float best = kInfinity;
  const Vec3 here = GetTargetPoint();
  for (const Ref<BotController>& other : AllBotControllers()) {
    if (!other || other.get() == this || IsSameTeam(*other) || other->IsDead()) continue;
    const float distance = Length(other->GetTargetPoint() - here);
    if (distance <= botConfigSO->enemyDetectionRadius && distance < best) {
      best = distance;
      found = other;
    }
  }
  // An enemy within the radius replaces the target. With none there, a living target is kept at
  // any distance, so the far enemy that IdleState picks is not lost in the next frame.
  if (found) {
    nearestTarget = found;
  } else if (nearestTarget && nearestTarget->IsDead()) {
    nearestTarget = nullptr;
  }
}

void BotController::OnHealthChanged(const Competitor::HealthChangedEventData& data) {
  if (data.CurrentHealth <= 0.f) {
    // Assigned directly rather than through SetCurrentState, so dying does not count as an entry
    // into the state.
    currentState = BotState::Idle;
    if (agent && agent->IsEnabled()) agent->Stop();
    // Dropping the agent makes the next call of Agent() look it up and set it up afresh.
    agent = nullptr;
    StopStateMachine();
    return;
  }
  if (data.CurrentHealth >= data.OldHealth || !nearestTarget) return;
  // A bot that is already fleeing or collecting is not interrupted by further hits.
  if (currentState == BotState::Flee || currentState == BotState::Collect || !IsLowHealth()) return;
  if (IsLocalRobot()) return;
  if (TryPickLowHealthEscape()) StartStateMachine();
}

bool BotController::TryPickLowHealthEscape() {
  // One draw serves both choices. With both first chances at 0.5, a draw of 0.3 tries a power-up
  // and falls back to cover if there is none, while 0.8 goes straight for cover. With both later
  // chances at 0.2, a draw of 0.3 means cover and 0.7 means staying in the fight.
  const float v = RandomHelper::Random01();
  const float collect = PowerupPickupChanceAtLowHealth();
  INavigationPoint* powerup = nullptr;
  if (collect > 0.f && v <= collect && Map::TryFindPowerupPoint(*this, powerup)) {
    SetPickupPowerup(powerup);
    SetCurrentState(BotState::Collect);
    return true;
  }
  Vec3 cover;
  const float flee = FleeChance();
  if (flee > 0.f && v <= collect + flee && Map::TryFindCoverPoint(*this, cover)) {
    SetCurrentState(BotState::Flee);
    return true;
  }
  return false;
}

BotController::BotState BotController::StateAfterArrival() const {
  if (!IsTargetAlive()) return BotState::Idle;
  return DistanceToNearestTarget() > attackRange ? BotState::Seek : BotState::Attack;
}

// Routines

Routine BotController::StateMachine() {
  while (true) {
    switch (currentState) {
      case BotState::Idle:
        co_await IdleState();
        break;
      case BotState::Patrol:
        co_await PatrolState();
        break;
      case BotState::Seek:
        co_await SeekState();
        break;
      case BotState::Attack:
        co_await AttackState();
        break;
      case BotState::Flee:
        co_await FleeState();
        break;
      case BotState::Collect:
        co_await CollectState();
        break;
    }
  }
}

Routine BotController::IdleState() {
  StopAgent();
  // The target is tested after the delay, so an enemy spotted while the bot was waiting already
  // counts.
  co_await Seconds(botConfigSO ? Draw(botConfigSO->reactionDelay) : 0.f);
  if (IsTargetAlive()) {
    SetCurrentState(DistanceToNearestTarget() <= attackRange ? BotState::Attack : BotState::Seek);
    co_return;
  }
  const int allowed = botConfigSO ? botConfigSO->maxPatrolPointsPerSession : 0;
  // The entries into the patrol state are counted, so with the default of 3 the fourth idle turn
  // without a target goes on to the hunt below.
  if (StateCount(BotState::Patrol) < allowed) {
    SetCurrentState(BotState::Patrol);
    co_return;
  }
  // Patrols used up: go for the nearest enemy anywhere.
  Ref<BotController> nearest;
  float best = kInfinity;
  for (const Ref<BotController>& other : AllBotControllers()) {
    if (!other || other.get() == this || IsSameTeam(*other) || other->IsDead()) continue;
    const float distance = Length(other->GetTargetPoint() - GetTargetPoint());
    if (distance < best) {
      best = distance;
      nearest = other;
    }
  }
  nearestTarget = nearest;
  // If no enemy is left the target is null; SeekState then returns to idle, where the reaction
  // delay passes before the next try.
  SetCurrentState(BotState::Seek);
}

Routine BotController::PatrolState() {
  const Ref<Map> map = Map::Instance();
  const int count = map ? static_cast<int>(Map::PatrolPoints().size()) : 0;
  if (count == 0) {
    SetCurrentState(BotState::Idle);
    co_return;
  }
  const int previous = currentPatrolIndex;
  // The filter asks for a patrol point other than the last one, so the bot does not set off for
  // the place where it stands.
  currentPatrolIndex = RandomHelper::RandomRange(0, count, [previous](int i) { return i != previous; });
  ResumeAgent();
  while (IsThrownClear()) co_await NextFrame();
  Steer(Map::PatrolPoints()[currentPatrolIndex]->Position());
  co_await NextFrame();
  while (!HasArrived() && !IsTargetAlive()) co_await NextFrame();
  // Arriving and spotting an enemy both end here; the idle routine then chooses between attack,
  // seek and another patrol.
  SetCurrentState(BotState::Idle);
}

Routine BotController::SeekState() {
  if (!IsTargetAlive()) {
    SetCurrentState(BotState::Idle);
    co_return;
  }
  ResumeAgent();
  while (IsThrownClear() && IsTargetAlive()) co_await NextFrame();
  if (IsTargetAlive()) Steer(nearestTarget->GetTargetPoint());
  // The interval is drawn once per seek, and the destination follows the moving target at that
  // pace rather than in every frame.
  const float interval = RandomHelper::RandomRange(0.3f, 0.6f);
  float sum = 0.f;
  co_await NextFrame();
  while (!HasArrived()) {
    sum += Time::Delta();
    if (sum >= interval && nearestTarget) {
      Steer(nearestTarget->GetTargetPoint());
      sum = 0.f;
    }
    if (!nearestTarget || DistanceToNearestTarget() > attackRange) {
      if (!IsTargetAlive()) {
        SetCurrentState(BotState::Idle);
        co_return;
      }
      co_await NextFrame();
      continue;
    }
    break;  // Within range.
  }
  // Reached on coming into range but also on arriving without being in range. In the latter case
  // AttackState tests the distance itself and can send the bot back to seeking.
  SetCurrentState(BotState::Attack);
}

Routine BotController::AttackState() {
  if (!IsTargetAlive()) {
    SetCurrentState(BotState::Idle);
    co_return;
  }
  // The wider limit keeps the bot from flipping between states at the edge. With a range of 20 it
  // starts attacking at 20 and goes back to seeking beyond 26.
  while (IsTargetAlive() && DistanceToNearestTarget() <= 1.3f * attackRange) {
    const float stayChance = botConfigSO ? botConfigSO->attackStayStillChance : 0.f;
    if (stayChance > 0.f && RandomHelper::Random01() <= stayChance) {
      StopAgent();
      co_await Seconds(Draw(botConfigSO->attackStayStillTime));
      continue;
    }
    ResumeAgent();
    const Ref<NavAgent> a = Agent();
    // The wait matters: going round again without it would spin in this loop and never hand
    // control back to the engine.
    if (!a || !a->IsEnabled() || !botConfigSO || IsThrownClear()) {
      co_await NextFrame();
      continue;
    }
    const float length = Draw(botConfigSO->attackMoveRandomlyDistance);
    const Vec3 here = GetTargetPoint();
    const Vec3 target = nearestTarget->GetTargetPoint();
    // The two multipliers span a ring around the target. A range of 20 with the defaults of 0.7
    // and 0.95 gives distances from 14 to 19.
    const float nearest = attackRange * botConfigSO->minMaxAttackDistanceMultiplier.minValue();
    const float farthest = attackRange * botConfigSO->minMaxAttackDistanceMultiplier.maxValue();
    const Vec3 direction = RandomHelper::RandomDirection(
        [&](Vec3 d) {
          // A direction with no part along the ground cannot be normalized, so it is turned down
          // before the point is worked out.
          if (Length(Flat(d)) < 1e-4f) return false;
          const Vec3 point = here + length * Normalized(Flat(d));
          const float distance = Length(Flat(point - target));
          return nearest <= distance && distance <= farthest && !a->CastToEdge(point);
        },
        AxisFlags::X | AxisFlags::Z);
    const Vec3 flat = Flat(direction);
    // The direction that comes back may still be flat zero, in which case forward stands in for
    // it.
    a->SetDestination(here + length * (Length(flat) < 1e-4f ? kForward : Normalized(flat)));
    // The wait is worked out from the speed and does not check for arrival: 8 units at a speed of
    // 4 with a factor of 1 take 2 seconds. The floor of 0.1 avoids a division by zero when the
    // agent has no speed.
    const float speed = std::max(a->speed, 0.1f);
    co_await Seconds(length * Draw(botConfigSO->attackMoveRandomlyTime) / speed);
  }
  SetCurrentState(IsTargetAlive() ? BotState::Seek : BotState::Idle);
}

Routine BotController::FleeState() {
  Vec3 cover;
  // The cover point is searched for again here, as the choice that led to this state keeps only
  // the state and not the point.
  if (Map::TryFindCoverPoint(*this, cover)) {
    ResumeAgent();
    while (IsThrownClear()) co_await NextFrame();
    Steer(cover);
    co_await NextFrame();
    while (!HasArrived()) co_await NextFrame();
    // Still low on health at the cover, the bot draws again. A successful draw has already set the
    // next state, so returning at once keeps the line below from overwriting it.
    if (IsLowHealth() && TryPickLowHealthEscape()) co_return;
  }
  SetCurrentState(StateAfterArrival());
}

Routine BotController::CollectState() {
  if (!PickupPowerup() || !pickupPowerup->IsAvailable()) {
    SetCurrentState(BotState::Idle);
    co_return;
  }
  ResumeAgent();
  while (IsThrownClear() && PickupPowerup()) co_await NextFrame();
  if (!PickupPowerup() || !pickupPowerup->IsAvailable()) co_return;  // The next run goes idle.
  Steer(pickupPowerup->GetTargetPoint());
  co_await NextFrame();
  while (!HasArrived()) {
    if (!PickupPowerup() || !pickupPowerup->IsAvailable()) co_return;  // The next run goes idle.
    co_await NextFrame();
  }
  SetCurrentState(StateAfterArrival());
}

// Travel costs

namespace {

/// Shared by every query of a travel cost, as bots ask them when they are hit, in the middle of a physics step. Made
/// at the start of the run rather than at the first question.
NavPath travelPath = NavPath::Roomy();

}  // namespace

// The length of the path the agent would take, where lower is better. Without an agent or a path
// the cost is the largest float, so such a place compares as the worst.
float BotControllerExtensions::CalculateTravelCost(BotController& bot, Vec3 destination) {
  NavPath& path = travelPath;
  const Ref<NavAgent> agent = bot.Agent();
  if (!agent) return std::numeric_limits<float>::max();
  const bool wasEnabled = agent->IsEnabled();
  // An agent that is switched off, as the local player's is, is enabled just for the query and put
  // back before the result is looked at, so no way out leaves it on.
  if (!wasEnabled) agent->SetEnabled(true);
  // The path object is shared by all queries, so corners left from the last one must go first.
  path.corners.clear();
  const bool found = agent->FindPath(destination, path);
  if (!wasEnabled) agent->SetEnabled(false);
  if (!found) return std::numeric_limits<float>::max();
  // Fewer than two corners leave no distance to cover, and the lowest float makes such a place
  // beat any other.
  if (path.corners.size() < 2) return std::numeric_limits<float>::lowest();
  float cost = 0.f;
  // Adds up the straight pieces between corners: from (0,0,0) by (3,0,0) to (3,0,4) the cost is 3
  // + 4 = 7, not the direct distance of 5.
  for (size_t i = 1; i < path.corners.size(); ++i) cost += Length(path.corners[i] - path.corners[i - 1]);
  return cost;
}

}  // namespace qz
