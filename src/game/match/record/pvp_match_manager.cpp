/*
 * Takes a match from waiting through running to completed, raising one event after each step. Each
 * step checks the match's state first and then changes the match; the arena totals and the list of
 * running matches follow before the event goes out, so listeners see finished state.
 */
#include "game/match/record/pvp_match_manager.h"

#include <algorithm>

#include "game/foundation/events/game_event_handler.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(PvPMatchManager) {
  FIELD(m_MatchPreparedEventCode);
  FIELD(m_MatchStartedEventCode);
  FIELD(m_MatchCompletedEventCode);
  FIELD(m_RoundCompletedEventCode);
  FIELD(m_FinalRoundCompletedEventCode);
  FIELD(m_InfoOfOpponent);
}

void PvPMatchManager::NotifyEvent(const EventCode& eventCode, const EventParams& parameters) {
  if (const auto code = eventCode.eventCode()) GameEventHandler::Invoke(code, parameters);
}

std::shared_ptr<PvPMatch> PvPMatchManager::GetCurrentMatchOfPlayer() const {
  for (const auto& match : m_InProgressMatches) {
    // Matches are searched in the order they were started.
    if (match->GetLocalPlayerInfo()) return match;
  }
  return nullptr;
}

void PvPMatchManager::PrepareMatch(const std::shared_ptr<PvPMatch>& match) {
  if (!match || match->status() != PvPMatch::Status::Waiting) return;
  match->PrepareMatch();
  // Set before the event, so a listener that reads the variable finds this match's opponent.
  if (m_InfoOfOpponent) m_InfoOfOpponent->SetValue(match->GetOpponentInfo());
  NotifyEvent(m_MatchPreparedEventCode, EventParams::Of(match));
}

void PvPMatchManager::StartMatch(const std::shared_ptr<PvPMatch>& match) {
  if (!match || match->status() == PvPMatch::Status::InProgress) return;
  match->StartMatch();
  m_InProgressMatches.push_back(match);
  NotifyEvent(m_MatchStartedEventCode, EventParams::Of(match));
}

void PvPMatchManager::EndMatch(const std::shared_ptr<PvPMatch>& match) {
  if (!match || match->isCompleted()) return;
  match->EndMatch();
  if (const auto arena = match->arenaSO()) {
    const auto result = match->endgameData();
    // Victory is asked first: a won match in which someone was away still counts as won, and a
    // match without result data that is not a victory counts as lost.
    if (match->isVictory()) {
      arena->SetTotalNumOfWonMatches(arena->totalNumOfWonMatches() + 1);
    } else if (result && result->isAnyContestantAFK()) {
      arena->SetTotalNumOfAbandonedMatches(arena->totalNumOfAbandonedMatches() + 1);
    } else {
      arena->SetTotalNumOfLostMatches(arena->totalNumOfLostMatches() + 1);
    }
  }
  // Removed before the event, so GetCurrentMatchOfPlayer no longer returns this match to
  // listeners.
  std::erase(m_InProgressMatches, match);
  NotifyEvent(m_MatchCompletedEventCode, EventParams::Of(match));
}

void PvPMatchManager::EndRound(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner,
                               bool isAnyContestantAFK) {
  if (!match || match->isCompleted()) return;
  match->EndRound(PvPMatch::CreateEndgameData(match, std::move(winner), isAnyContestantAFK));
  NotifyEvent(m_RoundCompletedEventCode, EventParams::Of(match));
  // This closes the last round only. The match stays in the list until EndMatch is called for it.
  if (match->isAbleToComplete()) EndFinalRound(match);
}

void PvPMatchManager::EndFinalRound(const std::shared_ptr<PvPMatch>& match) {
  NotifyEvent(m_FinalRoundCompletedEventCode, EventParams::Of(match));
}

}  // namespace qz
