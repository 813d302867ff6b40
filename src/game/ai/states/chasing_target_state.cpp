/*
 * Steers the bot to its target over the navigation mesh and decides when the chase is over. Each
 * update computes a fresh path, picks the corner to aim at, possibly bends the path round a robot,
 * and turns the offset to that point into throttle, steering and braking. Frames without a
 * complete path add to a clock on the bot, which a complete path or leaving the state clears. The
 * transitions read that clock, the reach test and the standstill test to move on to attacking,
 * looking for another target or reversing.
 */
#include "game/ai/states/chasing_target_state.h"

#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/navigation/nav_mesh_helper.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(ChasingTargetState) {}
ENGINE_DESCRIBE(ChasingTargetToAttackingTargetTransition) {}
ENGINE_DESCRIBE(ChasingTargetToLookingForTargetTransition) {}
ENGINE_DESCRIBE(ChasingTargetToReversingTransition) {}

namespace {

// The threshold is on the squared length, so points within 0.00001 of each other count as equal.
bool Same(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-10f; }

/// A moving floor: its object, or one above, carries a navigation surface of its own in the moving-floor area.
bool IsDynamicGroundObject(const SceneObject& object, std::optional<NavArea> dynamicArea) {
  if (!dynamicArea) return false;
  for (const Ref<NavSurface>& surface : object.GetAllInParents<NavSurface>()) {
    if (surface->area.index == dynamicArea->index) return true;
  }
  return false;
}

}  // namespace

void ChasingTargetState::InitializeState(Ref<AIBotController> controller) {
  AIBotState::InitializeState(controller);
  navMeshPath = {};
  staticGroundLayer = NavAreaMask::Named("Walkable");
  const auto dynamicArea = NavArea::Named("DynamicGround");
  hasDynamicGroundArea = dynamicArea.has_value();
  dynamicGroundLayer = dynamicArea ? NavAreaMask::Of(*dynamicArea) : NavAreaMask{};
  // Looked up once, so a moving floor that becomes active after initialization does not count for
  // this state.
  hasAnyDynamicGround = HasAnyDynamicGround();
}

bool ChasingTargetState::HasAnyDynamicGround() const {
  const auto dynamicArea = NavArea::Named("DynamicGround");
  return std::ranges::any_of(NavSurface::All(), [&dynamicArea](const Ref<NavSurface>& surface) {
    // Surfaces on inactive objects are skipped, as the bot cannot stand on them.
    return surface->object()->IsActive() && IsDynamicGroundObject(*surface->object(), dynamicArea);
  });
}

ChasingTargetStateConfig ChasingTargetState::Config() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->ChasingTargetConfig() : ChasingTargetStateConfig{};
}

float ChasingTargetState::GetMovingSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->MovingSpeed() : 1.f;
}

float ChasingTargetState::GetSteeringSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->SteeringSpeed() : 1.f;
}

void ChasingTargetState::OnStateEnable() {
  // Forgetting the old corner keeps the fallback in the update from steering at a point that
  // belongs to an earlier chase.
  lastTargetPosition.reset();
  targetPosition = OwnPoint();
}

void ChasingTargetState::OnStateDisable() {
  // Without this the next chase would start with the time already spent, and the looking
  // transition could give up its target at once.
  if (BotController()) BotController()->TotalTimeNotFindPathToTarget = 0.f;
}

bool ChasingTargetState::IsOnDynamicGround(Vec3 point) const {
  // Stages without moving floors skip both mesh queries below.
  if (!hasAnyDynamicGround) return false;
  const auto dynamic = navigation::NearestPoint(point, 5.f, dynamicGroundLayer);
  if (!dynamic) return false;
  const auto still = navigation::NearestPoint(point, 5.f, staticGroundLayer);
  // The nearer surface wins: a moving floor 0.4 away beats still ground 1.2 away, and a tie goes
  // to the still ground.
  return !still || dynamic->distance < still->distance;
}

