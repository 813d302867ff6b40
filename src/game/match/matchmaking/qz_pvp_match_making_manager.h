#pragma once

#include "game/foundation/events/event_code.h"
#include "game/progression/identity/player_info.h"

namespace qz {

class BattleBetArenaVariable;
class ModeVariable;
class PersonalInfo;
class PvPArenaSO;
class PvPArenaVariable;
class QZPvPArenaSO;
class QZPvPMatchMakingSO;
class TestMatchMakingSO;

/// Finds the computer contestants of the coming match when the match scene starts and announces each with its own
/// seat: one opponent of a duel after the search time, a battle's teammates and then its opponents one frame after
/// the start, and nobody for a boss fight, whose screen builds the match itself.
class QZPvPMatchMakingManager : public Component {
 protected:
  void OnStart() override;
  /// The seats are made for this match only: they go with the match scene.
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPMatchMakingManager, Component);
  Routine FindOpponentNormalModeSingleMatch_CR(Ref<PvPArenaSO> arena);
  Routine FindOpponentBattleModeTeamMatch_CR();
  void Announce(Ref<PvPArenaSO> arena, const std::shared_ptr<QZPlayerInfo>& contestant);
  /// No two contestants of a battle share an avatar, as long as the search can help it.
  bool HasNewAvatar(const QZPlayerInfo& candidate) const;

  EventCode m_OpponentFoundedEventCode;
  Ref<PvPArenaVariable> m_ChosenArenaVariable;
  /// A battle's prize comes from the arena bet on; its opponents are shaped by the tables of the arena that the bet
  /// stands for.
  Ref<BattleBetArenaVariable> m_BattleBetArenaVariable;
  Ref<ModeVariable> m_ChosenModeVariable;
  Ref<QZPvPMatchMakingSO> m_MatchmakingSO;
  Ref<TestMatchMakingSO> testMatchMakingSO;  ///< A developer's fixed opponent, set on in developer mode only.

  std::vector<std::shared_ptr<PersonalInfo>> opponentPersonalInfo;
  std::vector<Ref<PlayerInfoVariable>> seats;
};

}  // namespace qz
