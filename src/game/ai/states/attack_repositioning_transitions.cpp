/*
 * Decides when a driver that is attacking should break off to a better position, either by
 * escaping a dangerous zone or by reversing. Both transitions keep the attacking state they start
 * from and read its settings at each decision; the escape also keeps its clock there. Reversing
 * may first swap the driver's target for a waypoint borrowed from the stage's pool. That loan and
 * its listener live in the transition until a target is reached or a newer loan replaces them.
 */
#include "game/ai/states/attack_repositioning_transitions.h"

#include <cmath>

#include "engine/core/math/random.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/states/attacking_target_state.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/navigation/nav_mesh_helper.h"
#include "game/robot/qz_robot.h"
#include "game/stage/navigation/normal_point.h"
#include "game/stage/navigation/normal_point_pool.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(AttackingTargetToGettingOutDangerousZoneTransition) {}
ENGINE_DESCRIBE(AttackingTargetToReversingTransition) {}

namespace {

Vec3 NormalizedOrZero(Vec3 v) {
  const float length = Length(v);
  // Coinciding points give a zero vector, so the dot products below become 0 instead of NaN.
  return length > 1e-5f ? v / length : kZero;
}

Ref<CarPhysics> CarOf(const Ref<QZRobot>& robot) {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  return chassis ? chassis->CarPhysics() : nullptr;
}

}  // namespace

bool IsOnEscapeTestFrame(const AIBotController& bot) {
  const Ref<QZRobot> robot = bot.Robot();
  if (!robot) return false;
  // Spreads the costly escape test over alternate frames by layer. Integer division gives 0 for
  // layers 29 to 31, which test on even frames, and 1 for 26 to 28, which test on odd ones. Layer
  // 25 gives 2, which no remainder equals, so lower layers never test.
  return static_cast<int>(bot.FrameCount() % 2) == (31 - robot->RobotLayer()) / 3;
}

void AttackingTargetToGettingOutDangerousZoneTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                              Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  // The base call must come first, since it stores the origin state that is cast here.
  attacking = GetOriginStateAsType<AttackingTargetState>();
}

float AttackingTargetToGettingOutDangerousZoneTransition::GetMaxTimeStayingInDangerousZone() const {
  return attacking ? attacking->Config().gettingOutDangerousZoneTransitionConfig.maxTimeStayingInDangerousZone : 0.f;
}

float AttackingTargetToGettingOutDangerousZoneTransition::GetOutOfDangerousZoneProbability() const {
  return attacking ? attacking->Config().gettingOutDangerousZoneTransitionConfig.getOutOfDangerousZoneProbability : 0.f;
}

bool AttackingTargetToGettingOutDangerousZoneTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  // Leaving here, or below without a car or an enemy robot, does not touch the safe-zone time, so
  // the clock runs on through skipped frames.
  if (!bot || !attacking || !IsOnEscapeTestFrame(*bot) || GetOutOfDangerousZoneProbability() <= 0.f) return false;
  const Ref<CarPhysics> car = bot->CarPhysics();
  const Ref<INavigationPoint> target = bot->Target();
  const Ref<QZRobot> enemy = target ? target.As<QZRobot>() : nullptr;
  if (!car || !enemy) return false;
  const Vec3 c = bot->OwnPoint();
  const Quat r = car->object()->Rotation();
  const Ref<CarPhysics> enemyCar = CarOf(enemy);
  std::vector<Vec3> reachable;
  Vec3 safe;
  // The order matters: `IsInDangerousZone` is handed the `reachable` list that
  // `TryFindTheSafePoint` then takes, and the cheap tests spare both searches. An immobilized
  // enemy or a skill in use counts as no danger.
  if (!(enemyCar && enemyCar->IsImmobilized()) && !bot->IsUsingSkill() &&
      bot->IsInDangerousZone(reachable, AIBotController::VectorBehindAngles) &&
      bot->TryFindTheSafePoint(reachable, safe)) {
    // Both counts use the same rotation and numbers, so they differ only by the place they start
    // from.
    const int here = NavMeshHelper::CalcNumOfReachablePoints(
        c, r, 30.f, 5.f, [&bot, c](Vec3 q) { return bot->IsReachableNavMesh(c, q, false); });
    const int there = NavMeshHelper::CalcNumOfReachablePoints(
        safe, r, 30.f, 5.f, [&bot, safe](Vec3 q) { return bot->IsReachableNavMesh(safe, q, false); });
    // Moving must gain something: with equal counts the driver stays, and the clock restarts
    // below.
    if (here < there) {
      // Returns without restarting the clock, so that the time in danger can build up to the
      // limit.
      if (Time::Now() - attacking->LastTimeStayInSafeZone < GetMaxTimeStayingInDangerousZone()) return false;
      // A failed roll falls through and restarts the wait. With a limit of 2 seconds and a
      // probability of 0.3, the driver rolls once after 2 seconds, and in 70% of cases waits 2
      // more before the next roll.
      if (Random().Value() < GetOutOfDangerousZoneProbability()) return true;
    }
  }
  attacking->LastTimeStayInSafeZone = Time::Now();
  return false;
}

void AttackingTargetToReversingTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  attacking = GetOriginStateAsType<AttackingTargetState>();
}

