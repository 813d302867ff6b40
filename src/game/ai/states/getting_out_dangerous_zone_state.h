#pragma once

#include "game/ai/states/ai_bot_state.h"

namespace qz {

class AttackingTargetState;

/// Drives a cornered bot at full throttle, forwards or in reverse, to the most open place near it, for as long as it
/// still finds itself cornered with a better place at hand. It keeps its target robot.
class GettingOutDangerousZoneState : public AIBotState {
 public:
  static constexpr float VectorBehindAngles = 120.f;  ///< Degrees: five backward directions are expected open.

  void OnStateEnable() override;
  void OnStateUpdate() override;

  float GetMovingSpeed() const { return 1.f; }
  float GetSteeringSpeed() const { return 1.f; }
  /// Seconds since the bot was last cornered with a better place at hand.
  float GetTotalTimeInSafeZone() const { return Time::Now() - lastTimeInDangerousZone; }
  float GetConfig() const;
  Vec3 SafePoint() const { return safePoint; }

 private:
  ENGINE_TYPE(GettingOutDangerousZoneState, AIBotState);

  float lastTimeInDangerousZone = 0.f;
  Vec3 safePoint;
  bool hasSafePoint = false;  ///< Since it entered.
};

class GettingOutDangerousZoneToAttackingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(GettingOutDangerousZoneToAttackingTargetTransition, AIBotStateTransition);
  Ref<GettingOutDangerousZoneState> escaping;
  Ref<AttackingTargetState> attacking;
};

class GettingOutDangerousZoneToLookingForTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;

 private:
  ENGINE_TYPE(GettingOutDangerousZoneToLookingForTargetTransition, AIBotStateTransition);
};

}  // namespace qz
