#pragma once

#include "engine/text/locale/localization.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/items/reward_group_info.h"

namespace engine {
class Button;
class RenderTexture;
class Text;
class TextureImage;
class UiRect;
}  // namespace engine

namespace qz {

class DivisionUI;
class LeagueRewardUI;
class QZModelRenderer;
class VORoviBase;
class VORoviTween;

/// Pays the reward of the player's final rank through the opening: no screen of its own, hidden once the opening is
/// done. The reward is one claim of the week and division, paid once whatever stops the game.
class LeagueOpenRewardsUI : public Object, public IUIVisibilityController {
 public:
  void Initialize(RewardGroupInfo rewardInfo, std::string claimKey);
  void Show() override { ShowImmediately(); }
  void ShowImmediately() override;
  void Hide() override { HideImmediately(); }
  void HideImmediately() override;
  SubscriptionEvent& GetOnStartShowEvent() override { return events.onStartShow; }
  SubscriptionEvent& GetOnEndShowEvent() override { return events.onEndShow; }
  SubscriptionEvent& GetOnStartHideEvent() override { return events.onStartHide; }
  SubscriptionEvent& GetOnEndHideEvent() override { return events.onEndHide; }

 private:
  ENGINE_TYPE(LeagueOpenRewardsUI, Object);
  void OnUnpackDone();

  VisibilityEvents events;
  RewardGroupInfo m_RewardInfo;
  std::string claimKey;
  bool waiting = false;
};

/// Moving up: the player's badge leaves the finished division for the next, the players count up to the new pool,
/// the player's robot stands in the middle, and a tap goes on.
class LeaguePromotionUI : public ComposeCanvasElementVisibilityController {
 public:
  void Initialize(int currentDivisionIndex, int nextDivisionIndex);
  void Show() override;
  void ShowImmediately() override;
  void PlayGetPromotedAnimation(int currentDivisionIndex, int nextDivisionIndex);
  int currentDivisionIndex() const { return currentIndex; }
  int nextDivisionIndex() const { return nextIndex; }

 private:
  ENGINE_TYPE(LeaguePromotionUI, ComposeCanvasElementVisibilityController);
  void OnStart() override;
  Routine PlayGetPromotedAnimation_CR(int current, int next);
  /// The animation of phase 1 or 2, clamped to those authored; none when there are none.
  Ref<VORoviTween> Phase(int phase) const;
  void OnTap();

  Ref<DivisionUI> m_DivisionUIPrefab;
  Ref<SceneObject> m_DivisionContainer;
  Ref<UiRect> m_Container;
  Ref<UiRect> m_TargetDivisionBadgeRectTransform;
  Ref<Text> m_TitleText;
  Term m_PromotedToNextDivisionLocalizedString;
  Term m_YouCompletedFinalDivisionLocalizedString;
  Ref<LeagueRewardUI> m_LeagueRewardUI;
  Ref<Text> m_BestRewardText;
  Ref<SceneObject> m_NewDivisionInfo;
  Ref<SceneObject> m_PlayerModelRenderer;  ///< The robot preview rig, made for each showing.
  Ref<TextureImage> m_PlayerRawImage;
  Ref<Button> m_BGEventTrigger;
  Ref<Text> m_NumOfPlayersText;
  std::vector<Ref<VORoviBase>> m_PhaseAnimControllers;

  Ref<SceneObject> m_TempModelRenderer;
  Ref<RenderTexture> previewTexture;
  std::vector<Ref<DivisionUI>> m_DivisionUIs;
  Ref<SceneObject> movingFrame;  ///< The finished division's frame on its way to the next.
  Ref<SceneObject> badgeCopy;    ///< The new division's card, lifted, and its badge once it flies.
  Ref<SceneObject> badgeIcon;
  int currentIndex = 0;
  int nextIndex = 1;
  bool tappable = false;
};

}  // namespace qz
