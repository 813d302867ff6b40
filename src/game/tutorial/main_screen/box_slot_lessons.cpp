/*
 * Guides the player through the first boxes with one component on the box popup and one in the
 * first pack's scene. In the popup, a lesson event locks or hides the other buttons and sends the
 * start button's object out with a click code; pressing that button marks the lesson done, frees
 * the popup and sends the same code without an object. The lesson-running variable is set between
 * those two moments. In the pack scene, the start event opens one pack and the done event loads
 * the main scene.
 */
#include "game/tutorial/main_screen/box_slot_lessons.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/opening/open_pack_animation_sm.h"
#include "game/packs/packs_events.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUEStartUnlockBoxSlot) {
  FIELD(packDockOpenByGem);
  FIELD(closeButton);
  REQUIRED(startUnlockBtn);
  FIELD(openNowBuyAds);
  FIELD(ftueHand);
  FIELD(openNowHand);
  FIELD(startUnlockBoxSlotFTUE);
  FIELD(startUnlockBoxSlotTheFirstTimeFTUE);
  FIELD(m_IsLessonRunning);
}

void FTUEStartUnlockBoxSlot::OnCreate() {
  startUnlockBtn->onClick.Add(this, &FTUEStartUnlockBoxSlot::OnStartUnlock);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnOpenBoxSlotFTUE, this, &FTUEStartUnlockBoxSlot::OnFirstLesson);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickBoxTheFisrtTime, this,
                                   &FTUEStartUnlockBoxSlot::OnSecondLesson);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickOpenBoxTheFirstTime, this,
                                   &FTUEStartUnlockBoxSlot::OnSecondLessonOpen);
  if (ftueHand) ftueHand->SetActive(false);
  if (openNowHand) openNowHand->SetActive(false);
  for (const Ref<Button>& button : {closeButton, packDockOpenByGem}) {
    if (button) button->onClick.Add(this, &FTUEStartUnlockBoxSlot::HideOpenNowHand);
  }
  if (const Ref<Button> byAds = openNowBuyAds ? openNowBuyAds->Get<Button>() : Ref<Button>())
    byAds->onClick.Add(this, &FTUEStartUnlockBoxSlot::HideOpenNowHand);
}

// The tap that ends the second lesson has just opened this popup on the unlocking box: the way on is to open it now.
void FTUEStartUnlockBoxSlot::OnSecondLessonOpen(const EventParams& params) {
  // An event that carries a value in slot 0 is ignored; only the bare form shows the hand, and
  // then only while the ad button is there to point at.
  if (params.size() > 0 && params.Has(0)) return;
  if (openNowHand && openNowBuyAds && openNowBuyAds->IsActive()) openNowHand->SetActive(true);
}

void FTUEStartUnlockBoxSlot::HideOpenNowHand() {
  if (openNowHand) openNowHand->SetActive(false);
}

void FTUEStartUnlockBoxSlot::SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Between the slot's lift and the next one the director lifts nothing: this keeps offers and ads off the popup.
void FTUEStartUnlockBoxSlot::SetLessonRunning(bool running) {
  // Writes only on a change, so the reset in OnDestroy touches the variable only if it is still
  // set, as when the popup goes away in the middle of a lesson.
  if (m_IsLessonRunning && m_IsLessonRunning->value() != running) m_IsLessonRunning->SetValue(running);
}

void FTUEStartUnlockBoxSlot::OnFirstLesson() {
  if (IsStepDone(startUnlockBoxSlotFTUE)) return;
  SetLessonRunning(true);
  if (ftueHand) ftueHand->SetActive(true);
  if (openNowBuyAds) openNowBuyAds->SetActive(false);
  SetInteractable(closeButton, false);
  SetInteractable(packDockOpenByGem, false);
  GameEventHandler::Invoke(FTUEEventCode::OnClickStartUnlockBoxSlotFTUE, startUnlockBtn->object());
}

