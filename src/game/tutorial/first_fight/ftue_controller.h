#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Joystick;
class VirtualCamera;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CharacterRoomPVP;
class FTUEDoubleTapToReverse;
class ItemSOVariable;
class PPrefBoolVariable;
class PlayerInfoVariable;
class PvPArenaSO;
class PvPArenaVariable;
class PVPGameOverConfigSO;
class QZLevelController;
class QZPvPGameOverUI;

/// The scripted first duel of its own scene: both robots wait under the ready camera until Fight is pressed, two
/// boxes tell what comes, the stick is taught, and the fight starts; half-way the reverse lesson freezes it. The
/// level always ends in a victory, and continuing records the tutorial and goes to the main scene. The crowd grows
/// louder with hard hits and quietens again without them.
class FTUEController : public Component {
 public:
  static constexpr int _audienceCheerMaxLevel = 3;

  void FightButtonAction();
  void OnContinueButtonClicked();
  int AudienceCheerLevel() const { return _audienceCheerLevel; }
  bool IsFighting() const { return isFighting; }

 private:
  ENGINE_TYPE(FTUEController, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  Routine Opening();
  Routine PreviewOnNextFrame();
  Routine ReleasePreviewNextFrame();
  void HandleLevelStarted();
  void HandleLevelEnded();
  Routine LevelEndSequence();
  void HandleSoundAudienceCheer();
  Routine CountTimeLevelUpAudienceCheer();
  Routine CountTimeAudienceCheer();
  void RestartCheerTimers();
  void PlayCheer();
  static void SetPreviewOfAllCars(bool preview);
  static EnumValue GetSFXlevel(int level);

  Ref<FTUEDoubleTapToReverse> ftueDoubleTapToReverse;
  Ref<Button> fightButton;
  Ref<CanvasGroupVisibility> canvasGroupVisibility_dragToMoveText;
  Ref<VirtualCamera> readySetFightCam;
  Ref<Joystick> variableJoystick;
  Ref<CanvasGroupVisibility> box_1, box_2;
  Ref<CanvasGroupVisibility> gameUI;
  Ref<QZPvPGameOverUI> gameOverUI;
  Ref<VirtualCamera> firstCamera;
  Ref<PPrefBoolVariable> FTUE_Fighting;
  Ref<PvPArenaSO> ftueArenaSO;
  Ref<PvPArenaVariable> currentChosenArenaVariable;
  Ref<PlayerInfoVariable> enemyInfoVariable;
  Ref<ItemSOVariable> enemyChassisSOVariable;
  Ref<Button> continueButton;
  Ref<SceneObject> joystick;
  Ref<QZLevelController> levelController;
  Ref<PVPGameOverConfigSO> m_PVPGameOverConfigSO;
  Ref<CharacterRoomPVP> m_CharacterRoomPVP;

  bool isFighting = false;
  bool levelEndStarted_ = false;
  int _countTimeLevelUpCheer = 3;
  int _audienceCheerLevel = 1;
  int _timeCountDecreaseAudienceCheer = 10;
  RoutineHandle CountTimeLevelUpAudienceCheerCR, CountTimeAudienceCheerCR;
};

}  // namespace qz
