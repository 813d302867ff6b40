/*
 * Adds ranking and crowd noise to the match steps of the base class. Deaths reach it as events and
 * go into the player's current match one at a time; the robots still standing follow at the final
 * round, before or after that event depending on the clock. Two endless routines count seconds for
 * the cheer level, and HandleSoundAudienceCheer shares their counters. They run from the start of
 * a match until its final round or the end of this component.
 */
#include "game/match/record/qz_pvp_match_manager.h"

#include <algorithm>

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPMatchManager) {}

void QZPvPMatchManager::OnCreate() {
  Base::OnCreate();
  ObjectFindCache<QZPvPMatchManager>::Add(this);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &QZPvPMatchManager::OnAnyPlayerDied);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShakeCamera, this, &QZPvPMatchManager::HandleSoundAudienceCheer);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &QZPvPMatchManager::OnFinalRoundCompleted);
}

void QZPvPMatchManager::OnDestroy() {
  ObjectFindCache<QZPvPMatchManager>::Remove(this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &QZPvPMatchManager::OnAnyPlayerDied);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnShakeCamera, this,
                                      &QZPvPMatchManager::HandleSoundAudienceCheer);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &QZPvPMatchManager::OnFinalRoundCompleted);
  StopCheerTimers();
  Base::OnDestroy();
}

void QZPvPMatchManager::StartMatch(const std::shared_ptr<PvPMatch>& match) {
  // Read before the base call, which starts the match and so would hide whether it was already
  // running.
  const bool wasInProgress = match && match->status() == PvPMatch::Status::InProgress;
  PvPMatchManager::StartMatch(match);
  if (!match || wasInProgress) return;
  // Old routines are stopped first; two running pairs would count every second twice.
  StopCheerTimers();
  CountTimeLevelUpAudienceCheerCR = Start(CountTimeLevelUpAudienceCheer());
  CountTimeAudienceCheerCR = Start(CountTimeAudienceCheer());
}

// Needs a match that is not null, as both uses in EndFinalRound ensure.
void QZPvPMatchManager::RankSurvivors(const std::shared_ptr<PvPMatch>& match) {
  const auto qzMatch = match->Cast<QZPvPMatch>();
  if (!qzMatch) return;
  std::vector<Ref<QZRobot>> survivors;
  for (const auto& robot : QZRobot::allFightingRobots()) {
    if (!robot || !robot->PlayerInfoVariable()) continue;
    const auto& order = qzMatch->survivingContestantOrders();
    // Contestants who already dropped out keep the place they have.
    if (std::ranges::find(order, robot->PlayerInfoVariable()->value()) == order.end()) survivors.push_back(robot);
  }
  // With healths 70, 10 and 40 and nobody out yet, 10 goes in first and 40 next. That leaves one
  // contestant, whom AddSurvivor puts on top itself, so the later call for 70 changes nothing.
  // Equal healths keep the order of the robot list.
  std::ranges::stable_sort(survivors, {}, [](const Ref<QZRobot>& robot) { return robot->Health(); });
  for (const auto& robot : survivors) qzMatch->AddSurvivor(robot->PlayerInfoVariable()->value());
}

void QZPvPMatchManager::EndFinalRound(const std::shared_ptr<PvPMatch>& match) {
  if (match) {
    // A battle ended early (a surrender) goes on to its clock's end before its standing robots are ranked.
    const auto qzMatch = match->Cast<QZPvPMatch>();
    const auto endgame = qzMatch ? qzMatch->qzEndgameData() : nullptr;
    const auto level = ObjectFindCache<QZLevelController>::Get(false, true);
    if (qzMatch && qzMatch->mode() == Mode::Battle && endgame && !endgame->isTimesUp() && level) {
      // The lambda holds its own pointer to the match, so the match lives until the clock runs
      // out, even if it has left the manager's list.
      level->OnTimeUp.Add(this, [match] { RankSurvivors(match); });
    } else {
      RankSurvivors(match);
    }
  }
  // Raised in both cases. When the ranking waits for the clock, listeners of this event still see
  // the standing robots unranked.
  PvPMatchManager::EndFinalRound(match);
}

void QZPvPMatchManager::OnAnyPlayerDied(const EventParams& parameters) {
  if (parameters.empty()) return;
  const auto robot = parameters.Find<QZRobot>(0);
  if (!robot || !robot->PlayerInfoVariable()) return;
  const auto match = GetCurrentMatchOfPlayer();
  // The dead robot is entered in the match of the local player, whoever the robot belongs to.
  if (const auto qzMatch = match ? match->Cast<QZPvPMatch>() : nullptr) {
    qzMatch->AddSurvivor(robot->PlayerInfoVariable()->value());
  }
}

void QZPvPMatchManager::HandleSoundAudienceCheer() {
  // An impact during the pause ends here, so it does not renew the 10 seconds below either. At the
  // highest level an accepted impact still renews them.
  if (_countTimeLevelUpCheer > 0) return;
  _countTimeLevelUpCheer = 3;
  _audienceCheerLevel = std::min(_audienceCheerLevel + 1, _audienceCheerMaxLevel);
  _timeCountDecreaseAudienceCheer = 10;
}

void QZPvPMatchManager::OnFinalRoundCompleted(const EventParams&) { StopCheerTimers(); }

SFX QZPvPMatchManager::GetSFXlevel(int levelIndex) {
  switch (levelIndex) {
    case 1:
      return SFX::Audience_Level1;
    case 2:
      return SFX::Audience_Level2;
    // Level 3 lands here, and so does any number other than 1 and 2.
    default:
      return SFX::Audience_Level3;
  }
}

Routine QZPvPMatchManager::CountTimeLevelUpAudienceCheer() {
  while (true) {
    --_countTimeLevelUpCheer;
    co_await Seconds(1);
  }
}

Routine QZPvPMatchManager::CountTimeAudienceCheer() {
  while (true) {
    // At level 1 the second half is not evaluated and the counter stands still. From level 3
    // without impacts, ten ticks lead to level 2 and ten more to level 1.
    if (_audienceCheerLevel > 1 && --_timeCountDecreaseAudienceCheer <= 0) {
      --_audienceCheerLevel;
      _timeCountDecreaseAudienceCheer = 10;
    }
    co_await Seconds(1);
  }
}

// Both routines loop forever, so they end only by being stopped. The cheer level keeps its last
// value.
void QZPvPMatchManager::StopCheerTimers() {
  CountTimeLevelUpAudienceCheerCR.Stop();
  CountTimeAudienceCheerCR.Stop();
}

}  // namespace qz