void FTUEStartUnlockBoxSlot::OnSecondLesson() {
  const bool done = IsStepDone(startUnlockBoxSlotTheFirstTimeFTUE);
  if (done) return;
  SetLessonRunning(true);
  if (ftueHand) ftueHand->SetActive(true);
  // Past the return done is false, so these two calls hide the ad opening and lock the close
  // button, as the first lesson does.
  if (openNowBuyAds) openNowBuyAds->SetActive(done);
  SetInteractable(closeButton, done);
  SetInteractable(packDockOpenByGem, false);
  GameEventHandler::Invoke(FTUEEventCode::OnClickStartUnlockBoxTheFirstTime, startUnlockBtn->object());
}

void FTUEStartUnlockBoxSlot::OnStartUnlock() {
  EnumValue code;
  // The flags decide which lesson a press ends, in order. With both assigned and neither set, the
  // first press marks the slot lesson and the next one the first-time lesson; later presses return
  // below and change nothing here.
  if (!IsStepDone(startUnlockBoxSlotFTUE) && startUnlockBoxSlotFTUE) {
    MarkStepDone(startUnlockBoxSlotFTUE);
    code = FTUEEventCode::OnClickStartUnlockBoxSlotFTUE;
  } else if (!IsStepDone(startUnlockBoxSlotTheFirstTimeFTUE) && startUnlockBoxSlotTheFirstTimeFTUE) {
    MarkStepDone(startUnlockBoxSlotTheFirstTimeFTUE);
    code = FTUEEventCode::OnClickStartUnlockBoxTheFirstTime;
  } else {
    return;
  }
  SetLessonRunning(false);
  SetInteractable(closeButton, true);
  SetInteractable(packDockOpenByGem, true);
  if (openNowBuyAds) openNowBuyAds->SetActive(true);
  if (ftueHand) ftueHand->SetActive(false);
  GameEventHandler::Invoke(code);
}

ENGINE_DESCRIBE(FTUESpawnGacha) {
  REQUIRED(FTUEGacha);
  FIELD(FTUE_Lootbox);
  FIELD(eventSystem);
  FIELD(textBox);
}

void FTUESpawnGacha::OnCreate() {
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &FTUESpawnGacha::HideHint);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &FTUESpawnGacha::OnUnpackDone);
  openPackAnimationSM = OpenPackAnimationSM::Instance();
  if (openPackAnimationSM) {
    openPackAnimationSM->OnMouseClicked.Add(this, &FTUESpawnGacha::HideHint);
    openPackAnimationSM->OnSkipButtonClicked.Add(this, &FTUESpawnGacha::HideHint);
  }
}

void FTUESpawnGacha::OnDestroy() {
  // The opening is kept across scenes: it forgets this scene's listeners now.
  if (openPackAnimationSM) {
    openPackAnimationSM->OnMouseClicked.RemoveAll(this);
    openPackAnimationSM->OnSkipButtonClicked.RemoveAll(this);
  }
}

Routine FTUESpawnGacha::Begin() {
  // Marked before the pack opens, so leaving during the opening still counts the step as done.
  MarkStepDone(FTUE_Lootbox);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, std::vector<Ref<GachaPack>>{FTUEGacha}, nullptr);
  // HideHint also listens to the start event sent above, so the hint is shown after it; the other
  // way round it would be hidden at once.
  if (textBox) textBox->Show();
  co_await Seconds(0.5f);
  if (eventSystem) eventSystem->SetActive(true);
}

void FTUESpawnGacha::HideHint() {
  if (textBox) textBox->Hide();
}

void FTUESpawnGacha::OnUnpackDone() {
  HideHint();
  // Exchange returns the old value: the first call gets false and loads the scene, a repeated done
  // event gets true and stops.
  if (std::exchange(loading_, true)) return;
  SceneManager::LoadScene(SceneName::MainScene, SceneMode::Single, false, true);
}

}  // namespace qz
