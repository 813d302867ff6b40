#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class BossChapterSO;
class BossMapSO;
class EventParams;
class FloatVariable;
class IntVariable;
class ModeVariable;
class PPrefBoolVariable;
class QZRobotStatsSO;
class RPSCalculatorSO;

/// The boss entry of the mode chooser: locked with the medals boss mode needs, or the ladder's current boss (its place
/// in the chapter, its name, its medals, whether it can be fought now) with the strength of the player's robot
/// against it; a coming-soon title while the ladder waits on a chapter still to come; a new tag and the lesson's hand.
class QZOpenBossMapButton : public Component {
 public:
  void UpdateView();
  void Show();
  void Hide() { _isShow = false; }
  void OnShowPlayModePanel() { UpdateView(); }
  void OnOpenrophyRoad();
  void OnOutTrophyRoad() {}
  void FTUEBossMode(float timedelay);
  void OnBossModeFTUE(const EventParams& eventData);
  void ChooseModeEvent();

  std::string StateText() const;
  Ref<BossMapSO> bossMapSO() const;
  Ref<BossChapterSO> currentChapterSO() const;
  bool isUnlocked() const;
  bool isUnlockedTrophyRequirement() const;
  bool isComingSoonChapter() const;
  bool currentBossIsUnlocked() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(QZOpenBossMapButton, Component);
  Routine DelayLoadFTUE(float delay);
  void HideHand();

  Ref<Text> stateText;
  Ref<SceneObject> m_CallToFightGroup;
  Ref<SceneObject> m_RPSGroup;
  Ref<RPSCalculatorSO> m_RPSCalculatorSO;
  Ref<QZRobotStatsSO> bossQZRobotStatsSO, playerQZRobotStatsSO;
  Ref<UiRect> m_Arrow;
  Curve m_CurveX;  ///< From the comparison's place in its range to the marker's x.
  Ref<SceneObject> rpsObject;
  Ref<IntVariable> m_RequiredNumOfMedalsToUnlockVariable;
  Ref<FloatVariable> m_HighestAchievedMedalsVariable;
  Ref<ModeVariable> currentChosenModeVariable;
  Ref<Image> imageMode;
  Ref<SceneObject> unlockAtGroup, bossInfoGroup, unlockTrophyGroup;
  Ref<SceneObject> availableTxt;
  Ref<Text> trophyAmountTxt, lockedTrophyAmountTxt, bossNameTxt;
  Ref<SceneObject> newTag;
  Ref<SceneObject> skillDisableNoticeGO;
  Ref<IntVariable> requiredTrophiesToUnlockActiveSkill;
  Ref<Image> backGroundMode;
  Ref<Sprite> EnableBackGround, DisableBackGround;
  Ref<Button> button;
  Ref<SceneObject> _handFTUE;
  Ref<PPrefBoolVariable> _pPrefBoolFTUEBattleBoss;

  bool _isShow = true;
  std::string originalTrophyAmountString, originalLockedTrophyAmountString, originalBossNameString;
  RoutineHandle DelayFTUE;
};

/// The boss entry's new tag on another button of the main screen, drawn once when it starts.
class NewTagPlayButton : public Component {
 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(NewTagPlayButton, Component);
  Ref<QZOpenBossMapButton> openBossMapButton;
  Ref<SceneObject> newTag;
};

}  // namespace qz
