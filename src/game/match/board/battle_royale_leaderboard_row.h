/*
 * Declares a ranking row that is shown or hidden through its object's active state and remembers
 * whom it was filled for. The stored contestant is null until Init has run with one, so callers
 * can use it as the test for an empty row.
 */
#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class BattleRoyaleLeaderboardDataSO;
class PlayerInfo;
class QZPvPMatch;
class VORoviVisibility;

/// One contestant on the battle's ranking board: rank, who, medals, and the prize of the rank.
class BattleRoyaleLeaderboardRow : public Component {
 public:
  struct PlayerInfoUI {
    Ref<Image> m_AvatarImage;
    Ref<Image> m_NationalFlagImage;
    Ref<Text> m_PlayerNameText;
    Ref<Text> m_NumOfTrophiesText;

    ENGINE_RECORD(PlayerInfoUI);
  };

  void Init(const std::shared_ptr<QZPvPMatch>& match, const std::shared_ptr<PlayerInfo>& player);
  void Show();
  void Hide() { object()->SetActive(false); }
  const std::shared_ptr<PlayerInfo>& playerInfo() const { return m_PlayerInfo; }

 private:
  ENGINE_TYPE(BattleRoyaleLeaderboardRow, Component);

  Ref<Image> m_RankingIconImage;
  Ref<Text> m_RankingText;
  PlayerInfoUI m_PlayerInfoUI;
  Ref<Image> m_BoxIconImage;
  Ref<Text> m_CoinsText;
  Ref<Text> m_TrophiesText;
  Ref<VORoviVisibility> m_VoRoviVisibility;
  Ref<BattleRoyaleLeaderboardDataSO> m_DataSO;
  // Hide does not clear it, so a filled row stays taken even while hidden.
  std::shared_ptr<PlayerInfo> m_PlayerInfo;
};

}  // namespace qz
