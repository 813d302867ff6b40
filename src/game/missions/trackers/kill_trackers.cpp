/*
 * Turns kill and match events into mission progress in two ways: one tracker reports each kill by
 * the local player as it happens, the other tallies kills and judges the tally once, at the final
 * round. Both work on the sequence of match start, kills, final round: the start clears what the
 * previous match left, kills update it and the final round reads it. Kill attribution goes through
 * IsKillByLocalPlayer, which the weapon mastery trackers also use.
 */
#include "game/missions/trackers/kill_trackers.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/missions/trackers/match_trackers.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/health/competitor.h"

namespace qz {

ENGINE_DESCRIBE(KillMaster_Count_Any_ProgressTracker) {}
ENGINE_DESCRIBE(MultiKill_MissionProgressTracker) {}
ENGINE_DESCRIBE(KillMaster_Count_DoubleKill_ProgressTracker) {}
ENGINE_DESCRIBE(KillMaster_Count_TripleKill_ProgressTracker) {}
ENGINE_DESCRIBE(KillMaster_Count_UltraKill_ProgressTracker) {}
ENGINE_DESCRIBE(KillMaster_Count_RampageKill_ProgressTracker) {}

// Gives two answers: the result is true only for a kill by the local player, while hasKiller is
// true as soon as slots 0 to 2 are filled, whoever the killer is. A kill by an opponent returns
// false with hasKiller true, and the boss rule depends on that difference.
bool IsKillByLocalPlayer(const EventParams& parameters, bool& hasKiller) {
  hasKiller = parameters.size() >= 3 && parameters.Has(0) && parameters.Has(1) && parameters.Has(2);
  if (!hasKiller) return false;
  const Ref<Competitor> killer = parameters.Find<Competitor>(1);
  const auto info = killer ? killer->PersonalInfo() : nullptr;
  return info && info->isLocal();
}

void KillMaster_Count_Any_ProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                   &KillMaster_Count_Any_ProgressTracker::OnStart);
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                   &KillMaster_Count_Any_ProgressTracker::OnKill);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &KillMaster_Count_Any_ProgressTracker::OnFinalRound);
}

void KillMaster_Count_Any_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                      &KillMaster_Count_Any_ProgressTracker::OnStart);
  GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                      &KillMaster_Count_Any_ProgressTracker::OnKill);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &KillMaster_Count_Any_ProgressTracker::OnFinalRound);
}

void KillMaster_Count_Any_ProgressTracker::OnStart(const EventParams& parameters) {
  // Cleared for each match, so a kill in one boss fight cannot withhold the win credit of the
  // next.
  _isKillingWorkOnBoss = false;
  if (const auto match = MatchOf(parameters)) _mode = match->mode();
}

void KillMaster_Count_Any_ProgressTracker::OnKill(const EventParams& parameters) {
  bool hasKiller = false;
  if (IsKillByLocalPlayer(parameters, hasKiller)) NotifyMissionProgressChanged(1);
  // Tests hasKiller, not the result above, so a kill by anyone in a boss fight rules out the extra
  // credit in OnFinalRound.
  if (hasKiller && _mode == Mode::Boss) _isKillingWorkOnBoss = true;
}

// Covers a boss fight won with no kill event: OnKill reported nothing, so the win itself is worth
// 1. Had the player's kill been heard, OnKill would have sent the 1 and set the flag, keeping the
// total at 1 instead of 2.
void KillMaster_Count_Any_ProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  if (match && match->isAbleToComplete() && match->isVictory() && match->mode() == Mode::Boss && !_isKillingWorkOnBoss)
    NotifyMissionProgressChanged(1);
}

void MultiKill_MissionProgressTracker::InitTracker() {
  _killCount = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &MultiKill_MissionProgressTracker::OnStart);
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                   &MultiKill_MissionProgressTracker::OnKill);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &MultiKill_MissionProgressTracker::OnFinalRound);
}

void MultiKill_MissionProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &MultiKill_MissionProgressTracker::OnStart);
  GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                      &MultiKill_MissionProgressTracker::OnKill);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &MultiKill_MissionProgressTracker::OnFinalRound);
}

// Kills of a match left before its final round must not count towards the next one.
void MultiKill_MissionProgressTracker::OnStart(const EventParams&) { _killCount = 0; }

// Only tallies; nothing is reported until the match is won.
void MultiKill_MissionProgressTracker::OnKill(const EventParams& parameters) {
  bool hasKiller = false;
  if (IsKillByLocalPlayer(parameters, hasKiller)) ++_killCount;
}

void MultiKill_MissionProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  // The comparison is strict, so the threshold is one less than the kills needed: with 1, two
  // kills pass and one does not. Five kills against a threshold of 1 still report a single 1.
  if (match && match->isAbleToComplete() && match->isVictory() && _killCount > threshold())
    NotifyMissionProgressChanged(1);
  _killCount = 0;
}

}  // namespace qz
