#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/sound_ids.h"
#include "game/match/mode.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qz {

class BCFTUESO;
class BossFightStreakHandle;
class CanvasGroupVisibility;
class CurrentHighestArenaVariable;
class FloatVariable;
class IntVariable;
class ModeVariable;
class PPrefBoolVariable;
class PPrefIntVariable;
class EventParams;

/// The main screen's play button and the mode chooser. The play button enters a battle in the highest arena reached;
/// the chooser offers duels, battles (through the arena carousel) and boss fights, each behind a medal count.
class PlayModeGroup : public Component {
 public:
  void OnClickPlayBtn();
  void ChooseSingleMode();
  void ChooseBattleMode();
  void ChooseBossMode();
  void HandleChoosenMode(Mode mode, const Ref<IntVariable>& requiredNumOfMedals);
  /// Starts the mode that `currentChosenModeVariable` holds.
  void OnBattle();
  void ShowModeUI();
  void HideModeUI();
  void Show();
  void ShowFromButton() { Show(); }
  void UpdateView();
  void ScaleEffectButton(const Ref<SceneObject>& button);
  /// The same press on the win-streak banner, when the screen has one.
  void ScaleEffectWinStreak() { ScaleEffectButton(m_WinStreakBanner); }
  void CreateNoticeTextFade(const std::string& text);
  /// "Needs N medals": what a locked mode or entry answers to a tap.
  static std::string MedalsNeededText(const std::string& medals);

  bool CanAutoShow() const { return canAutoShow; }
  /// Closes the chooser when it is open and showing is no longer allowed.
  void SetCanAutoShow(bool value);

  bool isShowingModeUI = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(PlayModeGroup, Component);
  float Medals() const;
  bool IsReached(const Ref<IntVariable>& required) const;
  bool isConditionSingleFTUE() const;
  bool isConditionBossFTUE() const;
  bool isConditionBattleRoyalFTUE() const;
  Ref<SceneObject> ModeButtonObject(Mode mode) const;
  void OnClickButtonMain();
  void OnMedalsChanged();
  Routine ModeLessonsWhenIdle();
  Routine ModeHintsWhenUncovered(int opening);
  Routine OnUpdateStartFTUE();
  void RestartFTUE();
  void ReportPlayScreen();

  QZSFX soundBattleClick = QZSFX::UITapPLAYButton;
  QZSFX soundShowBossMapClick = QZSFX::UITapButton;
  Ref<Image> imageMode;
  Ref<Button> closeBtn;
  Ref<CanvasGroupVisibility> visibility;
  Ref<CanvasGroupVisibility> selectModeUI;
  Ref<Button> battleBtn;
  /// The button that opens the chooser: the lessons of new modes lift it, as the play button starts a battle at once.
  Ref<Button> modesBtn;
  Ref<SceneObject> handFTUEModes;
  Ref<SceneObject> m_WinStreakBanner;  ///< Only its rectangle is pressed with the duel's button.
  std::map<Mode, Ref<Button>> listModesBtn;
  Ref<SceneObject> singleModeObject;
  Ref<SceneObject> battleModeObject;
  Ref<ModeVariable> currentChosenModeVariable;
  Ref<FloatVariable> m_HighestAchievedMedalsVariable;
  Ref<IntVariable> requiredNumOfMedalsToUnlockSingleMode;
  Ref<IntVariable> requiredNumOfMedalsToUnlockBossMode;
  Ref<IntVariable> requiredNumOfMedalsToUnlockBattleMode;
  Ref<CurrentHighestArenaVariable> highestArenaVariable;
  Ref<PPrefBoolVariable> isActiveFullSlotBox;  ///< The full-dock event has been sent.
  Ref<PPrefIntVariable> m_CumulatedWinMatch;   ///< Won matches, for analytics only.
  Ref<SceneObject> handFTUEPlay;
  Ref<SceneObject> handchoosenModeFTUE;
  Ref<PPrefBoolVariable> pprefBoolFTUE_Upgrade;
  Ref<PPrefBoolVariable> pprefBoolFTUE_PVP;
  Ref<PPrefBoolVariable> pPrefBoolFTUEBattleBoss;
  Ref<PPrefBoolVariable> pPrefBoolBattleBossFightingUI;
  Ref<PPrefBoolVariable> pPrefBoolBattleRoyal;
  Ref<BCFTUESO> m_BCFTUESO;
  Ref<BossFightStreakHandle> bossFightStreakHandle;  ///< Its counts start again with a match of another mode.
  float m_ScaleDown = 0.95f;
  float m_TimeScaleDown = 0.05f;  ///< Seconds.
  float m_ScaleUp = 1.f;
  float m_TimeScaleUp = 0.1f;  ///< Seconds.

  bool hasIgnoredFirstClickButtonMainEvent = false;
  bool isCallOneTimeSingleFTUE = false;
  bool canAutoShow = true;
  bool ftueRunning_ = false;
  bool newModeWords_ = false;  ///< A new mode's bubble shows over the lifted chooser button.
  int chooserOpenings_ = 0;    ///< Counts the chooser's openings, so that only the last one's hints come.
};

}  // namespace qz
