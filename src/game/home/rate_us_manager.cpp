/*
 * Shows the rating prompt once, after a won match, when the stored play time and trophy record
 * have both reached their thresholds. A routine adds frame time to the stored counter, while the
 * game-over handler tests both thresholds and the result of the match. The stored flag gates it
 * all: once it is set, creation neither subscribes nor counts.
 */
#include "game/home/rate_us_manager.h"

#include "engine/core/time.h"
#include "engine/platform/phone/phone.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(RateUsConfigSO) {
  FIELD(RU_Firstshow_Trophy);
  FIELD(RU_Firstshow_PlayTime);
}

ENGINE_DESCRIBE(RateUsManager) {
  REQUIRED(rateUsConfigSO);
  REQUIRED(highestTrophyAchieved);
  REQUIRED(timeCumulative);
  REQUIRED(firstTimeShow);
}

bool RateUsManager::isEnoughTime() const { return timeCumulative->value() >= rateUsConfigSO->FirstShowTimeThreshold(); }

bool RateUsManager::isEnoughTrophy() const {
  return highestTrophyAchieved->value() >= rateUsConfigSO->FirstShowTrophyThreshold();
}

void RateUsManager::OnCreate() {
  if (firstTimeShow->value()) return;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShowGameOverUI, this, &RateUsManager::OnShowGameOverUI);
  Start(CountPlayTime());
}

void RateUsManager::OnDestroy() {
  if (!firstTimeShow->value()) GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnShowGameOverUI, this);
}

Routine RateUsManager::CountPlayTime() {
  // The total is stored, so with a threshold of 600 and 400 already counted, this run adds only
  // the last 200.
  while (!isEnoughTime()) {
    timeCumulative->SetValue(timeCumulative->value() + Time::Delta());
    co_await NextFrame();
  }
}

void RateUsManager::OnShowGameOverUI(const EventParams& parameters) {
  if (!isEnoughTime() || !isEnoughTrophy()) return;
  // Raisers pass the match as itself or as its base.
  std::shared_ptr<QZPvPMatch> match = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0).value_or(nullptr);
  // A base match of another kind casts to null and is turned away by the next test.
  if (const auto base = parameters.TryGet<std::shared_ptr<PvPMatch>>(0); !match && base) {
    match = std::dynamic_pointer_cast<QZPvPMatch>(*base);
  }
  if (!match || !match->isAbleToComplete() || !match->isVictory()) return;
  Start(CommonCoroutine::Delay(0.3f, false, [this] {
    // Two game-over events within the delay start two of these; the second finds the flag set and
    // stops here.
    if (firstTimeShow->value()) return;
    Phone::Get().prompts->Show(PhonePrompt::RateUs);
    firstTimeShow->SetValue(true);
    GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnShowGameOverUI, this);
  }));
}

}  // namespace qz
