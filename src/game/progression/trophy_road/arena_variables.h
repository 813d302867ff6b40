#pragma once

#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

class PvPArenaSO;
class PvPTournamentSO;
class UnlockableItemModule;

/// An arena that features share, such as the one the next match is played in.
class PvPArenaVariable : public Variable<Ref<PvPArenaSO>> {
  ENGINE_TYPE(PvPArenaVariable, Variable<Ref<PvPArenaSO>>);
};

/// The highest arena of a ladder that the player has unlocked. It is worked out from the ladder on first use in every
/// run, and follows the arenas' unlocks; without a ladder it is the authored value.
class CurrentHighestArenaVariable : public PvPArenaVariable {
 public:
  Ref<PvPArenaSO> value() const override;
  void AfterRead() override {}

 private:
  ENGINE_TYPE(CurrentHighestArenaVariable, PvPArenaVariable);
  void OnEnable() override;
  void OnDisable() override;
  /// Empty when none is unlocked.
  Ref<PvPArenaSO> FindHighestUnlocked() const;
  void OnArenaUnlocked(const Ref<UnlockableItemModule>& module);

  Ref<PvPTournamentSO> m_TournamentSO;
};

/// The highest value that another stored number ever reached; it never goes down.
class HighestAchievedPPrefFloatTracker : public PPrefFloatVariable {
 private:
  ENGINE_TYPE(HighestAchievedPPrefFloatTracker, PPrefFloatVariable);
  void OnEnable() override;
  void OnDisable() override;
  void Track();

  Ref<PPrefFloatVariable> toBeTrackedVariable;
};

/// Every match the player has played, over all arenas of the ladders. Read-only: writes are ignored.
class TotalNumOfMatchesVariable : public IntVariable {
 public:
  int value() const override;
  void SetValue(int) override {}

 private:
  ENGINE_TYPE(TotalNumOfMatchesVariable, IntVariable);

  std::vector<Ref<PvPTournamentSO>> m_TournamentSOs;
};

/// The place of the highest unlocked arena on its ladder, from 0; 0 while none is unlocked. Read-only, like the
/// total of matches: for features that go by the arena's number, such as the packs that are handed out.
class HighestArenaIndexVariable : public IntVariable {
 public:
  int value() const override;
  void SetValue(int) override {}

 private:
  ENGINE_TYPE(HighestArenaIndexVariable, IntVariable);

  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
};

}  // namespace qz
