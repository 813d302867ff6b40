#pragma once

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class Image;
class Sprite;
class Text;
class TextureImage;
}  // namespace engine

namespace qz {

class BossMapSO;
class PlayerInfoVariable;
class PvPArenaSO;
class PvPMatch;
class QZModelRendererSpawner;
class QZPvPMatchMakingSO;

/// The boss fight's pre-match screen. Once the camera has flown over the stage it creates the match against the
/// boss, shows both robots with their health and attack compared and the boss's place in its chapter, counts down
/// and starts the match.
class BossPreparingMatchUI : public ComposeCanvasElementVisibilityController {
 public:
  void OnMatchPrepared();
  void UpdateView();
  void CalCompareInfo();
  void UpdateChapterProgress();
  void OnPause(bool paused) override;

  Ref<BossMapSO> bossMapSO() const;
  bool IsMatching() const { return _isMatching; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(BossPreparingMatchUI, ComposeCanvasElementVisibilityController);
  Routine PrepareMatch_CR(std::shared_ptr<PvPMatch> match);
  Routine Countdown_CR();
  void HideOnMatchStarted() { Hide(); }

  Ref<QZPvPMatchMakingSO> matchmakingSO;
  Ref<Text> timerLabel;
  Ref<PlayerInfoVariable> infoOfPlayer, infoOfOpponent;
  Ref<TextureImage> playerRobotImage, opponentRobotImage;
  Ref<PvPArenaSO> arenaSO;
  Ref<Image> bossNodeImgPrefab;
  Ref<Sprite> previousBossSprite, currentBossSprite, nextBossSprite;
  Ref<Text> playerHP_Label, opponentHP_Label, playerATK_Label, opponentATK_Label;
  Ref<Text> higherPlayerHP_Label, higherOpponentHP_Label, higherPlayerATK_Label, higherOpponentATK_Label;
  Ref<SceneObject> m_ArrowLeftHP, m_ArrowRightHP, m_ArrowLeftATK, m_ArrowRightATK;
  Ref<Text> m_BossInfoText;  ///< Its authored text holds "{id}" and "{Name}".

  std::string matchStartInOriginText;
  std::string bossInfoOriginText;
  Ref<QZModelRendererSpawner> modelRendererSpawner;
  std::vector<Ref<Image>> bossNodes;
  std::shared_ptr<PvPMatch> match_;  ///< Made at the end of the first fly-over; a repeated end changes nothing.
  bool _isMatching = false;
  bool quitReported_ = false;
};

}  // namespace qz
