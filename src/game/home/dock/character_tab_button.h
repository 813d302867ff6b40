#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class BCFTUESO;
class PPrefBoolVariable;
class PPrefFloatVariable;
class QZPartManagerSO;
enum class BCFTUEBubbleText;

/// The dock entry of the build screen. Its badges tell of new parts and of parts that can be upgraded, the build
/// screen can lock it, and it asks the tutorials to lead the player to it: the main screen's build-tab lesson and the
/// shooter tutorial's lessons after the first and the second match.
class CharacterTabButton : public Component {
 public:
  bool HasNewTag() const { return hasNewTag; }
  /// True also hides the upgrade badge; false gives it back its own state.
  void SetHasNewTag(bool value);
  bool HasUpgradeTag() const { return hasUpgradeTag; }
  void SetHasUpgradeTag(bool value);
  Ref<SceneObject> FTUEHand() const { return _ftueHand; }

  void CheckButtonIsNew();
  void CheckButtonIsUpgradable();
  void CheckFTUETab();
  void LockButton() { SetInteractable(false); }
  void UnlockButton() { SetInteractable(true); }

 private:
  ENGINE_TYPE(CharacterTabButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void SetInteractable(bool on);
  void ShowHand(bool show);
  void OnTrophyRoadOpened();
  void OnTrophyRoadClosed();
  void OnUnpackDone();
  void OnDockSlotOpened(const EventParams&) { isOpeningPackFromDockSlot = true; }
  /// Waits, then hooks the build-tab lesson to the entry's taps.
  Routine CheckFTUEGachaBoxEnd(float timeDelay);
  void OnBuildTabClicked();
  Routine DelayCheckFTUE();
  void AskShooterBlocker(BCFTUEBubbleText text);
  void OnClickFTUEBuildUI();
  bool InFirstLesson() const;
  bool InNewWeaponLesson() const;
  Ref<SceneObject> ChassisInUse() const;
  bool TakesBuildTabLesson() const;

  std::vector<Ref<QZPartManagerSO>> partManagerSO;  ///< In order: the first that has news decides.
  Ref<SceneObject> newTag;
  Ref<SceneObject> upgradableTag;
  bool hasNewTag = false;
  bool hasUpgradeTag = false;
  Ref<SceneObject> _ftueHand;
  Ref<PPrefBoolVariable> _buildTabFTUE;
  Ref<PPrefBoolVariable> _activeBuildTab;
  Ref<PPrefBoolVariable> _lootBoxSlotTheFirstTime;
  Ref<PPrefBoolVariable> equip_1FTUE;
  Ref<PPrefBoolVariable> equip_2FTUE;
  Ref<PPrefBoolVariable> upgradeFTUE;
  Ref<PPrefBoolVariable> skinUI_FTUE;                        ///< Kept for the content; the entry does not read it.
  Ref<PPrefFloatVariable> highestAchievedPPrefFloatTracker;  ///< Kept for the content; not read.
  Ref<Button> m_CharacterUIBtn;
  Ref<BCFTUESO> m_BCFTUESO;
  RoutineHandle _buildTabFTUECR;
  bool isOpeningPackFromDockSlot = false;
  bool m_IsOpenTrophyRoad = false;
};

}  // namespace qz
