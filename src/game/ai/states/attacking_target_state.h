#pragma once

#include <optional>

#include "game/ai/ai_state_configs.h"
#include "game/ai/states/ai_bot_state.h"
#include "game/items/parts/part_slots.h"

namespace qz {

/// Close combat with the target robot: the bot drives straight at it, pressing in while it is beyond the reach of
/// its shortest-range weapon and backing off when nearer, and keeps the clocks that its ways out test: time without
/// causing damage, time weaker than the target, time since it last stood in a safe place.
class AttackingTargetState : public AIBotState {
 public:
  static constexpr float SphereCastMaxDistance = 100.f;
  static constexpr float DefaultUpperHeight = 0.3423699f;  ///< Mount height that weapons of unlimited range aim from.

  void InitializeState(Ref<AIBotController> controller) override;
  void OnStateEnable() override;
  void OnStateUpdate() override;

  AttackingTargetStateConfig Config() const;
  float GetMovingSpeed() const;
  float GetSteeringSpeed() const;
  /// The slot of the weapon with the shortest reach; an empty slot when no weapon tells its reach.
  BotPartSlot FindOptimalSlot() const;
  /// How far from the chassis's centre that weapon reaches; 0 for none.
  float CalcMaxDistanceAttackRangeOfPart(const BotPartSlot& slot) const;
  /// Not in the radar, or something other than the two robots and the ground lies between them.
  bool IsTargetOutOfAttackRange();
  /// Throttle for the offset `m` to the target: in while beyond reach, out while within it and free behind.
  float CalcAccelInputFromDistance(Vec3 m);
  float MaxDistance() const { return maxDistance; }
  std::optional<Vec3> AdjustedTargetPoint() const { return adjustedTargetPoint; }

  float TotalAttackTargetTime = 0.f;
  float LastTimeCauseAnyDamage = 0.f;  ///< Runs on with game time until the robot causes damage again.
  float TotalTimeMyHpPercentageLowerThanOpponent = 0.f;
  float LastTimeStayInSafeZone = 0.f;

 private:
  ENGINE_TYPE(AttackingTargetState, AIBotState);

  void OnTargetChanged(const Ref<INavigationPoint>&) { TotalAttackTargetTime = 0.f; }

  float maxDistance = 0.f;
  std::optional<Vec3> adjustedTargetPoint;
};

class AttackingTargetToLookingForTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;

 private:
  ENGINE_TYPE(AttackingTargetToLookingForTargetTransition, AIBotStateTransition);
};

/// Back to the chase when the target is out of reach, or, for a bot that has been the weaker for long, off to the
/// most useful booster it can reach.
class AttackingTargetToChasingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(AttackingTargetToChasingTargetTransition, AIBotStateTransition);
  void OnTargetReached(const Ref<INavigationPoint>& point);

  Ref<AttackingTargetState> attacking;
  Ref<INavigationPoint> chosenBooster;
  ListenerId reachListener = ListenerId::None;
};

}  // namespace qz
