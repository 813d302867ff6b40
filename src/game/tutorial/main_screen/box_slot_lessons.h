#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class BoolVariable;
class CanvasGroupVisibility;
class GachaPack;
class OpenPackAnimationSM;
class PPrefBoolVariable;

/// On the popup of a docked box: during the two box lessons only its start-unlock button works, with a hand on it,
/// until the player presses it once in each lesson. When the second lesson's last tap on the unlocking box opens the
/// popup, a second hand points at the free opening.
class FTUEStartUnlockBoxSlot : public Component {
 private:
  ENGINE_TYPE(FTUEStartUnlockBoxSlot, Component);
  void OnCreate() override;
  void OnDestroy() override { SetLessonRunning(false); }
  void OnFirstLesson();
  void OnSecondLesson();
  void OnStartUnlock();
  void OnSecondLessonOpen(const EventParams& params);
  void HideOpenNowHand();
  static void SetInteractable(const Ref<Button>& button, bool interactable);
  void SetLessonRunning(bool running);

  Ref<Button> packDockOpenByGem;
  Ref<Button> closeButton;
  Ref<Button> startUnlockBtn;
  Ref<SceneObject> openNowBuyAds;
  Ref<SceneObject> ftueHand;
  Ref<SceneObject> openNowHand;  ///< On the open-by-ad button; hidden by any press in the popup.
  Ref<PPrefBoolVariable> startUnlockBoxSlotFTUE;
  Ref<PPrefBoolVariable> startUnlockBoxSlotTheFirstTimeFTUE;
  Ref<BoolVariable> m_IsLessonRunning;  ///< Set while a lesson waits for the start of the unlock.
};

/// The first pack's scene: opens one pack for the player, then loads the main scene.
class FTUESpawnGacha : public Component {
 private:
  ENGINE_TYPE(FTUESpawnGacha, Component);
  void OnCreate() override;
  void OnStart() override { Start(Begin()); }
  void OnDestroy() override;
  Routine Begin();
  void HideHint();
  void OnUnpackDone();

  Ref<GachaPack> FTUEGacha;
  Ref<PPrefBoolVariable> FTUE_Lootbox;
  Ref<SceneObject> eventSystem;  ///< Inactive until the opening has begun.
  Ref<CanvasGroupVisibility> textBox;
  Ref<OpenPackAnimationSM> openPackAnimationSM;
  bool loading_ = false;
};

}  // namespace qz
