/*
 * Moves one stored number in answer to game events, from OnEnable to OnDisable. Upgrades, prepared
 * matches, finished matches and a change of the highest arena arrive as callbacks and can end in
 * SetValue. The match handlers first check the chosen mode and compare the match's arena with the
 * highest one. Finished matches also pass through two streak counters in Preferences, whose keys
 * are built anew at every access.
 */
#include "game/match/matchmaking/matchmaking_decoding_number.h"

#include "engine/storage/preferences.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/mode_variable.h"
#include "game/items/items_events.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/record/pvp_match.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(MatchmakingDecodingNumber) {
  FIELD(mode);
  REQUIRED(m_CurrentChosenModeVariable);
  REQUIRED(currentHighestArenaVariable);
}

void MatchmakingDecodingNumber::OnEnable() {
  Base::OnEnable();
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                   &MatchmakingDecodingNumber::OnAnyItemUpgraded);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchPrepared, this, &MatchmakingDecodingNumber::OnMatchPrepared);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchCompleted, this,
                                   &MatchmakingDecodingNumber::OnMatchCompleted);
  // The counter keys use the arena that the variable holds when the setters run, so the zeros go
  // to that arena's counters and those of other arenas stay stored.
  currentHighestArenaVariable->onValueChanged.Add(this, [this](const ValueDataChanged<Ref<PvPArenaSO>>&) {
    SetValue(initialValue());
    SetTotalNumOfLostMatchesInColumn(0);
    SetTotalNumOfWonMatchesInColumn(0);
  });
}

void MatchmakingDecodingNumber::OnDisable() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                      &MatchmakingDecodingNumber::OnAnyItemUpgraded);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchPrepared, this,
                                      &MatchmakingDecodingNumber::OnMatchPrepared);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchCompleted, this,
                                      &MatchmakingDecodingNumber::OnMatchCompleted);
  if (currentHighestArenaVariable) currentHighestArenaVariable->onValueChanged.RemoveAll(this);
  Base::OnDisable();
}

Ref<QZPvPArenaSO> MatchmakingDecodingNumber::m_ArenaSO() const {
  return currentHighestArenaVariable ? currentHighestArenaVariable->value().As<QZPvPArenaSO>() : nullptr;
}

// For an arena with guid abc in Normal mode, the lost counter's key is
// abc_m_TotalNumOfLostMatchesInColumn_Normal. Changing one of the three pieces leaves the stored
// count behind under the old key.
std::string MatchmakingDecodingNumber::CounterKey(std::string_view counter) const {
  const auto arena = m_ArenaSO();
  return fmt::format("{}_{}_{}", arena ? arena->guid() : std::string(), counter, EnumName(mode));
}

int MatchmakingDecodingNumber::m_TotalNumOfLostMatchesInColumn() const {
  return Preferences::GetInt(CounterKey("m_TotalNumOfLostMatchesInColumn"));
}
void MatchmakingDecodingNumber::SetTotalNumOfLostMatchesInColumn(int value) {
  Preferences::SetInt(CounterKey("m_TotalNumOfLostMatchesInColumn"), value);
}
int MatchmakingDecodingNumber::m_TotalNumOfWonMatchesInColumn() const {
  return Preferences::GetInt(CounterKey("m_TotalNumOfWonMatchesInColumn"));
}
void MatchmakingDecodingNumber::SetTotalNumOfWonMatchesInColumn(int value) {
  Preferences::SetInt(CounterKey("m_TotalNumOfWonMatchesInColumn"), value);
}

bool MatchmakingDecodingNumber::IsChosenMode() const { return m_CurrentChosenModeVariable->value() == mode; }

// With 5 hard-coded matches, played counts of 0 to 4 give true and 5 gives false. A missing arena
// counts as hard-coded, which keeps upgrades and results from moving the number.
bool MatchmakingDecodingNumber::IsInHardCodedMatch() const {
  const auto arena = m_ArenaSO();
  if (!arena) return true;
  switch (mode) {
    case Mode::Normal:
      return arena->totalNumOfPlayedMatches_Normal() < arena->NumOfHardCodedMatches();
    case Mode::Battle:
      return arena->totalNumOfPlayedMatches_Battle() < arena->NumOfHardCodedMatchesBattle();
    default:
      return true;
  }
}

// Unlike the match handlers, this one does not ask for the chosen mode, so an upgrade also reaches
// the number of a mode that is not being played.
void MatchmakingDecodingNumber::OnAnyItemUpgraded() {
  if (!IsInHardCodedMatch()) SetValue(20);
}

void MatchmakingDecodingNumber::OnMatchPrepared(const EventParams& parameters) {
  if (parameters.empty() || !IsChosenMode()) return;
  const auto match = parameters.TryGet<std::shared_ptr<PvPMatch>>(0).value_or(nullptr);
  // Hard-coded matches step the number too. From 10, two prepared matches lead to 12.
  if (match && m_ArenaSO() && match->arenaSO() == m_ArenaSO()) SetValue(value() + 1);
}

void MatchmakingDecodingNumber::OnMatchCompleted(const EventParams& parameters) {
  if (parameters.empty() || !IsChosenMode() || IsInHardCodedMatch()) return;
  const auto match = parameters.TryGet<std::shared_ptr<PvPMatch>>(0).value_or(nullptr);
  const auto arena = m_ArenaSO();
  if (!match || !arena || match->arenaSO() != arena) return;
  const bool won = match->isVictory();
  // A result clears the opposite streak: after two losses, a third gives 3 and 0, and a win then
  // gives 0 and 1.
  const int lost = won ? 0 : m_TotalNumOfLostMatchesInColumn() + 1;
  const int wins = won ? m_TotalNumOfWonMatchesInColumn() + 1 : 0;
  SetTotalNumOfLostMatchesInColumn(lost);
  SetTotalNumOfWonMatchesInColumn(wins);
  const bool normal = mode == Mode::Normal;
  const int lostThreshold =
      normal ? arena->ThresholdNumOfLostMatchesInColumn_Normal() : arena->ThresholdNumOfLostMatchesInColumn_Battle();
  const int wonThreshold =
      normal ? arena->ThresholdNumOfWonMatchesInColumn_Normal() : arena->ThresholdNumOfWonMatchesInColumn_Battle();
  // Reaching a threshold does not clear the streak, so with a threshold of 3 the third, fourth and
  // fifth loss in a row all set 10 again. Both thresholds need to be at least 1, as 0 would also
  // match a counter just cleared.
  if (lost >= lostThreshold) {
    SetValue(10);
  } else if (wins >= wonThreshold) {
    SetValue(30);
  }
}

}  // namespace qz