// Accepts a point on the bot's side of the enemy and outside the enemy's front cone, so that the
// way there need not cross to the other side. False when the target is not a robot.
bool AttackingTargetToReversingTransition::FilterPointPredicate(Vec3 point) const {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = bot ? bot->Target() : nullptr;
  const Ref<QZRobot> enemy = target ? target.As<QZRobot>() : nullptr;
  const Ref<SceneObject> x = enemy ? enemy->ChassisInstanceTransform() : nullptr;
  if (!x || !attacking) return false;
  const float threshold =
      std::cos(glm::radians(attacking->Config().reversingTransitionConfig.anglesThresholdToChangeAttackDir));
  const float ownSide = Dot(x->Right(), NormalizedOrZero(bot->OwnPoint() - x->Position()));
  const float pointSide = Dot(x->Right(), NormalizedOrZero(point - x->Position()));
  // The sideways parts have equal signs on the same side; a product of 0, with either point
  // exactly on the enemy's long axis, passes too.
  const bool sameSide = ownSide * pointSide >= 0.f;
  // A smaller cosine means a wider angle. For a setting of 60 degrees the threshold is 0.5: a
  // point 90 degrees off the enemy's forward gives 0 and passes, one at 30 degrees gives about
  // 0.87 and fails.
  return sameSide && Dot(x->Forward(), NormalizedOrZero(point - x->Position())) <= threshold;
}

bool AttackingTargetToReversingTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<QZRobot> robot = bot ? bot->Robot() : nullptr;
  const Ref<CarPhysics> car = bot ? bot->CarPhysics() : nullptr;
  if (!attacking || !robot || !car) return false;
  const auto config = attacking->Config().reversingTransitionConfig;
  // This first way out needs no new waypoint and leaves target and radar as they are. It does not
  // ask whether the car is immobilized.
  if (attacking->LastTimeCauseAnyDamage - robot->LastTimeCauseDamage >= config.notCauseDamageDurationThreshold &&
      !bot->IsAnyGapDetected() && !bot->IsAnyObstacleDetected()) {
    return true;
  }
  if (!car->IsImmobilized()) return false;
  const Ref<INavigationPoint> target = bot->Target();
  const Ref<QZRobot> enemy = target ? target.As<QZRobot>() : nullptr;
  const Ref<SceneObject> x = enemy ? enemy->ChassisInstanceTransform() : nullptr;
  const Ref<CarPhysics> enemyCar = CarOf(enemy);
  if (!x || !enemyCar) return false;
  const float threshold = std::cos(glm::radians(config.anglesThresholdToChangeAttackDir));
  // Goes on only when the bot is inside the enemy's front cone, the reverse of what the filter
  // asks of the new point. At 60 degrees, a bot 30 degrees off the front gives 0.87 and continues.
  if (Dot(x->Forward(), NormalizedOrZero(bot->OwnPoint() - enemy->GetTargetPoint())) <= threshold) return false;
  Vec3 approach;
  // Grows with the enemy's size: a diagonal of 4 gives 2 + 5 = 7.
  const float distance = enemyCar->CalcDiagonalOfBounds() * 0.5f + 5.f;
  if (!NavMeshHelper::TryGetRandomReachablePointFromSource(*x, approach, 15.f, distance,
                                                           [this](Vec3 p) { return FilterPointPredicate(p); })) {
    return false;
  }
  const Ref<QZFightingStage> stage = QZFightingStage::Instance();
  if (!stage) return false;
  NormalPointPool& pool = stage->GetNormalPointPool();
  // Borrowed after the other checks, so no failure leaves a waypoint on loan. The bot is changed
  // only once it is in hand, so a false result leaves target and radar alone.
  const Ref<NormalPoint> waypoint = pool.Get(approach);
  if (!waypoint) return false;
  bot->RadarDetector().DisableInDuration(config.disableRadarDuration);
  bot->SetTarget(Ref<INavigationPoint>(waypoint));
  // An earlier loan whose target was never reached is still open. Its listener and waypoint must
  // go before both members are overwritten, or neither could be found again. The new target is set
  // by then.
  if (reachListener != ListenerId::None) {
    bot->onTargetReached.Remove(reachListener);
    if (lentWaypoint) pool.Release(lentWaypoint);
  }
  lentWaypoint = waypoint;
  reachListener =
      bot->onTargetReached.Add(this, [this](const Ref<INavigationPoint>& point) { OnTargetReached(point); });
  return true;
}

// Ends the loan at the first target reached, whichever point that is. Removing the listener and
// clearing both members makes this happen once per loan and lets the next `Decide` see that
// nothing is open. Without a stage there is no pool to return to, and the waypoint is simply
// forgotten.
void AttackingTargetToReversingTransition::OnTargetReached(const Ref<INavigationPoint>&) {
  const Ref<AIBotController> bot = BotController();
  if (bot) bot->onTargetReached.Remove(reachListener);
  reachListener = ListenerId::None;
  if (const Ref<QZFightingStage> stage = QZFightingStage::Instance(); stage && lentWaypoint) {
    stage->GetNormalPointPool().Release(lentWaypoint);
  }
  lentWaypoint = nullptr;
}

}  // namespace qz
