#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/mode.h"

namespace qz {

class CurrentHighestArenaVariable;
class ModeVariable;
class PvPArenaSO;
class QZPvPArenaSO;

/// Which matchmaking condition the player is in, for one mode, and how far into its inputs: 10 after a losing streak
/// in the highest arena, 30 after a winning one, 20 after an upgrade, and one step on for every match prepared there.
/// The two streak counters live in the store per highest arena and mode; a new highest arena starts all over.
class MatchmakingDecodingNumber : public PPrefIntVariable {
 public:
  bool IsInHardCodedMatch() const;
  int m_TotalNumOfLostMatchesInColumn() const;
  void SetTotalNumOfLostMatchesInColumn(int value);
  int m_TotalNumOfWonMatchesInColumn() const;
  void SetTotalNumOfWonMatchesInColumn(int value);

  void OnAnyItemUpgraded();
  void OnMatchPrepared(const EventParams& parameters);
  void OnMatchCompleted(const EventParams& parameters);

  Mode mode = Mode::Normal;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(MatchmakingDecodingNumber, PPrefIntVariable);
  Ref<QZPvPArenaSO> m_ArenaSO() const;
  std::string CounterKey(std::string_view counter) const;
  bool IsChosenMode() const;

  Ref<ModeVariable> m_CurrentChosenModeVariable;
  Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
};

}  // namespace qz
