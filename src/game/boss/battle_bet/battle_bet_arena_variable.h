#pragma once

#include "game/foundation/variables/variable.h"

namespace qz {

class CurrentHighestArenaVariable;
class PvPTournamentSO;
class QZPvPArenaSO;

/// The arena that the next battle is fought in. Its value lives for the run only.
class BattleBetArenaVariable : public Variable<Ref<QZPvPArenaSO>> {
 public:
  /// The arena whose stage is played.
  Ref<QZPvPArenaSO> StageArena() const { return value(); }
  /// The arena whose prizes and entry fee apply.
  Ref<QZPvPArenaSO> RewardArena() const { return value(); }
  /// The chosen arena when it is the highest reached; otherwise the ladder's arena one below the highest (never
  /// below the second), or none when that is not an arena of the game.
  Ref<QZPvPArenaSO> OpponentProfileArena() const;

 private:
  ENGINE_TYPE(BattleBetArenaVariable, Variable<Ref<QZPvPArenaSO>>);

  Ref<CurrentHighestArenaVariable> _highestArenaVar;
  Ref<PvPTournamentSO> _pvpTournamentSO;
};

/// Settings of battles. Nothing reads `IsUseTicket`: a battle always takes a ticket.
class BattleRoyaleConfigSO : public Asset {
 public:
  bool IsUseTicket = false;

 private:
  ENGINE_TYPE(BattleRoyaleConfigSO, Asset);
};

}  // namespace qz
