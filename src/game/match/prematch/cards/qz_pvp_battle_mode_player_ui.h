#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class RenderTexture;
class Text;
class TextureImage;
}  // namespace engine

namespace qz {

class PersonalInfo;
class PlayerInfoVariable;
class QZPvPPlayerNameUI;
class SpriteSwitcher;

/// A contestant's card before a battle: name card, stats score, team frame and the live picture of its robot.
class QZPvPBattleModePlayerUI : public Component {
 public:
  void SetPlayerInfoVariable(Ref<PlayerInfoVariable> variable) {
    playerInfoVariable = variable;
    UpdateView();
  }
  Ref<PlayerInfoVariable> GetPlayerInfoVariable() const { return playerInfoVariable; }
  void UpdateView();
  /// None hides the picture.
  void SetRobotRenderTexture(Ref<engine::RenderTexture> texture);
  /// 0 without an identity, 1 for the local player, 2 for anyone else.
  static int GetFrameIndex(const PersonalInfo* info);

 private:
  ENGINE_TYPE(QZPvPBattleModePlayerUI, Component);
  void OnCreate() override;

  Ref<QZPvPPlayerNameUI> playerNameUI;
  Ref<engine::Text> overallScore;
  Ref<SpriteSwitcher> playerBackgroundFrame;
  Ref<engine::TextureImage> robotRenderRawImage;
  bool m_IsPlayerTeam = false;  ///< Authored per card, whoever sits in it.
  Ref<PlayerInfoVariable> playerInfoVariable;
};

}  // namespace qz
