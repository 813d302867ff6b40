/*
 * Runs the bot's close combat and decides when it ends. On initialization the shortest weapon
 * range becomes maxDistance, the distance that the per-frame throttle then holds the bot to. The
 * update also advances clocks kept on the state, and the chasing transition reads one of them to
 * judge that the bot has been losing for too long. That transition either hands an out-of-reach
 * target back to the chase or swaps the target for a booster, muting the radar until the booster
 * is reached.
 */
#include "game/ai/states/attacking_target_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/random.h"
#include "engine/physics/physics.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/boosters/booster.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(AttackingTargetState) {}
ENGINE_DESCRIBE(AttackingTargetToLookingForTargetTransition) {}
ENGINE_DESCRIBE(AttackingTargetToChasingTargetTransition) {}

namespace {

// Null for an empty slot as well as for a part without a range module, so callers test one result
// for both cases.
Ref<AttackRangeModule> RangeOf(const BotPartSlot& slot) {
  const Ref<QZPartSO> part = slot.Part();
  return part ? part->GetModule<AttackRangeModule>() : nullptr;
}

/// Boosters that make a losing bot stronger come first.
int BoosterWeight(PvPBoosterType type) {
  switch (type) {
    case PvPBoosterType::Hp:
      return 0;
    case PvPBoosterType::Atk:
      return 1;
    case PvPBoosterType::Speed:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void AttackingTargetState::InitializeState(Ref<AIBotController> controller) {
  AIBotState::InitializeState(controller);
  // Computed once here and not refreshed by the update, so the reach stays that of the parts
  // present at initialization.
  maxDistance = CalcMaxDistanceAttackRangeOfPart(FindOptimalSlot());
  controller->onTargetChanged.Add(this, &AttackingTargetState::OnTargetChanged);
  RadarDetector& radar = controller->RadarDetector();
  // The radar is widened but never narrowed, and the extra unit keeps a target at the very edge of
  // the reach inside it: a reach of 12 turns a radius of 10 into 13, while a radius of 20 stays.
  radar.MaxRadius = std::max(radar.MaxRadius, maxDistance + 1.f);
}

AttackingTargetStateConfig AttackingTargetState::Config() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->AttackingTargetConfig() : AttackingTargetStateConfig{};
}

float AttackingTargetState::GetMovingSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->MovingSpeedWhenAttack() : 1.f;
}

float AttackingTargetState::GetSteeringSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->SteeringSpeedWhenAttack() : 1.f;
}

BotPartSlot AttackingTargetState::FindOptimalSlot() const {
  const Ref<QZRobot> robot = Robot();
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  const Ref<QZChassisSO> data = chassis ? chassis->ChassisSO() : nullptr;
  BotPartSlot best;
  float shortest = kInfinity;
  if (!data) return best;
  for (const BotPartSlot& slot : data->slots) {
    const Ref<AttackRangeModule> range = RangeOf(slot);
    // The strict comparison keeps the first slot on a tie: with ranges 6, 4 and 4 the second slot
    // wins.
    if (range && range->attackRange < shortest) {
      shortest = range->attackRange;
      best = slot;
    }
  }
  return best;
}

float AttackingTargetState::CalcMaxDistanceAttackRangeOfPart(const BotPartSlot& slot) const {
  const Ref<AttackRangeModule> range = RangeOf(slot);
  const Ref<QZRobot> robot = Robot();
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  if (!range || !chassis) return 0.f;
  // A chassis without a mount for the slot reaches from its centre.
  Vec3 mount;
  if (const auto* container = chassis->FindContainer(slot.PartSlotType);
      container && !container->Containers.empty() && container->Containers.front()) {
    mount = chassis->object()->PointToLocal(container->Containers.front()->Position());
  }
  // Range counts from the mount, not from the centre: a mount 0.5 ahead with a range of 3 reaches
  // 3.5, and one 0.5 behind reaches 2.5.
  float reach = mount.z + range->attackRange;
  if (range->isInfinityAttackRange) {
    // The height of the mount shifts the reach along the slope of the weapon's angle: 0.5 above
    // the default height at 45 degrees adds 0.5, and a mount below that height takes reach away
    // for the same angle.
    reach += (mount.y - DefaultUpperHeight) * std::tan(glm::radians(range->attackAngles));
  }
  return reach;
}

