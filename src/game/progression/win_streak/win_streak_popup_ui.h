#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/foundation/variables/variable.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class HandleSlideWinStreak;
class ModeVariable;
class PPrefIntVariable;
class QZTrophyRoadSO;
class RVButtonBehavior;
class WinStreakCellSO;
class WinStreakCellUI;
class WinStreakLevel;
class WinStreakManagerSO;
struct RewardGrantedEventData;

/// The two cells of one milestone: the free one and the premium one.
struct WinStreakInfo {
  Ref<WinStreakCellUI> WinStreakCellUINomal;
  Ref<WinStreakCellUI> WinStreakCellUIPremium;

  ENGINE_RECORD(WinStreakInfo);
};

/// The win streak's screen and its rules: a won duel raises the streak, a lost one breaks it or offers to keep it
/// for a video; the track's two sliders and its cells; the claim of what is left once the period's time is up. It is
/// kept across scenes, so it hears the final round of every match.
class WinStreakPopupUI : public Singleton<WinStreakPopupUI> {
 public:
  bool IsShow() const { return m_IsShow; }
  bool IsWaitingShow() const { return m_IsWaitingShow; }
  bool IsLoseStreak() const;
  void SetIsLoseStreak(bool lose);
  int avoidStuckCount() const;
  void SetAvoidStuckCount(int count);
  const OrderedMap<int, WinStreakInfo>& WinStreakCellUIs() const { return m_WinStreakCellUIs; }
  Ref<WinStreakManagerSO> Manager() const { return m_WinStreakManagerSO; }

  void OnShow(const EventParams& parameters);
  void OnHide(const EventParams& parameters);
  void CheckGameOver(const EventParams& parameters);
  void OnClaimAll();
  void OnCompleteClaimAll();
  void OnClickClose();
  void OnClickLoseIt();
  void ResetWinStreak(bool drawScript = true);
  /// The cells of both rows as they are loaded now.
  std::vector<Ref<WinStreakCellSO>> CurrentCells() const;

 protected:
  void OnCreateInstance() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(WinStreakPopupUI, Singleton<WinStreakPopupUI>);
  void OnFinalRoundCompleted(const EventParams& parameters);
  void OnUnpackStart();
  void OnUnpackDone();
  void OnLoadSceneStarted(const EventParams& parameters);
  void OnNewArenaUnlocked();
  void PlayModeGroupEnable();
  void FadeOutWhileCovered() {
    if (m_IsShow) SetMainShown(false);
  }
  void FadeInWhenUncovered() {
    if (m_IsShow) SetMainShown(true);
  }
  void KeepItStreakRV_OnRewardGranted(const RewardGrantedEventData& data);
  void OnCurrentStreakChanged(const ValueDataChanged<int>& change);
  void OnLoad();
  void OnLoadCell();
  void LoadAnimation(float duration);
  void RefreshClaimPanel();
  /// The time left, or time up, and the buttons that follow from it.
  void RefreshTimePanel();
  /// Whether the popup shows or is fading in or out.
  bool Seen() const;
  void StartKeepOffer();
  void EndKeepOffer(bool animate);
  Routine ShowLoseItLater();
  Routine LoseIt();
  Routine RedrawForArena();
  void SetMainShown(bool shown);
  void SetOfferShown(bool shown);
  bool IsOfferActive() const { return IsLoseStreak(); }
  /// The milestone's free cell has not been claimed yet.
  bool IsOpenMilestone(int streak) const;
  bool AnyOpenMilestone() const;
  int LastMilestone() const;
  bool Displayed() const;
  void FirstGameOverReset();
  void ReleaseRows();

  float m_SliderDuration = 0.6f;
  float m_ShowLoseItTimeDuration = 2.f;
  int m_ConditionShowRVWinStreak = 3;
  Color m_ColorOriginCurrentSlider;
  Color m_ColorWarningCurrentSlider;
  Color m_ColorOriginHightestSlider;
  Color m_ColorWarningHighestSlider;
  Ref<Slider> m_SliderCurrent;
  Ref<Slider> m_SliderHighest;
  Ref<WinStreakLevel> m_WinStreakLevel;
  Ref<Button> m_ClaimAllButton;
  Ref<Button> m_CompleteClaimAllButton;
  Ref<Button> m_CloseButton;
  Ref<Button> m_LoseItButton;
  Ref<SceneObject> m_DescriptionClaimAll;
  Ref<SceneObject> m_TimeUpText;
  TextAdapter m_TimeText;
  Ref<SceneObject> m_Description;
  Ref<SceneObject> m_TimeRunningPanel;
  Ref<HandleSlideWinStreak> m_HandleSlideWinStreak;
  Ref<RVButtonBehavior> m_KeepItStreakRV;
  Ref<CanvasGroupVisibility> m_MainCanvasGroup;
  Ref<CanvasGroupVisibility> m_ButtonPanelCanvasGroup;
  OrderedMap<int, WinStreakInfo> m_WinStreakCellUIs;
  Ref<SceneObject> m_SliderCurrentRightSide;
  Ref<WinStreakManagerSO> m_WinStreakManagerSO;
  Ref<ModeVariable> m_CurrentChosenModeVariable;
  Ref<QZTrophyRoadSO> m_QZTrophyRoadSO;
  bool m_IsOnInit = false;
  bool m_IsCanLoadData = true;
  bool m_IsShow = false;
  bool m_IsWaitingShow = false;
  bool m_IsClaimAll = false;
  std::string m_OperationPopup;
  std::vector<Ref<WinStreakCellSO>> rows_;
};

}  // namespace qz