bool ChasingTargetState::IsOnStaticGround(Vec3 point) const {
  const Ref<AIBotController> bot = BotController();
  const Ref<CarPhysics> car = Car();
  if (!bot || !car) return false;
  // The exclusive or flips the target robot's layer in the mask, taking it out where the mask
  // holds it, so that the probe does not stop at that robot.
  const auto hit = Physics::Raycast(bot->Lift(point), kDown, MaxDistance,
                                    bot->AllLayersIgnoreMyself() ^ bot->TargetRobotLayer(), Triggers::Ignore);
  // The first thing hit has to be ground that the car drives on; an object lying on the floor
  // makes the answer false.
  if (!hit || !car->RaycastMask().Contains(hit->collider->object()->layer())) return false;
  return !IsDynamicGroundObject(*hit->collider->object(), NavArea::Named("DynamicGround"));
}

bool ChasingTargetState::IsReachTarget() {
  const Ref<INavigationPoint> target = Target();
  const Ref<QZRobot> robot = Robot();
  const Ref<CarPhysics> car = Car();
  if (!target || !robot) return false;
  const bool reached = target->IsRobotReached(*robot);
  if (target->GetPointType() != PointType::OpponentPoint) return reached;
  if (!reached || !car) return false;
  // This mask has to match the one in AttackingTargetState::IsTargetOutOfAttackRange. If the two
  // differed, a target could count as reached here and as out of range there, and the bot would
  // flip between chase and attack.
  const LayerMask between = Physics::kDefaultLayers & ~LayerMask::Of(robot->RobotLayer()) &
                            ~BotController()->TargetRobotLayer() & ~car->RaycastMask();
  return !BotController()->IsOverlapAnyThing(OwnPoint(), target->GetTargetPoint(), between);
}

bool ChasingTargetState::IsCarStandstill() {
  const Ref<CarPhysics> car = Car();
  if (!car || !car->IsStandstill()) return false;
  const Vec3 own = OwnPoint();
  // Comparing with the position one second back filters out a brief halt: a car that moved 0.15
  // counts as stuck, one that moved 0.3 does not. Moving floors are left out because they carry
  // the car along.
  return Length(car->PreviousOneSecPosition() - own) < 0.2f && !IsOnDynamicGround(own);
}

// Tries the target itself, then the nearest mesh point within 5 units, then the nearest mesh edge.
// True does not promise that the path gets to the target, which is why the update also asks
// IsComplete.
bool ChasingTargetState::TryCalculatePath(Vec3 from, Vec3 to) {
  if (navigation::FindPath(from, to, navMeshPath)) return true;
  if (const auto near = navigation::NearestPoint(to, 5.f)) {
    if (navigation::FindPath(from, near->position, navMeshPath)) return true;
  }
  if (const auto edge = navigation::NearestEdge(to)) return navigation::FindPath(from, edge->position, navMeshPath);
  return false;
}

// Corner 0 is the start, so the result is 1 for the next corner or 2 to skip it. The caller has to
// make sure that the path has at least two corners.
int ChasingTargetState::CalcCornerIndex(Vec3 from) {
  if (navMeshPath.corners.size() <= 2) return 1;
  const Vec3 third = navMeshPath.corners[2];
  // A corner within the car's own reach is as good as passed: a car wider than the mesh's margin cannot put its
  // centre on a corner beside cover, and would rub against the cover steering at it.
  if (const Ref<CarPhysics> car = Car();
      car && Length(WithY(navMeshPath.corners[1] - from, 0.f)) <= car->CalcDiagonalOfBounds() * 0.5f) {
    return 2;
  }
  // Cutting a corner is considered when the third corner lies on a moving floor, or when the car
  // stands on one and the third corner is on still ground. In other cases the path is followed
  // corner by corner.
  if (!IsOnDynamicGround(third) && !(IsOnDynamicGround(from) && IsOnStaticGround(third))) return 1;
  return BotController()->IsReachablePhysics(from, third) ? 2 : 1;
}

