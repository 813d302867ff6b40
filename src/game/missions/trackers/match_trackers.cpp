/*
 * Counts matches for missions, with one base class reporting at the final round and the other at
 * the start. The bases own the subscriptions and fetch the match through MatchOf; each concrete
 * tracker supplies the Counts predicate that decides whether the match is worth 1. Result trackers
 * also require isAbleToComplete, which start trackers do not ask. MatchOf serves the kill and
 * weapon mastery trackers too.
 */
#include "game/missions/trackers/match_trackers.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"

namespace qz {

ENGINE_DESCRIBE(MatchResult_MissionProgressTracker) {}
ENGINE_DESCRIBE(MatchStart_MissionProgressTracker) {}
ENGINE_DESCRIBE(MatchWins_Count_Any_ProgressTracker) {}
ENGINE_DESCRIBE(MatchWins_Count_Duel_ProgressTracker) {}
ENGINE_DESCRIBE(Battle_Top_1_ProgressTracker) {}
ENGINE_DESCRIBE(BossDefeats_Count_ProgressTracker) {}
ENGINE_DESCRIBE(MatchPlay_Count_Any_ProgressTracker) {}
ENGINE_DESCRIBE(MatchPlay_Count_Duel_ProgressTracker) {}
ENGINE_DESCRIBE(MatchPlay_Count_BattleRoyale_ProgressTracker) {}

// Slot 0 may hold the match as either pointer type, so both are tried. The cast gives null for a
// PvPMatch that is not a QZPvPMatch, and a slot of neither type also ends in null, so callers must
// test the result.
std::shared_ptr<QZPvPMatch> MatchOf(const EventParams& parameters) {
  if (const auto exact = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0)) return *exact;
  if (const auto any = parameters.TryGet<std::shared_ptr<PvPMatch>>(0))
    return std::dynamic_pointer_cast<QZPvPMatch>(*any);
  return nullptr;
}

void MatchResult_MissionProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &MatchResult_MissionProgressTracker::OnFinalRound);
}

void MatchResult_MissionProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &MatchResult_MissionProgressTracker::OnFinalRound);
}

void MatchResult_MissionProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  // Counts takes a reference, so the null test has to come before the dereference.
  if (match && match->isAbleToComplete() && Counts(*match)) NotifyMissionProgressChanged(1);
}

void MatchStart_MissionProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &MatchStart_MissionProgressTracker::OnStart);
}

void MatchStart_MissionProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                      &MatchStart_MissionProgressTracker::OnStart);
}

void MatchStart_MissionProgressTracker::OnStart(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  if (match && Counts(*match)) NotifyMissionProgressChanged(1);
}

bool MatchWins_Count_Any_ProgressTracker::Counts(const QZPvPMatch& match) const { return match.isVictory(); }
// Duel here means Mode::Normal; battles and boss fights are left out.
bool MatchWins_Count_Duel_ProgressTracker::Counts(const QZPvPMatch& match) const {
  return match.isVictory() && match.mode() == Mode::Normal;
}
bool Battle_Top_1_ProgressTracker::Counts(const QZPvPMatch& match) const {
  return match.mode() == Mode::Battle && match.rankOfMine() == 1;
}
bool BossDefeats_Count_ProgressTracker::Counts(const QZPvPMatch& match) const {
  return match.isVictory() && match.mode() == Mode::Boss;
}
// A match is still needed: OnStart calls this only after MatchOf has found one.
bool MatchPlay_Count_Any_ProgressTracker::Counts(const QZPvPMatch&) const { return true; }
bool MatchPlay_Count_Duel_ProgressTracker::Counts(const QZPvPMatch& match) const {
  return match.mode() == Mode::Normal;
}
bool MatchPlay_Count_BattleRoyale_ProgressTracker::Counts(const QZPvPMatch& match) const {
  return match.mode() == Mode::Battle;
}

}  // namespace qz
