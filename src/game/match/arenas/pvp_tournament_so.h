#pragma once

#include "game/foundation/variables/variable.h"
#include "game/items/item_so.h"
#include "game/match/arenas/pvp_tournament_mode.h"

namespace qz {

class CurrentHighestArenaVariable;
class PvPArenaSO;

/// A ladder of arenas, lowest first.
class PvPTournamentSO : public ItemSO {
 public:
  /// A ladder of two contestants is a string of single matches.
  virtual bool isTournament() const { return mode() == PvPTournamentMode::Tournament; }
  virtual bool isUnlocked() const { return IsUnlocked(); }
  virtual PvPTournamentMode mode() const;
  virtual TournamentBracket tournamentBracket() const { return m_TournamentBracket; }
  virtual int numOfContestant() const { return m_NumOfContestant; }
  /// 2^rounds - 1.
  virtual int totalOfMatches() const;
  /// log2 of the contestants, rounded half to even: 6 contestants play 3 rounds.
  virtual int totalOfRounds() const;
  virtual const std::vector<Ref<PvPArenaSO>>& arenas() const { return m_Arenas; }

 protected:
  TournamentBracket m_TournamentBracket = TournamentBracket::SingleElimination;
  int m_NumOfContestant = 2;
  std::vector<Ref<PvPArenaSO>> m_Arenas;

 private:
  ENGINE_TYPE(PvPTournamentSO, ItemSO);
};

/// The game's ladder, which announces every arena the player newly reaches.
class QZPvPTournamentSO : public PvPTournamentSO {
 public:
  Ref<CurrentHighestArenaVariable> currentHighestArenaVar() const { return m_CurrentHighestArenaVar; }

 private:
  ENGINE_TYPE(QZPvPTournamentSO, PvPTournamentSO);
  void OnEnable() override;
  void OnDisable() override;
  void OnArenaUnlocked(const ValueDataChanged<Ref<PvPArenaSO>>& change);

  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVar;
};

}  // namespace qz
