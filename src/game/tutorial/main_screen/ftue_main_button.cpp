/*
 * Gates the dock by the saved tutorial flags: OnStart sets the buttons and the hand for the state
 * it finds, and the bus events move them on from there. The season prelude's mission hint runs
 * beside this. ShowDoMissionFTUE has the director lift the Main entry and raises the mission cell
 * itself, and the next tap on Main ends both through EndDoMissionFTUE, which relies on the mission
 * fields to know what was changed on the cell.
 */
#include "game/tutorial/main_screen/ftue_main_button.h"

#include "game/tutorial/main_screen/season_tab_lesson.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/dock/docker_button.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/home_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUEMainButton) {
  FIELD(ftueHand);
  FIELD(FTUE_PVP);
  FIELD(FTUE_Upgrade);
  FIELD(FTUE_Equip);
  FIELD(dockerController);
  FIELD(characterButton);
  FIELD(mainButton);
  FIELD(shopButton);
  FIELD(m_FTUEHandle_1);
  FIELD(m_BCFTUESO);
  ACTION(FTUE2ndMath);
}

void FTUEMainButton::OnCreate() {
  GameEventHandler::AddActionEvent(FTUEEventCode::OnFinishUpgradeFTUE, this, &FTUEMainButton::OnFinishUpgradeFTUE);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &FTUEMainButton::OnClickButtonMain);
  FTUEPreludeSeason::ShowDoMissionFTUE().Add(this, &FTUEMainButton::ShowDoMissionFTUE);
}

void FTUEMainButton::OnDestroy() {
  GameEventHandler::RemoveActionEvent(FTUEEventCode::OnFinishUpgradeFTUE, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this);
}

void FTUEMainButton::Switch(const Ref<Button>& button, bool on) {
  if (button) button->SetEnabled(on);
}

void FTUEMainButton::Show(const Ref<SceneObject>& hand, bool show) {
  if (hand) hand->SetActive(show);
}

// Equip or upgrade missing shuts Main and Shop; FTUE_PVP done opens both; in between, the hand
// points here unless the dock already has this entry selected. With equip done and upgrade not,
// for example, the first branch returns before the dock is looked at.
void FTUEMainButton::OnStart() {
  if (!IsStepDone(FTUE_Upgrade) || !IsStepDone(FTUE_Equip)) {
    Switch(mainButton, false);
    Switch(shopButton, false);
    return;
  }
  if (IsStepDone(FTUE_PVP)) {
    Switch(mainButton, true);
    Switch(shopButton, true);
    return;
  }
  const auto selected = dockerController ? dockerController->SelectedDockerButton() : nullptr;
  const bool onThisEntry = selected && selected->GetButton() && selected->GetButton()->object() == object();
  if (!onThisEntry) {
    Switch(characterButton, false);
    Show(ftueHand, true);
  }
}

// Only Main reopens here; Shop waits for an OnStart that finds FTUE_PVP done.
void FTUEMainButton::OnFinishUpgradeFTUE() {
  if (IsStepDone(FTUE_PVP)) return;
  Switch(mainButton, true);
  Switch(characterButton, false);
  Show(ftueHand, true);
}

// The window runs from FTUEOpenInfoPopup done until FTUEStart2ndMatch done, and counts as closed
// without the asset. FTUE2ndMath and OnClickButtonMain both test it, so Block and Unblock go out
// under the same condition.
bool FTUEMainButton::InUpgradeToSecondMatch() const {
  return m_BCFTUESO && IsStepDone(m_BCFTUESO->FTUEOpenInfoPopup) && !IsStepDone(m_BCFTUESO->FTUEStart2ndMatch);
}

void FTUEMainButton::OnClickButtonMain() {
  Show(ftueHand, false);
  if (InUpgradeToSecondMatch()) {
    Show(m_FTUEHandle_1, false);
    GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  }
}

void FTUEMainButton::FTUE2ndMath() {
  if (!InUpgradeToSecondMatch()) return;
  Show(m_FTUEHandle_1, true);
  GameEventHandler::Invoke(BCFTUEBlockAction::Block, object(), BCFTUEBubbleText::None);
}

void FTUEMainButton::ShowDoMissionFTUE(Ref<SceneObject> cell) {
  if (!cell) return;
  GameEventHandler::Invoke(LogFTUEEventCode::StartPreludeSeason_DoMission);
  Show(ftueHand, true);
  const Ref<SceneObject> entry = mainButton ? mainButton->object() : object();
  // The director lifts the first object named, the entry. EndDoMissionFTUE sends the same code
  // with no object, which makes the director clear the lift.
  GameEventHandler::Invoke(FTUEEventCode::OnPreludeDoMission_FTUE, entry, cell);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &FTUEMainButton::EndDoMissionFTUE);
  missionCell = cell;
  missionCellCanvas = cell->Get<Canvas>() ? nullptr : cell->Add<Canvas>();
  const Ref<Canvas> canvas = cell->Get<Canvas>();
  // True when hit testing was off and is turned on below. On a cell with its own canvas
  // EndDoMissionFTUE then turns it off again; one that already had it on keeps it.
  missionCellHitTesting = !canvas->hitTesting();
  canvas->SetHitTesting(true);
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(9000);
}

void FTUEMainButton::EndDoMissionFTUE() {
  GameEventHandler::Invoke(LogFTUEEventCode::EndPreludeSeason_DoMission);
  GameEventHandler::Invoke(FTUEEventCode::OnPreludeDoMission_FTUE);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonMain, this, &FTUEMainButton::EndDoMissionFTUE);
  // Only what the hint added goes: a cell's own canvas stays.
  if (missionCellCanvas) {
    DestroyComponentNow(missionCellCanvas);
  } else if (missionCell && missionCellHitTesting) {
    if (const auto canvas = missionCell->Get<Canvas>()) canvas->SetHitTesting(false);
  }
  missionCell = nullptr;
  missionCellCanvas = nullptr;
}

}  // namespace qz
