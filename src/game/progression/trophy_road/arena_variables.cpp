/*
 * Derives values from the arenas and from another variable: the highest unlocked arena and its
 * index, the matches played across tournaments, and a running maximum. The highest arena is
 * searched for when first read and again on an unlock, while the index and the match total are
 * worked out at each read. Listeners added on enable are removed on disable.
 */
#include "game/progression/trophy_road/arena_variables.h"

#include "game/items/modules/unlockable_item_module.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/arenas/pvp_tournament_so.h"

namespace qz {

ENGINE_DESCRIBE(PvPArenaVariable) {}

ENGINE_DESCRIBE(CurrentHighestArenaVariable) { FIELD(m_TournamentSO); }

Ref<PvPArenaSO> CurrentHighestArenaVariable::value() const {
  if (!m_TournamentSO) return m_InitialValue;
  // A search that finds nothing leaves this null, so the next read searches again.
  if (!m_RuntimeValue) m_RuntimeValue = FindHighestUnlocked();
  return m_RuntimeValue;
}

Ref<PvPArenaSO> CurrentHighestArenaVariable::FindHighestUnlocked() const {
  const auto& arenas = m_TournamentSO->arenas();
  // Goes from the last arena down, so the list must run from lowest to highest. With the first,
  // second and fourth unlocked, the fourth is returned.
  for (auto arena = arenas.rbegin(); arena != arenas.rend(); ++arena) {
    if ((*arena)->IsUnlocked()) return *arena;
  }
  return nullptr;
}

void CurrentHighestArenaVariable::OnEnable() {
  Base::OnEnable();
  if (!m_TournamentSO) return;
  for (const Ref<PvPArenaSO>& arena : m_TournamentSO->arenas()) {
    if (const auto unlockable = arena->GetModule<UnlockableItemModule>()) {
      unlockable->onItemUnlocked.Add(this, &CurrentHighestArenaVariable::OnArenaUnlocked);
    }
  }
}

void CurrentHighestArenaVariable::OnDisable() {
  if (m_TournamentSO) {
    for (const Ref<PvPArenaSO>& arena : m_TournamentSO->arenas()) {
      if (const auto unlockable = arena->GetModule<UnlockableItemModule>()) unlockable->onItemUnlocked.RemoveAll(this);
    }
  }
  Base::OnDisable();
}

// Searches anew instead of taking the arena just unlocked, so a lower one unlocked late doesn't
// bring the value down.
void CurrentHighestArenaVariable::OnArenaUnlocked(const Ref<UnlockableItemModule>&) { SetValue(FindHighestUnlocked()); }

ENGINE_DESCRIBE(HighestAchievedPPrefFloatTracker) { REQUIRED(toBeTrackedVariable); }

void HighestAchievedPPrefFloatTracker::OnEnable() {
  Base::OnEnable();
  // Catches up with changes made before the listener is added.
  Track();
  toBeTrackedVariable->onValueChanged.Add(this, &HighestAchievedPPrefFloatTracker::Track);
}

void HighestAchievedPPrefFloatTracker::OnDisable() {
  toBeTrackedVariable->onValueChanged.RemoveAll(this);
  Base::OnDisable();
}

void HighestAchievedPPrefFloatTracker::Track() {
  // The value only rises here: 10, 15, 12 leave 15.
  if (value() < toBeTrackedVariable->value()) SetValue(toBeTrackedVariable->value());
}

ENGINE_DESCRIBE(TotalNumOfMatchesVariable) { FIELD(m_TournamentSOs); }

int TotalNumOfMatchesVariable::value() const {
  int total = 0;
  for (const Ref<PvPTournamentSO>& tournament : m_TournamentSOs) {
    // An arena listed in two tournaments is counted twice.
    for (const Ref<PvPArenaSO>& arena : tournament->arenas()) total += arena->totalNumOfPlayedMatches();
  }
  return total;
}

ENGINE_DESCRIBE(HighestArenaIndexVariable) { REQUIRED(m_CurrentHighestArenaVariable); }

int HighestArenaIndexVariable::value() const {
  const Ref<PvPArenaSO> arena = m_CurrentHighestArenaVariable->value();
  // No arena and a negative index both give 0, so 0 doesn't prove that an arena is unlocked.
  return arena ? std::max(arena->index(), 0) : 0;
}

}  // namespace qz
