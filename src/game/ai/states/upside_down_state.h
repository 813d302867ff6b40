#pragma once

#include "game/ai/ai_state_configs.h"
#include "game/ai/states/ai_bot_state.h"

namespace qz {

/// Rights a car that lies on its side or its back: after a random delay it flips it, a limited number of times in
/// the bot's life.
class UpsideDownState : public AIBotState {
 public:
  void OnStateEnable() override;
  void OnStateUpdate() override;

  UpsideDownStateConfig Config() const;
  bool IsAbleToFlip() const;
  int CurrentAutoFlipTimes() const { return currentAutoFlipTimes; }

 private:
  ENGINE_TYPE(UpsideDownState, AIBotState);

  int currentAutoFlipTimes = 0;  ///< Never reset in the bot's life.
  float upsideDownDurationToFlip = 0.f;
  float lastTimeEnterState = 0.f;
};

/// Listed under every state that should notice a toppled car.
class AnyStateToUpsideDownTransition : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(AnyStateToUpsideDownTransition, AIBotStateTransition);
  Ref<UpsideDownState> upsideDown;
};

class UpsideDownToChasingState : public AIBotStateTransition {
 public:
  bool Decide() override;
  void InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) override;

 private:
  ENGINE_TYPE(UpsideDownToChasingState, AIBotStateTransition);
  Ref<UpsideDownState> upsideDown;
};

}  // namespace qz
