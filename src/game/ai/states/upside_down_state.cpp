/*
 * Flips a toppled car after a random wait and counts the attempts. That count ties the state to
 * its transitions: the way in needs an attempt left, and the way out opens when the car can move
 * again or the attempts are used up. A car that cannot be righted therefore does not hold the bot
 * here.
 */
#include "game/ai/states/upside_down_state.h"

#include "engine/core/math/random.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(UpsideDownState) {}
ENGINE_DESCRIBE(AnyStateToUpsideDownTransition) {}
ENGINE_DESCRIBE(UpsideDownToChasingState) {}

UpsideDownStateConfig UpsideDownState::Config() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->UpsideDownConfig() : UpsideDownStateConfig{};
}

// With a maximum of 3, counts of 0, 1 and 2 allow a flip; the third flip brings the count to 3 and
// ends them.
bool UpsideDownState::IsAbleToFlip() const { return currentAutoFlipTimes < Config().maxAutoFlipTimes; }

void UpsideDownState::OnStateEnable() {
  lastTimeEnterState = Time::Now();
  // A car on its side or back does not drive on: it would climb whatever it leans on.
  if (const Ref<CarPhysics> car = Car()) {
    car->SetAccelInput(0.f);
    car->SetRotationInput(0.f);
    car->SetInputDir(kZero);
  }
  const RangeFloatValue delay = Config().randomDelayTimeInSeconds;
  // Drawn once per entry, so repeated flips within one stay share the same delay.
  upsideDownDurationToFlip = Random().Range(delay.minValue(), delay.maxValue());
}

void UpsideDownState::OnStateUpdate() {
  if (Time::Now() - lastTimeEnterState < upsideDownDurationToFlip || !IsAbleToFlip()) return;
  ++currentAutoFlipTimes;
  // Restarting the clock makes the next attempt wait the full delay again. With a delay of 2
  // seconds, the flips come about 2 and 4 seconds after entering.
  lastTimeEnterState = Time::Now();
  if (const Ref<CarPhysics> car = Car()) car->Flip();
}

void AnyStateToUpsideDownTransition::InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  upsideDown = GetTargetStateAsType<UpsideDownState>();
}

bool AnyStateToUpsideDownTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<CarPhysics> car = bot ? bot->CarPhysics() : nullptr;
  return upsideDown && car && car->IsImmobilized() && upsideDown->IsAbleToFlip();
}

void UpsideDownToChasingState::InitializeTransition(Ref<AIBotState> origin, Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  upsideDown = GetOriginStateAsType<UpsideDownState>();
}

bool UpsideDownToChasingState::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<CarPhysics> car = bot ? bot->CarPhysics() : nullptr;
  // The exact opposite of the condition for entering, so with the same car and state the two
  // cannot both hold at once.
  return upsideDown && car && (!car->IsImmobilized() || !upsideDown->IsAbleToFlip());
}

}  // namespace qz
