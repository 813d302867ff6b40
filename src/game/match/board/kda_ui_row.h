#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class QZPvPMatch;
class QZRobot;

/// One line of the end board: a robot's identity, medals, and its kills, deaths and assists.
class KDAUIRow : public Component {
 public:
  void Init(const Ref<QZRobot>& robot, const std::shared_ptr<QZPvPMatch>& match);

 private:
  ENGINE_TYPE(KDAUIRow, Component);

  Color m_PlayerLocalColor = kWhite;
  Color m_OtherColor = kWhite;
  Ref<Image> m_BackGround;
  Ref<Image> m_Avatar;
  Ref<Image> m_Flag;
  Ref<Text> m_PlayerName;
  Ref<Text> m_TrophyRankText;
  Ref<Text> m_KillsText;
  Ref<Text> m_DeathsText;
  Ref<Text> m_AssistText;
  Color m_BlueTeamColor = kWhite;  ///< The background of the player's side.
  Color m_RedTeamColor = kWhite;
};

}  // namespace qz
