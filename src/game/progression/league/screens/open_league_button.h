#pragma once

#include "game/foundation/variables/variable.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class Graphic;
class UiMaterial;
class Button;
class Image;
class Text;
class TermParameters;
class UiGroup;
}  // namespace engine

namespace qz {

class LeagueDataSO;

/// The league on the main screen: locked with the medals that open it, or the player's rank (yellow inside the zone
/// that moves up), the reward it would bring and the time left in the day; once the week's last division is done,
/// the time to the next league. It opens the standings, and shows the climb and the crowns won since it last showed.
/// It fades through the visibility controllers of the objects it lists, its own among them.
class OpenLeagueButton : public ComposeCanvasElementVisibilityController {
 public:
  static constexpr const char* k_RankChangedDataKey = "OpenLeagueButton";

  void UpdateView(bool isAvailable);
  void UpdateTimeLeftText(bool isAvailable);
  void EnableLockedUI(bool isEnable);
  void PlayRankupAnim(float distance, float arrowMovingDuration, int loops, float fadeOutDuration);
  void PlayCrownAcquisitionAnim(float numOfCrowns);
  void LogEventLeagueRank();

 private:
  ENGINE_TYPE(OpenLeagueButton, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override { Start(StartUp()); }
  Routine StartUp();
  void OnClick();
  void OnPlayerDataChanged();
  Ref<Text> rankText() const;

  Color m_BelowPromotionZoneTextColor{1, 1, 1, 1};
  Color m_AbovePromotionZoneTextColor{1, 235.f / 255, 4.f / 255, 1};
  Ref<LeagueDataSO> m_LeagueDataSO;
  Ref<Button> m_OpenButton;
  Ref<SceneObject> m_AvailableGroup;
  Ref<SceneObject> m_UnavailableGroup;
  Ref<SceneObject> m_HasRewardGroup;
  Ref<SceneObject> m_NoRewardGroup;
  Ref<SceneObject> m_TimeBox;
  Ref<SceneObject> m_DailyTrophyAnimPoint;
  Ref<TermParameters> unlockTxt;
  Ref<Image> m_CurrentRewardImage;
  Ref<SceneObject> m_ArrowImage;
  Ref<UiGroup> m_ArrowCanvasGroup;
  Ref<Text> m_RewardQuantityText;
  Ref<Text> m_NextInText;
  Ref<Text> m_RankText;
  Ref<Text> m_RankText_NoReward;
  Ref<Text> m_TimeLeftToResetLeague;
  Ref<Text> m_TimeLeftToNextLeague;
  Ref<UiMaterial> m_MaskColorOnlyMaterial;        ///< Flashes the button's graphics as each crown lands.
  OrderedMap<int, float> thumbnailImageSizeDict;  ///< Edge of the reward's icon: 0 currency, 2 robot, 3 box.

  /// Every graphic of the button but its texts, with the material it wears, gathered when created.
  std::vector<std::pair<Ref<Graphic>, Ref<UiMaterial>>> graphics;
  Ref<UiMaterial> flash;  ///< This button's own copy of the flash material.
  bool m_HasReward = false;
  bool m_IsShowing = false;
  Vec2 m_OriginalArrowAnchoredPos{};
};

}  // namespace qz
