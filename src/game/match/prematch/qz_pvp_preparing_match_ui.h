/*
 * Lays out the duel's versus screen as event handlers, timed routines and the scene references
 * they work on. The handlers take their parameters by reference, while the routines take theirs by
 * value because they run on over later frames. The search time, the matching flag and the pending
 * match are fields, so separate steps can share them, and IsMatching lets outside code read the
 * flag alone.
 */
#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
// Forward declarations are enough because the fields hold these types only through Ref or
// shared_ptr; code that calls into them needs the full headers.
class Camera;
class LayoutItem;
class Text;
class TextureImage;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class ModeVariable;
class PlayerInfoVariable;
class PvPArenaVariable;
class PvPMatch;
class QZModelRendererSpawner;
class QZPvPMatchMakingSO;
class QZPvPPlayerNameUI;
class QZPvPStatUI;

/// The versus screen of a duel: both robots side by side with their names, health and attack, the strength bar and
/// the prize. A short search comes before the opponent shows; then it counts down and starts the match.
class QZPvPPreparingMatchUI : public ComposeCanvasElementVisibilityController {
 public:
  void HandleOpponentFounded(const EventParams& parameters);
  void OnMatchPrepared(const EventParams& parameters);
  void UpdateView();
  void CalCompareInfo(bool isOnlyPlayer);
  bool IsMatching() const { return _isMatching; }
  /// A pause while the match starts is reported once.
  void OnPause(bool paused) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPPreparingMatchUI, ComposeCanvasElementVisibilityController);
  bool IsActiveMode() const;
  // The parameters come by value so that the routine's frame owns a copy; a reference could dangle
  // after the first wait.
  Routine SearchingOpponent(EventParams parameters);
  void RevealOpponent();
  void OpponentShown();
  // Its own shared_ptr keeps the match alive for as long as the routine runs, whatever the caller
  // does with its copy.
  Routine PrepareMatch_CR(std::shared_ptr<PvPMatch> match);
  Routine CountdownToStartGame_CR();
  void OnEndShow();
  void OnStartHide();
  void HideOnMatchStarted() { Hide(); }

  Ref<ModeVariable> chosenModeVariable;
  Ref<PvPArenaVariable> chosenArenaVariable;
  Ref<QZPvPMatchMakingSO> matchmakingSO;
  Ref<Text> timerLabel;
  Ref<PlayerInfoVariable> infoOfPlayer;
  Ref<QZPvPPlayerNameUI> playerInfoUI;
  Ref<QZPvPPlayerNameUI> opponentInfoUI;
  Ref<TextureImage> playerRobotImage;
  Ref<TextureImage> opponentRobotImage;
  Ref<Text> matchRewardLabel;
  // Each number has a plain label here and a higher one below, the four per stat that StatLabels
  // groups.
  Ref<Text> playerHP_Label, opponentHP_Label, playerATK_Label, opponentATK_Label;
  Ref<Text> higherPlayerHP_Label, higherOpponentHP_Label, higherPlayerATK_Label, higherOpponentATK_Label;
  std::vector<Ref<QZPvPStatUI>> statUIs;
  Ref<SceneObject> m_FlagOpponent;
  Ref<SceneObject> m_LoadingHPEffect;
  Ref<SceneObject> m_LoadingATKEffect;
  Ref<Text> m_SearchingText;
  Ref<Text> m_SearchingTimeText;
  Ref<LayoutItem> m_RPSLayoutElement;
  Ref<CanvasGroupVisibility> m_CanvasGroupRPS;
  Ref<SceneObject> m_HeaderObject;
  Ref<SceneObject> m_ArrowLeftHP, m_ArrowRightHP, m_ArrowLeftATK, m_ArrowRightATK;
  Ref<SceneObject> m_RectRobotMaskOpponent;
  Ref<SceneObject> m_FakeSearchingOpponent;
  Ref<SceneObject> m_FakeSearchingName;
  Ref<SceneObject> m_OpponentName;
  std::vector<Ref<SceneObject>> m_OpponentInfoTexts;

  std::string matchStartInOriginText;
  Ref<QZModelRendererSpawner> modelRendererSpawner;
  Ref<PlayerInfoVariable> infoOfOpponent;
  bool _isMatching = false;
  int m_SearchingTime = 0;
  Ref<Camera> _mainCamera;
  // Shares ownership of the match while set; empty until a match is assigned.
  std::shared_ptr<PvPMatch> pendingMatch;
};

}  // namespace qz
