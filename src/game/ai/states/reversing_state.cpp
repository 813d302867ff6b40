/*
 * Drives a car backwards for a limited time and decides where the bot goes afterwards. The state
 * stamps its entry time, and both transitions measure the time spent from it against durations in
 * the profile. Once the time is up, an opponent leads to the attack and another target to the
 * chase, while a missing target leads to the chase at once. A gap or an obstacle can end the
 * reversing early, with a brake.
 */
#include "game/ai/states/reversing_state.h"

#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(ReversingState) {}
ENGINE_DESCRIBE(ReversingToChasingTargetTransition) {}
ENGINE_DESCRIBE(ReversingToAttackingTargetTransition) {}

namespace {

// A missing target is not an opponent, so callers may pass null.
bool IsOpponent(const Ref<INavigationPoint>& target) {
  return target && target->GetPointType() == PointType::OpponentPoint;
}

/// Stops backing up at once: inputs off and a short brake.
void StopBacking(AIBotController& bot) {
  const Ref<CarPhysics> car = bot.CarPhysics();
  // A throttle already at zero means there is nothing left to stop, so a second call does not
  // brake again.
  if (!car || car->AccelInput() == 0.f) return;
  car->SetAccelInput(0.f);
  car->SetRotationInput(0.f);
  car->Brake(0.125f);
}

}  // namespace

// Without a profile the defaults of the config apply, so the transitions still have durations to
// compare with.
ReversingStateConfig ReversingState::Config() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->ReversingConfig() : ReversingStateConfig{};
}

float ReversingState::GetMovingSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->MovingSpeed() : 1.f;
}

float ReversingState::GetSteeringSpeed() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->SteeringSpeed() : 1.f;
}

void ReversingState::OnStateEnable() { enterStateTime = Time::Now(); }

void ReversingState::OnStateUpdate() {
  const Ref<CarPhysics> car = Car();
  if (!car) return;
  const Ref<INavigationPoint> target = Target();
  car->SetRotationInput(0.f);
  // The throttle is negative while the input direction points at the target, so the car keeps its
  // nose towards what it backs away from. A moving speed of 0.8 gives a throttle of -0.8.
  car->SetAccelInput(-GetMovingSpeed());
  // Without a target it backs away from its own nose, until the chase notices the target is gone.
  car->SetInputDir(target ? target->GetTargetPoint() - OwnPoint() : kZero);
}

void ReversingToChasingTargetTransition::InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  reversing = GetOriginStateAsType<ReversingState>();
}

bool ReversingToChasingTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  if (!reversing || !bot) return false;
  const Ref<INavigationPoint> target = bot->Target();
  if (!target) return true;
  // The time alone ends the reversing for targets that are not opponents. With a duration of 2
  // seconds and an entry at 10, this holds once the clock is past 12.
  if (Time::Now() - reversing->GetEnterStateTime() >
          reversing->Config().chasingTargetTransitionConfig.reversingDuration &&
      !IsOpponent(target)) {
    return true;
  }
  // A gap ends the reversing here whatever the target is; an obstacle does so unless the target is
  // an opponent.
  if (!bot->IsAnyGapDetected() && (!bot->IsAnyObstacleDetected() || IsOpponent(target))) return false;
  StopBacking(*bot);
  return true;
}

void ReversingToAttackingTargetTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  reversing = GetOriginStateAsType<ReversingState>();
}

bool ReversingToAttackingTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  if (!reversing || !bot) return false;
  const Ref<INavigationPoint> target = bot->Target();
  if (!target) return false;
  if (Time::Now() - reversing->GetEnterStateTime() >
          reversing->Config().attackingTagetTransitionConfig.reversingDuration &&
      IsOpponent(target)) {
    return true;
  }
  // For an opponent, either a gap or an obstacle is enough to stop early.
  if ((!bot->IsAnyGapDetected() && !bot->IsAnyObstacleDetected()) || !IsOpponent(target)) return false;
  StopBacking(*bot);
  return true;
}

}  // namespace qz
