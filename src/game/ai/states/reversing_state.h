#pragma once

#include "game/ai/ai_state_configs.h"
#include "game/ai/states/ai_bot_state.h"

namespace qz {

/// Backs the car straight away from its target for a set time, or until it is about to back into a gap or an
/// obstacle. Robot targets go back to the attack, every other target back to the chase.
class ReversingState : public AIBotState {
 public:
  void OnStateEnable() override;
  void OnStateUpdate() override;

  ReversingStateConfig Config() const;
  float GetMovingSpeed() const;
  float GetSteeringSpeed() const;
  float GetEnterStateTime() const { return enterStateTime; }

 private:
  ENGINE_TYPE(ReversingState, AIBotState);

  float enterStateTime = 0.f;
};

/// Also the way out for a bot whose target is gone: the chase hands it over to looking for a new one.
class ReversingToChasingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(ReversingToChasingTargetTransition, AIBotStateTransition);
  Ref<ReversingState> reversing;
};

class ReversingToAttackingTargetTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(ReversingToAttackingTargetTransition, AIBotStateTransition);
  Ref<ReversingState> reversing;
};

}  // namespace qz
