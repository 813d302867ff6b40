#pragma once

#include <optional>

#include "engine/navigation/navigation.h"
#include "game/ai/ai_state_configs.h"
#include "game/ai/states/ai_bot_state.h"

namespace qz {

/// Drives towards the target along the navigation mesh: steers at the next corner, sets the throttle by the distance
/// left, brakes at the end, detours round robots that block the next leg, and falls back to the last corner or the
/// nearest mesh point when no path is found. Targets that are not robots and lie behind are approached in reverse.
class ChasingTargetState : public AIBotState {
 public:
  static constexpr float MaxDistance = 50.f;  ///< Of the downward probe of the static-ground test.
  /// Below this dot product (cos 150 degrees) a target that is no robot is approached in reverse.
  static constexpr float ThresholdToReverse = -0.86602527f;

  void InitializeState(Ref<AIBotController> controller) override;
  void OnStateEnable() override;
  void OnStateDisable() override;
  void OnStateUpdate() override;

  ChasingTargetStateConfig Config() const;
  float GetMovingSpeed() const;
  float GetSteeringSpeed() const;
  bool HasAnyDynamicGround() const;
  bool IsOnDynamicGround(Vec3 point) const;
  bool IsOnStaticGround(Vec3 point) const;
  /// Reached, and for a robot also in plain sight: nothing but ground between the two.
  bool IsReachTarget();
  /// Throttle pressed, the car no farther than 0.2 from where it was a second ago, and not on a moving floor.
  bool IsCarStandstill();
  Vec3 TargetPosition() const { return targetPosition; }
  std::optional<Vec3> LastTargetPosition() const { return lastTargetPosition; }
  const NavPath& Path() const { return navMeshPath; }

 private:
  ENGINE_TYPE(ChasingTargetState, AIBotState);

  bool TryCalculatePath(Vec3 from, Vec3 to);
  int CalcCornerIndex(Vec3 from);
  void AdjustPath(Vec3 from);

  NavAreaMask staticGroundLayer;
  NavAreaMask dynamicGroundLayer;
  bool hasDynamicGroundArea = false;
  bool hasAnyDynamicGround = false;
  Vec3 targetPosition;
  std::optional<Vec3> lastTargetPosition;  ///< The last corner steered at; none when unset.
  NavPath navMeshPath;
};

class ChasingTargetToAttackingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(ChasingTargetToAttackingTargetTransition, AIBotStateTransition);
  Ref<ChasingTargetState> chasing;
};

class ChasingTargetToLookingForTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(ChasingTargetToLookingForTargetTransition, AIBotStateTransition);
  Ref<ChasingTargetState> chasing;
};

class ChasingTargetToReversingTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(ChasingTargetToReversingTransition, AIBotStateTransition);
  Ref<ChasingTargetState> chasing;
};

}  // namespace qz
