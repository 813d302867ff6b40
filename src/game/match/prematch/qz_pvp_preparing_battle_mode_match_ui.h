#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/variables/variable.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/match/mode.h"

namespace engine {
class RenderTexture;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PlayerInfoVariable;
class PvPArenaSO;
class PvPMatch;
class PvPMatchManager;
class QZPvPMatchMakingSO;
class QZModelRendererSpawner;
class QZPvPArenaSO;
class QZPvPBattleModePlayerUI;

/// Before a battle: collects the contestants the matchmaking announces, and once the stage view is over and all of
/// them are known, shows them one by one with their robots, creates the match, counts down and starts it.
class QZPvPPreparingBattleModeMatchUI : public ComposeCanvasElementVisibilityController {
 public:
  /// The announcements that make a full battle: every contestant but the player.
  static constexpr int kAnnouncementsOfABattle = 7;

  void HandleOpponentFounded(const EventParams& parameters);
  void OnCompleteCamRotation();
  void OnMatchPrepared(const EventParams& parameters);
  void PrepareMatch(Ref<PvPArenaSO> arena);
  void UpdateView();
  void PlayCoinToPoolEffect(Vec3 from);
  void AquireAnimationComplete(float coinAdd);

  const std::vector<Ref<PlayerInfoVariable>>& OpponentInfoVariables() const { return opponentInfoVariables; }
  /// The pictures this screen was given and has not given back yet.
  const std::vector<Ref<engine::RenderTexture>>& PreviewTextures() const { return previewTextures; }

 private:
  ENGINE_TYPE(QZPvPPreparingBattleModeMatchUI, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  bool IsActiveMode() const;
  bool AllContestantsKnown() const;
  Routine DelayOnOpponentFounded();
  Routine PrepareMatch_CR(std::shared_ptr<PvPMatch> match);
  Routine DelayedPrepareMatch(Ref<PvPArenaSO> arena);
  Routine CountdownToStartGame_CR();
  Routine CountLookingForOpponent_CR();
  Routine ReleasePreviewTextures(float delay);
  void ReleasePreviewTexturesNow();
  void HideOnMatchStarted() { Hide(); }

  Ref<Variable<Mode>> chosenModeVariable;
  Ref<Variable<Ref<QZPvPArenaSO>>> battleBetArenaVariable;
  Ref<engine::Text> searchingForOpponentText;
  Ref<engine::Text> lookingForOpponentTimerLabel;
  Ref<QZPvPMatchMakingSO> matchmakingSO;
  Ref<engine::Text> matchStartInTimerLabel;
  Ref<PlayerInfoVariable> infoOfPlayer;
  Ref<engine::Text> matchRewardLabel;
  Ref<QZPvPBattleModePlayerUI> playerInfoUI;
  std::vector<Ref<QZPvPBattleModePlayerUI>> opponentInfoUIs;
  float m_TimeDurationTransitionCharacter = 0.f;  ///< Kept for authored data.
  Ref<CanvasGroupVisibility> m_BackGround;
  Ref<CanvasGroupVisibility> m_PrizePoolCanvasGroup;
  Ref<CanvasGroupVisibility> m_PreviewCharacterCanvasGroup;
  Ref<CanvasGroupVisibility> m_PreviewCardCanvasGroup;
  Ref<QZPvPBattleModePlayerUI> m_PlayerCharacterInfoUI;
  Ref<SceneObject> m_PointPreview;
  std::vector<Ref<QZPvPBattleModePlayerUI>> m_CharacterOpponentInfoUIs;

  std::string matchStartInOriginText;
  RoutineHandle coutingCoroutine;
  Ref<PvPMatchManager> matchManager;
  Ref<QZModelRendererSpawner> modelRendererSpawner;
  std::vector<Ref<PlayerInfoVariable>> opponentInfoVariables;
  float _entryFee = 0.f;
  float _prizePoolSize = 0.f;
  bool isEndCamRotation = false;
  bool revealStarted = false;
  std::vector<EventParams> _parametersFounded;
  std::vector<Ref<engine::RenderTexture>> previewTextures;
};

}  // namespace qz