bool AttackingTargetState::IsTargetOutOfAttackRange() {
  const Ref<INavigationPoint> target = Target();
  const Ref<QZRobot> robot = Robot();
  const Ref<CarPhysics> car = Car();
  // Anything missing counts as out of range, which sends the bot back to the chase instead of
  // leaving it attacking nothing.
  if (!target || !robot || !car || !target->IsRobotReached(*robot)) return true;
  const LayerMask between = Physics::kDefaultLayers & ~LayerMask::Of(robot->RobotLayer()) &
                            ~BotController()->TargetRobotLayer() & ~car->RaycastMask();
  return BotController()->IsOverlapAnyThing(OwnPoint(), target->GetTargetPoint(), between);
}

void AttackingTargetState::OnStateEnable() {
  // The clocks restart with each entry so that time from an earlier fight does not trigger a way
  // out at once. TotalAttackTargetTime is left alone here, because it belongs to the target and is
  // zeroed by OnTargetChanged.
  TotalTimeMyHpPercentageLowerThanOpponent = 0.f;
  LastTimeCauseAnyDamage = Robot() ? Robot()->LastTimeCauseDamage : 0.f;
  LastTimeStayInSafeZone = Time::Now();
}

void AttackingTargetState::OnStateUpdate() {
  const Ref<QZRobot> robot = Robot();
  const Ref<QZRobot> enemy = TargetRobot();
  const Ref<CarPhysics> car = Car();
  // A target gone is for the looking transition, which comes next in this frame.
  if (!robot || !enemy || !car) return;
  const float dt = Time::Delta();
  // The value starts at the robot's own damage stamp and grows by frame time, so its lead over the
  // stamp is the time fought without a hit. With a stamp of 20, three seconds of fighting give 23,
  // a lead of 3; a hit stamped 29 pulls the value up to 29 and the lead starts again.
  LastTimeCauseAnyDamage = std::max(LastTimeCauseAnyDamage, robot->LastTimeCauseDamage) + dt;
  TotalAttackTargetTime += dt;
  if (robot->HealthPercentage() < enemy->HealthPercentage()) {
    TotalTimeMyHpPercentageLowerThanOpponent += dt;
  } else {
    // One frame at equal or better health clears the clock, so it measures an unbroken spell of
    // being weaker.
    TotalTimeMyHpPercentageLowerThanOpponent = 0.f;
  }
  const Vec3 m = enemy->GetTargetPoint() - OwnPoint();
  const float d = Length(m);
  car->SetAccelInput(GetMovingSpeed() * CalcAccelInputFromDistance(m));
  // The sideways share of the unit direction: 0 for a target dead ahead, 0.5 for one 30 degrees to
  // the right on level ground, negative to the left. The length test avoids dividing by zero when
  // both points coincide.
  car->SetRotationInput(Dot(car->object()->Right(), d > 1e-5f ? m / d : kZero));
  car->SteeringSpeedMultiplier = GetSteeringSpeed();
  car->TurningMultiplier = GetSteeringSpeed();
  car->SetInputDir(m);
}

float AttackingTargetState::CalcAccelInputFromDistance(Vec3 m) {
  const Ref<CarPhysics> car = Car();
  const Ref<QZRobot> enemy = TargetRobot();
  const Curve none;
  const Curve& curve = Profile() ? Profile()->attackingTargetConfig.fallOffAccelCurve : none;
  float d = Length(m);
  const Vec3 u = d > 1e-5f ? m / d : kZero;
  // Outside a cone of 45 degrees to either side of the nose the throttle follows the plain
  // distance and is never negative, so the bot does not back off while still turning. This return
  // leaves adjustedTargetPoint as it was.
  if (!car || Dot(car->object()->Forward(), u) <= 0.70710677f) return std::clamp(curve.Evaluate(d), 0.f, 1.f);
  if (enemy) {
    // The mask holds just the enemy's layer, so the cast measures to the enemy's surface rather
    // than to its centre. On a miss the centre distance stands.
    const auto hit = Physics::SphereCast(BotController()->Lift(OwnPoint()), 0.25f, m, SphereCastMaxDistance,
                                         LayerMask::Of(enemy->RobotLayer()), Triggers::Ignore);
    if (hit) {
      d = hit->distance;
      adjustedTargetPoint = hit->point;
    } else {
      adjustedTargetPoint.reset();
    }
  }
  const float e = d - maxDistance;
  const Ref<AIBotController> bot = BotController();
  // With maxDistance 3.5, a distance of 2 gives -1.5 and reverses by the curve's value at 1.5.
  // When a gap or an obstacle is detected the bot falls through to the clamp below, which cannot
  // go under 0, so it does not reverse.
  if (e <= 0.f && !bot->IsAnyGapDetected() && !bot->IsAnyObstacleDetected()) {
    return -std::clamp(curve.Evaluate(std::abs(e)), 0.f, 1.f);
  }
  return std::clamp(curve.Evaluate(e), 0.f, 1.f);
}

bool AttackingTargetToLookingForTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = bot ? bot->Target() : nullptr;
  return !target || !target->IsAvailable();
}

void AttackingTargetToChasingTargetTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                    Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  // Decide needs the concrete state because it both reads and resets the weaker clock.
  attacking = GetOriginStateAsType<AttackingTargetState>();
}

bool AttackingTargetToChasingTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  if (!attacking || !bot) return false;
  const Ref<INavigationPoint> target = bot->Target();
  const Ref<QZRobot> enemy = target ? target.As<QZRobot>() : nullptr;
  if (!target) return false;
  // Range is tested before everything else, so a lost target ends the attack even while a skill is
  // in use or the enemy is immobilized.
  if (attacking->IsTargetOutOfAttackRange()) return true;
  const Ref<QZChassis> enemyChassis = enemy ? enemy->ChassisInstance() : nullptr;
  const Ref<CarPhysics> enemyCar = enemyChassis ? enemyChassis->CarPhysics() : nullptr;
  if ((enemyCar && enemyCar->IsImmobilized()) || bot->IsUsingSkill()) return false;
  const auto config = attacking->Config().chasingTargetTransitionConfig;
  if (attacking->TotalTimeMyHpPercentageLowerThanOpponent <= config.timeToCollectBoosterOrRunAwayThreshold) {
    return false;
  }
  // A failed draw costs the whole wait again: with a probability of 0.3, a draw of 0.6 zeroes the
  // clock. The later failures, such as no reachable booster, leave the clock running, so the draw
  // is repeated at the next decision.
  if (Random().Value() > config.collectBoosterWhenLowHpProbability) {
    attacking->TotalTimeMyHpPercentageLowerThanOpponent = 0.f;
    return false;
  }
  const Ref<QZFightingStage> stage = QZFightingStage::Instance();
  if (!stage) return false;
  const auto all = stage->GetAllNavigationPoints();
  const auto list = all.find(PointType::CollectablePoint);
  if (list == all.end()) return false;
  struct Candidate {
    Ref<INavigationPoint> point;
    int weight;
    float distance;
  };
  std::vector<Candidate> boosters;
  const Vec3 own = bot->OwnPoint();
  for (const Ref<INavigationPoint>& point : list->second) {
    const Ref<Booster> booster = point ? point.As<Booster>() : nullptr;
    if (!booster || !point->IsAvailable()) continue;
    boosters.push_back({point, BoosterWeight(booster->GetBoosterType()), Length(point->GetTargetPoint() - own)});
  }
  // Weight outranks distance: a health booster 12 away comes before an attack booster 3 away.
  std::ranges::stable_sort(boosters, [](const Candidate& a, const Candidate& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.distance < b.distance;
  });
  // Reachability is tested after sorting, so the search stops at the first booster that passes.
  const auto chosen =
      std::ranges::find_if(boosters, [&bot](const Candidate& c) { return bot->IsAbleToReach(*c.point); });
  if (chosen == boosters.end()) return false;
  // The chase turns on an attacker only while the radar is enabled, so muting it keeps the bot
  // heading for the booster when it is hit.
  bot->RadarDetector().DisableInDuration(config.disableRadarDuration);
  chosenBooster = chosen->point;
  bot->SetTarget(chosen->point);
  // Dropping the earlier listener keeps at most one registered when a second booster is chosen
  // before the first is reached.
  if (reachListener != ListenerId::None) bot->onTargetReached.Remove(reachListener);
  reachListener =
      bot->onTargetReached.Add(this, [this](const Ref<INavigationPoint>& point) { OnTargetReached(point); });
  return true;
}

void AttackingTargetToChasingTargetTransition::OnTargetReached(const Ref<INavigationPoint>& point) {
  const Ref<AIBotController> bot = BotController();
  if (bot) bot->onTargetReached.Remove(reachListener);
  reachListener = ListenerId::None;
  // The listener goes after the first point reached, whichever it is, but the radar is switched
  // back on here only for the chosen booster.
  if (bot && point == chosenBooster) bot->RadarDetector().SetIsEnabled(true);
  chosenBooster = nullptr;
}

}  // namespace qz
