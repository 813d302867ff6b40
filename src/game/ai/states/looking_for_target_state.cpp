/*
 * Chooses what a bot goes for next by a weighted draw and hands it to the controller, where the
 * transition to the chase finds it. A search takes one random survivor of each kind of point on
 * the stage, drops team mates, ranks the rest by distance and draws among them with the profile's
 * weights. The score flag that feeds those weights is worked out at initialization, not per
 * search. When nothing is drawn, the target is cleared and the car's inputs go to zero until a
 * later update succeeds.
 */
#include "game/ai/states/looking_for_target_state.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/terrain/utility_props.h"

namespace qz {

ENGINE_DESCRIBE(LookingForTargetState) {}
ENGINE_DESCRIBE(LookingForTargetToChasingTargetTransition) {}

// The flag is a snapshot: a robot whose score changes later keeps the old answer until this runs
// again. Both scores are floats, hence the approximate comparison.
void LookingForTargetState::InitializeState(Ref<AIBotController> controller) {
  AIBotState::InitializeState(controller);
  const Ref<QZRobot> robot = Robot();
  isHighestOverallScore = false;
  if (robot && robot->RobotStatsSO()) {
    isHighestOverallScore = Approximately(robot->RobotStatsSO()->value(), robot->HighestOverallScore());
  }
}

void LookingForTargetState::OnStateUpdate() {
  Ref<INavigationPoint> found;
  if (TryFindTarget(found)) {
    BotController()->SetTarget(found);
    return;
  }
  // The transition to the chase tests for a target that is not null, so one left over from before
  // would send the bot off after it.
  BotController()->SetTarget(nullptr);
  if (const Ref<CarPhysics> car = Car()) {
    car->SetAccelInput(0.f);
    car->SetRotationInput(0.f);
    // Nor does it keep turning to the last direction.
    car->SetInputDir(kZero);
  }
}

bool LookingForTargetState::FilterNavPoint(INavigationPoint& point) {
  const Ref<QZRobot> robot = Robot();
  if (!point.IsAvailable()) return false;
  // The robot is itself a navigation point. The cast yields the address of that part of the
  // object, which is what the reference holds, so the two addresses can be compared.
  if (robot && static_cast<INavigationPoint*>(robot.get()) == &point) return false;
  if (point.GetPointType() == PointType::CollectablePoint && !BotController()->IsAbleToReach(point)) return false;
  if (point.GetPointType() == PointType::UtilityPoint) return IsPadOnTheWay(point);
  return true;
}

// A pad is worth heading for only when it throws the bot on the way it is going: away from where the bot stands and
// within a right angle of where its body faces. A jumping pad is judged by its throw along the ground.
bool LookingForTargetState::IsPadOnTheWay(INavigationPoint& point) {
  Vec3 force;
  if (const auto* accelerating = dynamic_cast<AcceleratingPad*>(&point)) {
    force = accelerating->GetForceDirection();
  } else if (const auto* jumping = dynamic_cast<JumpingPad*>(&point)) {
    force = WithY(jumping->GetForceDirection(), 0.f);
  } else {
    // Utility points that are neither kind of pad have no throw to judge and are accepted.
    return true;
  }
  const Ref<QZRobot> robot = Robot();
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  if (!chassis) return true;
  const Vec3 toPad = WithY(point.GetTargetPoint() - OwnPoint(), 0.f);
  const Vec3 facing = chassis->object()->Forward();
  // A vector of almost no length has no direction, so its angle counts as zero and passes. A bot
  // standing right on a pad is therefore judged by its facing alone.
  const auto angle = [](Vec3 a, Vec3 b) { return Length(a) < 1e-5f || Length(b) < 1e-5f ? 0.f : Angle(a, b); };
  return angle(toPad, force) <= 90.f && angle(facing, force) <= 90.f;
}

std::vector<Ref<INavigationPoint>> LookingForTargetState::GetRandomNavPoints() {
  std::vector<Ref<INavigationPoint>> candidates;
  const Ref<QZFightingStage> stage = QZFightingStage::Instance();
  if (!stage) return candidates;
  const Ref<INavigationPoint> current = Target();
  const PointType currentKind = current ? current->GetPointType() : PointType::OpponentPoint;
  for (const auto& [kind, points] : stage->GetAllNavigationPoints()) {
    if (current && kind == currentKind && (kind == PointType::UtilityPoint || kind == PointType::NormalPoint)) continue;
    std::vector<Ref<INavigationPoint>> survivors;
    for (const Ref<INavigationPoint>& point : points) {
      if (point && FilterNavPoint(*point)) survivors.push_back(point);
    }
    // One pick per kind keeps numbers out of the odds: a kind with twenty points on the stage
    // enters the draw once, just like a kind with a single point.
    if (!survivors.empty()) candidates.push_back(Random().Pick(survivors));
  }
  return candidates;
}

bool LookingForTargetState::TryFindTarget(Ref<INavigationPoint>& found) {
  found = nullptr;
  const Ref<QZRobot> robot = Robot();
  const Vec3 own = OwnPoint();
  struct Entry {
    Ref<INavigationPoint> point;
    float cost;
  };
  std::vector<Entry> entries;
  for (const Ref<INavigationPoint>& point : GetRandomNavPoints()) {
    const Ref<QZRobot> other = point.As<QZRobot>();
    if (other && robot && other->TeamId() == robot->TeamId()) continue;
    entries.push_back({point, CalculateTravelCost(own, point->GetTargetPoint())});
  }
  // Farthest first, so that the nearest gets the largest multiplier.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.cost > b.cost; });
  std::vector<NavPointRngInfo> weighted;
  float sum = 0.f;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The rank counts, not the distance itself. Candidates at 40, 25 and 10 units get the
    // multipliers 1, 2 and 3; with equal kind weights of 1 the sum is 6 and the shares are 1/6,
    // 1/3 and 1/2.
    const float weight =
        QZ_AIProfile::GetProbabilityOfPointType(entries[i].point->GetPointType(), isHighestOverallScore, Profile()) *
        static_cast<float>(i + 1);
    weighted.push_back({weight, entries[i].point});
    sum += weight;
  }
  // Weights that are all zero would make the division below meaningless, so they count as finding
  // nothing.
  if (weighted.empty() || sum <= 0.f) return false;
  const float r = Random().Value();
  float running = 0.f;
  // Walks the shares until their running total reaches the draw. With shares of 1/6, 1/3 and 1/2
  // and a draw of 0.4, the total goes from 0.17 to 0.5 and the second candidate wins.
  for (const NavPointRngInfo& info : weighted) {
    running += info.probability / sum;
    if (running >= r) {
      found = info.navigationPoint;
      return true;
    }
  }
  return false;
}

void LookingForTargetState::StartStateMachineForTesting() {
  if (BotController()) BotController()->StartStateMachine();
}

bool LookingForTargetToChasingTargetTransition::Decide() {
  return BotController() && BotController()->Target() != nullptr;
}

}  // namespace qz