void ChasingTargetState::AdjustPath(Vec3 from) {
  const Ref<AIBotController> bot = BotController();
  const Ref<CarPhysics> car = Car();
  const Vec3 next = navMeshPath.corners[1];
  if (!car || bot->IsReachableNavMesh(from, next, true)) return;
  // A robot stands in the next leg: find a place beside it from which both legs are clear.
  const auto clear = [&bot, from, next](Vec3 q) {
    return bot->IsReachableNavMesh(from, q, true) && bot->IsReachableNavMesh(q, next, true);
  };
  std::vector<Vec3> detours;
  // The second search runs only if the first finds nothing; if both fail, the path stays as it is.
  if (!NavMeshHelper::TryGetReachablePointsFromSource(*car, detours, 15.f, 1.f, clear) &&
      !NavMeshHelper::TryGetReachablePointsFromSource(*car, detours, 15.f, 2.f, clear)) {
    return;
  }
  NavPath detour;
  // A detour needs a second corner, since the caller steers at index 1. It replaces the whole
  // path, so for the rest of this frame the last corner and IsComplete are those of the detour;
  // the next update plans to the target again.
  if (navigation::FindPath(from, detours.front(), detour) && detour.corners.size() > 1) navMeshPath = detour;
}

void ChasingTargetState::OnStateUpdate() {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = Target();
  const Ref<QZRobot> robot = Robot();
  const Ref<CarPhysics> car = Car();
  // A robot in the radar but behind cover is not reached yet: the chase steers on round the cover rather than
  // leaving the car to drive into it on its last inputs.
  if (!target || !robot || !car ||
      (target->GetPointType() == PointType::OpponentPoint ? IsReachTarget() : target->IsRobotReached(*robot))) {
    return;
  }
  const ChasingTargetStateConfig config = Config();
  const Vec3 p = OwnPoint();

  Vec3 m;
  float bias = 0.f;
  bool stop = false;
  if (TryCalculatePath(p, target->GetTargetPoint()) && navMeshPath.corners.size() >= 2) {
    const int k = CalcCornerIndex(p);
    if (k == 1) AdjustPath(p);
    const Vec3 c = navMeshPath.corners[std::min<size_t>(k, navMeshPath.corners.size() - 1)];
    targetPosition = c;
    lastTargetPosition = c;
    const Vec3 last = navMeshPath.corners.back();
    // Braking is allowed only at the last corner of the path; at one in between, the car keeps
    // rolling however close it is.
    stop = Same(c, last) && Length(last - p) <= config.stopDistance;
    m = c - p;
    // A path that ends short of the target leads nowhere in the end: the time without a way there runs on, so that
    // the bot gives the target up rather than waiting at the path's end for good.
    if (navMeshPath.IsComplete()) {
      bot->TotalTimeNotFindPathToTarget = 0.f;
    } else {
      bot->TotalTimeNotFindPathToTarget += Time::Delta();
    }
  } else {
    Vec3 steer = p;
    // With no path, the last corner is reused if nothing blocks the way to it; otherwise the car
    // heads for the nearest mesh point. If neither exists, the offset stays zero and the car
    // brakes where it stands.
    if (lastTargetPosition && bot->IsReachablePhysics(p, *lastTargetPosition)) {
      steer = *lastTargetPosition;
    } else if (const auto near = navigation::NearestPoint(p, 5.f)) {
      steer = near->position;
      // The mesh point may be so close that the curve gives little throttle. The bias makes up for
      // it: 1 + 0.2 is clamped to 1, so the car gets full throttle back to the mesh.
      bias = 1.f;
    }
    targetPosition = steer;
    m = steer - p;
    bot->TotalTimeNotFindPathToTarget += Time::Delta();
    stop = true;
  }

  const float d = Length(m);
  const Vec3 u = d > 1e-5f ? m / d : kZero;
  const float throttle = GetMovingSpeed() * std::clamp(bias + config.fallOffAccelCurve.Evaluate(d), 0.f, 1.f);
  const Vec3 right = car->object()->Right();
  if (target->GetPointType() == PointType::OpponentPoint) {
    car->SetAccelInput(throttle);
    car->SetRotationInput(Dot(right, u));
    car->SetInputDir(m);
  } else {
    // A point 170 degrees off the nose has a dot product of about -0.98 and is approached in
    // reverse; one at 120 degrees has -0.5 and is driven at forwards. Throttle, steering and
    // direction all take the same sign, otherwise the car would steer away from the point.
    const float s = Dot(car->object()->Forward(), u) >= ThresholdToReverse ? 1.f : -1.f;
    car->SetAccelInput(s * throttle);
    car->SetRotationInput(Dot(right, s * u));
    // This car faces its direction and backs away from it, so a reverse approach turns its tail to the point.
    car->SetInputDir(s * m);
  }
  car->SteeringSpeedMultiplier = GetSteeringSpeed();
  car->TurningMultiplier = GetSteeringSpeed();

  // Comes after the inputs are set, and measures on the flat so that a height difference between
  // the car and the point does not prevent braking.
  if (stop && Length(WithY(m, 0.f)) <= config.stopDistance) {
    car->Brake(0.125f);
    // Once the remembered point is reached it is dropped, so a later frame without a path goes for
    // the mesh instead of holding the car at the same spot.
    if (lastTargetPosition && Same(targetPosition, *lastTargetPosition)) lastTargetPosition.reset();
  }
}

void ChasingTargetToAttackingTargetTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                    Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  chasing = GetOriginStateAsType<ChasingTargetState>();
}

// Tests three cases in order: the target robot is reached, another robot has just hurt the bot, or
// an enemy is seen in a quiet spell. The last two switch the target before entering the attack; if
// the new target is out of range, the attack's own transition sends the bot back to chase it.
bool ChasingTargetToAttackingTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = bot ? bot->Target() : nullptr;
  const Ref<QZRobot> robot = bot ? bot->Robot() : nullptr;
  // A target gone is for the looking transition to notice.
  if (!chasing || !target || !robot) return false;
  const auto config = chasing->Config().attackingTargetTransitionConfig;
  if (target->GetPointType() == PointType::OpponentPoint && chasing->IsReachTarget()) {
    bot->NotifyEventTargetReached(target);
    return true;
  }
  const float now = Time::Now();
  const Ref<QZRobot> attacker = robot->LastRobotCauseDamageToMe();
  // With a maxTimeDealDamage of 2, a hit 1.5 seconds ago makes the bot turn on the attacker and
  // one 3 seconds ago does not. A disabled radar blocks this, which protects a bot on its way to a
  // booster.
  if (bot->RadarDetector().IsEnabled() && !robot->IsDead() && attacker && !(attacker == target.As<QZRobot>()) &&
      now - robot->LastTimeReceiveDamage < config.maxTimeDealDamage && attacker->TeamId() != robot->TeamId()) {
    bot->SetTarget(Ref<INavigationPoint>(attacker));
    return true;
  }
  Ref<QZRobot> seen;
  if (!bot->RadarDetector().TryScanRobotInDetectArea(seen)) return false;
  // A bot that recently dealt or took damage keeps its target; both times have to be past the
  // limit before a robot merely seen can replace it.
  if (now - robot->LastTimeReceiveDamage < config.maxTimeNotCauseOrDealDamage ||
      now - robot->LastTimeCauseDamage < config.maxTimeNotCauseOrDealDamage) {
    return false;
  }
  if (seen == target.As<QZRobot>() || seen->TeamId() == robot->TeamId()) return false;
  bot->SetTarget(Ref<INavigationPoint>(seen));
  return true;
}

void ChasingTargetToLookingForTargetTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                     Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  chasing = GetOriginStateAsType<ChasingTargetState>();
}

bool ChasingTargetToLookingForTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = bot ? bot->Target() : nullptr;
  if (!target || !target->IsAvailable()) return true;
  if (!chasing) return false;
  // Robots are left out because reaching one leads to the attack. For other points the
  // notification lets listeners finish their work, such as the booster listener that switches the
  // radar back on.
  if (target->GetPointType() != PointType::OpponentPoint && chasing->IsReachTarget()) {
    bot->NotifyEventTargetReached(target);
    return true;
  }
  // The clock counts frames with a partial path as well as those with none, and a single complete
  // path zeroes it, so the limit applies to an unbroken spell.
  return bot->TotalTimeNotFindPathToTarget >=
         chasing->Config().lookingForTargetTransitionConfig.maxUnreachableTimeToFindNewTarget;
}

void ChasingTargetToReversingTransition::InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  chasing = GetOriginStateAsType<ChasingTargetState>();
}

bool ChasingTargetToReversingTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  // A stop with a gap or an obstacle detected does not lead to reversing from here; only a
  // standstill without either does.
  return chasing && bot && chasing->IsCarStandstill() && !bot->IsAnyGapDetected() && !bot->IsAnyObstacleDetected();
}

}  // namespace qz
