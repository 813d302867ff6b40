#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class TermParameters;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class GachaPack;
class MultiImageButton;
class PackDockOpenByGemButton;
class PPrefIntVariable;
class QZPvPGameOverPackInfoUI;
class RVButtonBehavior;
class VORoviBase;
struct RewardGrantedEventData;

/// The strip of the end screen that fills one node for each duel won towards the next box, reveals the box when it is
/// full, and, when the dock has no room for it, offers to open it at once or to replace a docked box.
class QZPvPEarnBoxProgressUI : public Component {
 public:
  void Setup(int activeNodeAmount, Ref<GachaPack> gachaPack, bool isBattleMode, bool isFTUE);
  /// Fills the nodes up to `targetActiveNodeAmount`; a full strip then reveals the box.
  void PlayIncreaseAnimation(int targetActiveNodeAmount);
  void PlayShowingBoxAnim();
  /// After the reveal: the dock had room (the box waits there), or the open-now choices.
  void ShowGachaPack(bool isFullSlot);
  void OnReplaceBoxSlot();
  void OnGachaPackDockUpdated();
  void OnEnoughGemClicked();
  void OnNotEnoughGemClicked();
  void OnRewardGranted(const RewardGrantedEventData& data);
  void OnOpenNowIAPClicked();
  /// Puts away the open-now footer and the pack popup, once the box was opened.
  void HideOpenNowChoices();

  Ref<GachaPack> gachaPackCurrent() const { return m_GachaPackCurrent; }
  int currentNodeAmount() const { return m_CurrentNodeAmount; }
  bool isBattleMode() const { return m_IsBattleMode; }
  const std::vector<Ref<Image>>& progressNodes() const { return m_ProgressNodes; }
  Ref<PackDockOpenByGemButton> openNowBtn() const { return m_OpenNowBtn; }
  Ref<RVButtonBehavior> openNowRVBtn() const { return m_OpenNowRVBtn; }
  Ref<engine::Button> openNowIAPBtn() const { return m_OpenNowIAPBtn; }

  /// Whenever the box is opened at once.
  std::function<void()> OnEndUnbox;
  ActionList<> OnStartAnimBox;
  ActionList<> OnEndAnimBox;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPEarnBoxProgressUI, Component);
  Routine IncreaseRoutine(int target);
  std::string Source() const;

  Ref<Image> boxReward;
  Color boxRewardColorWhenFullSlots = Color(0.55f, 0.55f, 0.6f, 1.f);  ///< The box's tint when the dock is full.
  Ref<SceneObject> boxRewardHolder;
  Ref<SceneObject> progressBarHolder;
  Ref<SceneObject> noAvailableSlotsPanel;
  Ref<VORoviBase> voRoviVector2OpenBtn;
  Ref<VORoviBase> voRoviShowGachaBox;
  Ref<PackDockOpenByGemButton> m_OpenNowBtn;
  Ref<RVButtonBehavior> m_OpenNowRVBtn;
  Ref<engine::Button> m_OpenNowIAPBtn;
  Ref<MultiImageButton> replaceBtn;
  Ref<Text> titleBoxText;
  Ref<CanvasGroupVisibility> footerGroupCanvasGroup;
  std::vector<Ref<Image>> m_ProgressNodes;
  Ref<QZPvPGameOverPackInfoUI> gameOverPackInfoUI;
  Ref<PPrefIntVariable> cumulatedWinMatch;
  Ref<TermParameters> getBoxTitleParamsManager;

  int m_CurrentNodeAmount = 0;
  Ref<GachaPack> m_GachaPackCurrent;
  bool m_IsBattleMode = false;
  bool m_IsFTUE = false;
};

}  // namespace qz
