/*
 * Keeps the score of a best-of-N match. EndRound appends rounds and, once the match can complete,
 * stores the final result before it raises the round event, so listeners can already read the
 * outcome. The status moves separately, through StartMatch and EndMatch, which set it before
 * raising their events. Contestants are compared by pointer, so a winner must be the very
 * PlayerInfo object the match holds.
 */
#include "game/match/record/pvp_match.h"

#include <algorithm>
#include <cmath>

#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(PvPMatch) {}
ENGINE_DESCRIBE(PvPMatch::EndgameData) {}

namespace {

bool IsLocal(const std::shared_ptr<PlayerInfo>& contestant) { return contestant && contestant->isLocal(); }

// Expects the winner to be one of the two contestants: whoever is not A is taken for B. Without a
// winner there is no loser either.
std::shared_ptr<PlayerInfo> OtherThan(const PvPMatch* match, const std::shared_ptr<PlayerInfo>& winner) {
  if (!winner || !match) return nullptr;
  return winner == match->contestantA() ? match->contestantB() : match->contestantA();
}

}  // namespace

std::shared_ptr<PlayerInfo> PvPMatch::EndgameData::contestantAFK() const {
  return isAnyContestantAFK() ? loser() : nullptr;
}

std::shared_ptr<PlayerInfo> PvPMatch::EndgameData::loser() const { return OtherThan(match().get(), winner()); }

// Searches the match by address instead of storing a number, so the index follows any change to
// the list. If the match is gone the result is -1, and round() gives 0.
int PvPMatch::Round::roundIndex() const {
  const auto owner = match();
  if (!owner) return -1;
  const auto& rounds = owner->rounds();
  const auto found = std::ranges::find_if(rounds, [this](const auto& round) { return round.get() == this; });
  return found == rounds.end() ? -1 : static_cast<int>(found - rounds.begin());
}

std::shared_ptr<PlayerInfo> PvPMatch::Round::loser() const { return OtherThan(match().get(), winner()); }

std::shared_ptr<PvPMatch> PvPMatch::CreateMatch(Ref<PvPArenaSO> arena, std::shared_ptr<PlayerInfo> contestantA,
                                                std::shared_ptr<PlayerInfo> contestantB) {
  return CreateMatch<PvPMatch>(arena, std::move(contestantA), std::move(contestantB));
}

std::shared_ptr<PvPMatch::EndgameData> PvPMatch::CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                                                   std::shared_ptr<PlayerInfo> winner,
                                                                   bool isAnyContestantAFK) {
  return CreateEndgameData<EndgameData>(match, std::move(winner), isAnyContestantAFK);
}

int PvPMatch::totalNumOfRounds() const { return m_ArenaSO ? m_ArenaSO->numOfRounds() : 1; }

bool PvPMatch::isTournament() const { return m_ArenaSO && m_ArenaSO->isTournament(); }

// Half the rounds, rounded up: 5 need 3 wins and 1 needs 1, while 4 need just 2.
int PvPMatch::majority() const { return static_cast<int>(std::ceil(static_cast<float>(totalNumOfRounds()) * 0.5f)); }

bool PvPMatch::isAbleToComplete() const {
  // A contestant that left hands the match over whatever the rounds say, so no further level is started for it.
  if (m_HasContestantLeft) return true;
  // Needed for rounds without a winner, which use up the total but bring neither contestant nearer
  // to the majority.
  if (currentNumOfRounds() == totalNumOfRounds()) return true;
  const int needed = majority();
  return (contestantA() && GetTotalNumOfWonRounds(contestantA()) >= needed) ||
         (contestantB() && GetTotalNumOfWonRounds(contestantB()) >= needed);
}

bool PvPMatch::isContainsLocalPlayer() const { return IsLocal(contestantA()) || IsLocal(contestantB()); }

// Stays false until the final result is stored, and also when nobody won or no contestant is
// local.
bool PvPMatch::isVictory() const {
  const auto data = endgameData();
  return data && data->winner() && data->winner() == GetLocalPlayerInfo();
}

std::shared_ptr<PlayerInfo> PvPMatch::GetLocalPlayerInfo() const {
  if (IsLocal(contestantA())) return contestantA();
  if (IsLocal(contestantB())) return contestantB();
  return nullptr;
}

// When neither contestant is local, this gives A.
std::shared_ptr<PlayerInfo> PvPMatch::GetOpponentInfo() const {
  if (contestantA() && !contestantA()->isLocal()) return contestantA();
  if (contestantB() && !contestantB()->isLocal()) return contestantB();
  return nullptr;
}

void PvPMatch::PrepareMatch() {
  if (contestantA() && contestantB()) {
    NotifyEventMatchPrepared();
  } else {
    LogError("Bruhhh???");
  }
}

void PvPMatch::StartMatch() {
  SetStatus(Status::InProgress);
  NotifyEventMatchStarted();
}

void PvPMatch::EndMatch() {
  SetStatus(Status::Completed);
  NotifyEventMatchCompleted();
}

void PvPMatch::EndRound(std::shared_ptr<EndgameData> endgameData) {
  if (!endgameData) return;
  // Works only on a match owned by a shared_ptr, as CreateMatch makes it; otherwise
  // shared_from_this throws.
  const auto self = shared_from_this();
  if (!endgameData->isAnyContestantAFK()) {
    m_Rounds.push_back(std::make_shared<Round>(self, *endgameData));
  } else {
    m_HasContestantLeft = true;
    // Credits the winner with the wins still missing: in a best of 5 with one win, 3 - 1 = 2
    // rounds are added. With none lacking, the loop adds nothing.
    const int lacking = majority() - GetTotalNumOfWonRounds(endgameData->winner());
    for (int i = 0; i < lacking; ++i) m_Rounds.push_back(std::make_shared<Round>(self, *endgameData));
  }
  if (isAbleToComplete()) StoreFinalResult(std::move(endgameData));
  NotifyEventRoundCompleted();
}

// A round without a winner counts for nobody, even when the contestant asked about is null.
int PvPMatch::GetTotalNumOfWonRounds(const std::shared_ptr<PlayerInfo>& contestant) const {
  return static_cast<int>(std::ranges::count_if(
      m_Rounds, [&](const auto& round) { return round->winner() && round->winner() == contestant; }));
}

void PvPMatch::RemoveAllListeners() {
  onMatchPrepared.Clear();
  onMatchStarted.Clear();
  onMatchCompleted.Clear();
  onRoundCompleted.Clear();
}

}  // namespace qz
