/*
 * Picks the opponents' arena: the chosen one if it is also the highest, otherwise the one listed
 * just before the highest.
 */
#include "game/boss/battle_bet/battle_bet_arena_variable.h"

#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(BattleBetArenaVariable) {
  REQUIRED(_highestArenaVar);
  REQUIRED(_pvpTournamentSO);
}

ENGINE_DESCRIBE(BattleRoyaleConfigSO) { FIELD(IsUseTicket); }

Ref<QZPvPArenaSO> BattleBetArenaVariable::OpponentProfileArena() const {
  const Ref<QZPvPArenaSO> chosen = value();
  const Ref<PvPArenaSO> highest = _highestArenaVar->value();
  if (chosen && highest && chosen.get() == highest.get()) return chosen;
  const int highestIndex = highest ? highest->index() : 0;
  const auto& arenas = _pvpTournamentSO->arenas();
  // Never goes below 1: a highest index of 4 gives 3, while 0, 1 and 2 all give 1.
  const int at = std::max(highestIndex - 1, 1);
  // A list too short or an empty slot gives null, which callers must expect.
  if (at < 0 || at >= static_cast<int>(arenas.size()) || !arenas[at]) return nullptr;
  return arenas[at].As<QZPvPArenaSO>();
}

}  // namespace qz
