/*
 * Derives a ladder's mode, rounds and matches from its number of contestants. The game's own
 * ladder also listens to the highest arena variable while enabled and passes each change on as a
 * game event.
 */
#include "game/match/arenas/pvp_tournament_so.h"

#include <cmath>

#include "game/foundation/events/game_event_handler.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(PvPTournamentSO) {
  FIELD(m_TournamentBracket);
  FIELD(m_NumOfContestant);
  FIELD(m_Arenas);
}

PvPTournamentMode PvPTournamentSO::mode() const {
  // Only exactly two contestants make single matches.
  return m_NumOfContestant == 2 ? PvPTournamentMode::SingleMatch : PvPTournamentMode::Tournament;
}

int PvPTournamentSO::totalOfRounds() const {
  // 5 contestants give log2 of about 2.32, so 2 rounds.
  return static_cast<int>(std::nearbyint(std::log2(static_cast<float>(m_NumOfContestant))));
}

int PvPTournamentSO::totalOfMatches() const {
  int matches = 0;
  // Adds 1, 2, 4 and so on, one term for each round: 8 contestants play 3 rounds and 1 + 2 + 4 = 7
  // matches.
  for (int round = 0; round < totalOfRounds(); ++round) matches += 1 << round;
  return matches;
}

ENGINE_DESCRIBE(QZPvPTournamentSO) { FIELD(m_CurrentHighestArenaVar); }

void QZPvPTournamentSO::OnEnable() {
  Base::OnEnable();
  if (m_CurrentHighestArenaVar) m_CurrentHighestArenaVar->onValueChanged.Add(this, &QZPvPTournamentSO::OnArenaUnlocked);
}

void QZPvPTournamentSO::OnDisable() {
  // Undoes the Add in OnEnable, so that enabling again does not leave two handlers.
  if (m_CurrentHighestArenaVar) {
    m_CurrentHighestArenaVar->onValueChanged.Remove(this, &QZPvPTournamentSO::OnArenaUnlocked);
  }
  Base::OnDisable();
}

void QZPvPTournamentSO::OnArenaUnlocked(const ValueDataChanged<Ref<PvPArenaSO>>& change) {
  GameEventHandler::Invoke(QZPvPEventCode::OnNewArenaUnlocked, change.newValue.As<QZPvPArenaSO>());
}

}  // namespace qz
