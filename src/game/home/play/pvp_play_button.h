#pragma once

#include "game/foundation/prelude.h"
#include "game/match/mode.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class FloatVariable;
class IntVariable;
class ModeVariable;
class PPrefBoolVariable;

/// A mode's button in the chooser: its picture, and whether the player has the medals for it yet.
class PvPPlayButton : public Component {
 public:
  virtual Mode mode() const { return Mode::Normal; }
  virtual void OnPlayButtonClicked() {}
  virtual void UpdateView() {}
  void Show() { _isShow = true; }
  void Hide() { _isShow = false; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  bool IsUnlocked() const;
  void ShowHand(bool shown);
  /// Shows the hand after `delay` unless the lesson is done.
  void StartHand(float delay, const Ref<PPrefBoolVariable>& lessonDone);
  Routine DelayHand(float delay, Ref<PPrefBoolVariable> lessonDone);

  Ref<Button> m_PlayButton;
  Ref<ModeVariable> m_CurrentChosenModeVariable;
  Ref<Image> imageMode;
  Ref<IntVariable> m_RequiredNumOfMedalsToUnlockVariable;
  Ref<FloatVariable> m_HighestAchievedMedalsVariable;
  Ref<SceneObject> _handFTUE;
  bool _isShow = true;
  RoutineHandle DelayFTUE;

 private:
  ENGINE_TYPE(PvPPlayButton, Component);
};

/// The duel's button: usable only once the player has the medals, with the medals it needs shown while locked.
class PVPPlayDuelModeButton : public PvPPlayButton {
 public:
  void UpdateView() override;
  void OnPlayButtonClicked() override { ShowHand(false); }
  void FTUEDuelMode(float delay);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(PVPPlayDuelModeButton, PvPPlayButton);

  Ref<SceneObject> _unlockTrophyGroup;
  Ref<Text> _requiredMedalsText;  ///< Its "{Value}" becomes the medals needed.
  Ref<PPrefBoolVariable> _pPrefBoolFTUEDuel;
  std::string original_;
};

/// The battle's button: its background and description change with the lock, which tells the medals it needs.
class PvPPlayBattleModeButton : public PvPPlayButton {
 public:
  Mode mode() const override { return Mode::Battle; }
  void UpdateView() override;
  bool IsUnlockedMode() const;
  int RequiredNumOfTrophyToUnlock() const;
  void FTUEBattleRoyalMode(float delay);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(PvPPlayBattleModeButton, PvPPlayButton);

  Ref<SceneObject> unlockTrophyGroup;
  Ref<Text> lockedTrophyAmountTxt;
  Ref<Image> backGroundMode;
  Ref<SceneObject> DescTxt;
  Ref<Sprite> EnableBackGround;
  Ref<Sprite> DisableBackGround;
  Ref<PPrefBoolVariable> _pPrefBoolFTUEBattleRoyal;
  std::string originalLockedTrophyAmountString;
};

}  // namespace qz
