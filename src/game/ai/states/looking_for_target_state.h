#pragma once

#include "game/ai/states/ai_bot_state.h"

namespace qz {

/// Picks the next target of a bot that has none: one random candidate of each kind of navigation point (an opponent,
/// a booster, a pad, a waypoint), weighted by the kind's weight in the profile and by nearness. The car waits while
/// nothing is found.
class LookingForTargetState : public AIBotState {
 public:
  /// A candidate and its weight.
  struct NavPointRngInfo {
    float probability = 0.f;
    Ref<INavigationPoint> navigationPoint;
  };

  void InitializeState(Ref<AIBotController> controller) override;
  void OnStateUpdate() override;

  static float CalculateTravelCost(Vec3 from, Vec3 to) { return Length(to - from); }
  /// Whether the point may be a target at all.
  bool IsPadOnTheWay(INavigationPoint& point);
  bool FilterNavPoint(INavigationPoint& point);
  /// At most one of each kind; none of the kind of the current target when that is a pad or a waypoint.
  std::vector<Ref<INavigationPoint>> GetRandomNavPoints();
  bool TryFindTarget(Ref<INavigationPoint>& found);
  bool IsHighestOverallScore() const { return isHighestOverallScore; }
  /// Starts the driver's machine, for trying a bot out by hand.
  void StartStateMachineForTesting();

 private:
  ENGINE_TYPE(LookingForTargetState, AIBotState);

  bool isHighestOverallScore = false;
};

class LookingForTargetToChasingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;

 private:
  ENGINE_TYPE(LookingForTargetToChasingTargetTransition, AIBotStateTransition);
};

}  // namespace qz
