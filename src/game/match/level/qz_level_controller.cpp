/*
 * Collects competitors as they join, runs the match clock from the level's start and settles the
 * result by health. The clock running out and a forced result both lead to EndLevel, which acts on
 * the first call only. A forced result does not name the winners itself: it sets the losing side's
 * health to 0 and lets the usual count find them. Listeners hear of the end once the draw and
 * victory flags are set.
 */
#include "game/match/level/qz_level_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/analytics/analytics_events.h"
#include "game/cheats/test_match_making_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/health/competitor.h"
#include "game/robot/robot_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {

ENGINE_DESCRIBE(QZLevelController) {
  FIELD(pvpArenaVariable);
  FIELD(testMatchMakingSO);
  FIELD(m_InFirstMatchCanvasGroupVisibility);
  FIELD(m_BCFTUESO);
  FIELD(m_FirstMatchHintSeconds);
  ACTION(OnUnpackStart);
  ACTION(OnUnpackDone);
}

void QZLevelController::OnCreate() {
  ObjectFindCache<QZLevelController>::Add(this);
  // A developer's test match ran the search fast; the fight itself goes at normal speed.
  if (IsTestMatch()) Time::SetScale(1.f);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, this,
                                   &QZLevelController::HandleCompetitorJoined);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorLeft, this,
                                   &QZLevelController::HandleCompetitorLeft);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &QZLevelController::HandleLevelStarted);
}

void QZLevelController::OnDestroy() {
  ObjectFindCache<QZLevelController>::Remove(this);
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, this);
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorLeft, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
}

void QZLevelController::HandleCompetitorJoined(const EventParams& parameters) {
  Ref<Competitor> competitor = parameters.Find<Competitor>(0);
  // A competitor listed twice would appear twice among the winners and turn a sole win into a
  // draw.
  if (!competitor || std::ranges::find(competitors, competitor) != competitors.end()) return;
  competitors.push_back(competitor);
  // Deaths do not shorten this list here; EndLevel counts survivors by health instead.
  aliveCompetitor.push_back(competitor);
  if (auto info = competitor->PersonalInfo(); info && info->isLocal()) localPlayer = competitor;
}

void QZLevelController::HandleCompetitorLeft(const EventParams& parameters) {
  Ref<Competitor> competitor = parameters.Find<Competitor>(0);
  std::erase(competitors, competitor);
  std::erase(aliveCompetitor, competitor);
}

void QZLevelController::HandleLevelStarted() {
  if (isLevelStarted) return;  // A second start code would run a second clock.
  const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get();
  // Must be set before the clock starts, since MatchClock takes its length from this match's
  // arena. Without a manager it stays empty and the default of 60 seconds applies.
  currentMatch = manager ? manager->GetCurrentMatchOfPlayer() : nullptr;
  isLevelStarted = true;
  if (!IsTestMatch()) Start(MatchClock());  // A developer's test match runs without a clock.
  if (m_BCFTUESO && m_BCFTUESO->FTUEInFirstMatch && !m_BCFTUESO->FTUEInFirstMatch->value()) Start(FirstMatchHint());
}

bool QZLevelController::IsTestMatch() const { return testMatchMakingSO && testMatchMakingSO->IsTest(); }

int QZLevelController::MatchTime() const {
  const Ref<QZPvPArenaSO> arena = currentMatch ? currentMatch->arenaSO().As<QZPvPArenaSO>() : nullptr;
  return arena ? static_cast<int>(arena->matchTime()) : kDefaultMatchTime;
}

Routine QZLevelController::MatchClock() {
  remainingTime = MatchTime();
  // The clock shows 0 for a whole second: a match time of T runs T + 1 ticks.
  while (remainingTime >= 0) {
    // Read between ticks only: a halt set in mid-second still lets that second count. While
    // halted, the flag is looked at again every frame.
    if (IsStopCountdownMatchTime) {
      co_await NextFrame();
      continue;
    }
    co_await Seconds(1.f);
    --remainingTime;
  }
  // The result is settled before OnTimeUp, so its listeners can read it. After a forced result
  // this call does nothing.
  EndLevel();
  OnTimeUp.Raise();
}

// Relies on the checks in HandleLevelStarted: m_BCFTUESO and its flag are used here without a null
// test.
Routine QZLevelController::FirstMatchHint() {
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartInFirstMatch);
  if (m_InFirstMatchCanvasGroupVisibility) m_InFirstMatchCanvasGroupVisibility->Show();
  co_await Seconds(m_FirstMatchHintSeconds);
  if (m_InFirstMatchCanvasGroupVisibility) m_InFirstMatchCanvasGroupVisibility->Hide();
  // Set only once the hint has had its full time; a true value keeps later levels from showing it.
  m_BCFTUESO->FTUEInFirstMatch->SetValue(true);
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndInFirstMatch);
}

void QZLevelController::EndLevel() {
  if (levelEnded) return;
  // Set before anyone is notified, so a listener that calls EndLevel or SetVictory returns at
  // once.
  levelEnded = true;
  std::vector<Ref<Competitor>> winners;
  int survivorCount = 0;
  if (!competitors.empty()) {
    // Only a starting point: if the first competitor is dead, any survivor has more health and
    // replaces it. With healths 0, 40 and 40 there are two survivors and two winners, a draw. If
    // all are at 0, all tie as winners with no survivors. With no competitors there is neither
    // draw nor victory.
    Ref<Competitor> reference = competitors.front();
    for (const Ref<Competitor>& competitor : competitors) {
      if (competitor->Health() <= 0.f) continue;
      ++survivorCount;
      if (competitor->Health() >= reference->Health()) reference = competitor;
    }
    for (const Ref<Competitor>& competitor : competitors) {
      if (competitor->Health() >= reference->Health()) winners.push_back(competitor);
    }
  }
  isDraw = winners.size() > 1;
  isVictory = !isDraw && localPlayer && std::ranges::find(winners, localPlayer) != winners.end();
  NotifyLevelEnded(winners, survivorCount);
  Base::EndLevel();
}

void QZLevelController::NotifyLevelEnded(const std::vector<Ref<Competitor>>& winners, int survivorCount) {
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, winners, survivorCount);
}

void QZLevelController::SetVictory(bool victory) {
  if (levelEnded) return;  // The winners are announced; a late result would contradict them.
  for (const Ref<Competitor>& competitor : competitors) {
    const auto info = competitor->PersonalInfo();
    // Picks the losing side. On a defeat with the local player at 80 and an opponent at 30, the
    // player drops to 0 and the opponent wins alone. A competitor without personal info counts as
    // not local.
    if ((info && info->isLocal()) != victory) competitor->SetHealth(0.f);
  }
  isVictory = victory;
  // EndLevel works out isVictory afresh from the remaining health, so the healths must be changed
  // before this call.
  EndLevel();
}

void QZLevelController::Surrender() {
  if (isLevelStarted) SetVictory(false);
}

}  // namespace qz
