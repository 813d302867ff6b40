/*
 * Reopens the mode chooser, boss map or battle bet screen that was showing when the scene was
 * left. OnDestroy records what is open in flags that outlive the component, and the next instance
 * reads them once the pack dock reports on its fill animation. If that animation played, the flags
 * are dropped and nothing reopens.
 */
#include "game/home/play/selecting_mode_ui_flow.h"

#include "game/boss/battle_bet/battle_bet_ui.h"
#include "game/boss/map/boss_map_ui.h"
#include "game/home/play/play_mode_group.h"
#include "game/packs/dock/qz_pack_dock_ui.h"

namespace qz {

ENGINE_DESCRIBE(SelectingModeUIFlow) {
  REQUIRED(playModeUI);
  FIELD(bossModeUI);
  FIELD(battleBetUI);
}

SelectingModeUIFlow::Flags& SelectingModeUIFlow::RunFlags() { return PerRun<Flags>(); }

Event<Ref<SelectingModeUIFlow>>& SelectingModeUIFlow::OnCheckFlowCompleted() {
  return PerRun<Event<Ref<SelectingModeUIFlow>>>();
}

void SelectingModeUIFlow::OnCreate() {
  QZPackDockUI::OnCheckFillAnimCompleted().Add(this, &SelectingModeUIFlow::OnCheckFillAnimCompleted);
}

void SelectingModeUIFlow::OnDestroy() {
  QZPackDockUI::OnCheckFillAnimCompleted().Remove(this, &SelectingModeUIFlow::OnCheckFillAnimCompleted);
  Flags& flags = RunFlags();
  // A screen that isn't set counts as closed. All three flags are written anew at each exit, so
  // none carries over from an earlier one.
  flags.HasExitedSceneWithPlayModeUIShowing = playModeUI && playModeUI->isShowingModeUI;
  flags.HasExitedSceneWithBossUIShowing = bossModeUI && bossModeUI->isShowing();
  flags.HasExitedSceneWithBattleBetUIShowing = battleBetUI && battleBetUI->isShowing();
}

void SelectingModeUIFlow::OnCheckFillAnimCompleted(bool hasPlay) {
  Flags& flags = RunFlags();
  flags.HasPlayAnimBoxSlot = hasPlay;
  if (hasPlay) {
    flags.HasExitedSceneWithPlayModeUIShowing = false;
    flags.HasExitedSceneWithBossUIShowing = false;
    flags.HasExitedSceneWithBattleBetUIShowing = false;
  } else {
    // The chooser must also be allowed to show by itself at this moment.
    if (flags.HasExitedSceneWithPlayModeUIShowing && playModeUI->CanAutoShow()) playModeUI->ShowModeUI();
    if (flags.HasExitedSceneWithBossUIShowing && bossModeUI) bossModeUI->HandleComeBackUIFromPVP(true);
    if (flags.HasExitedSceneWithBattleBetUIShowing && battleBetUI) battleBetUI->TryShowUI();
  }
  // Raised whether or not a screen was reopened, so listeners can wait for it in both cases.
  OnCheckFlowCompleted().Raise(this);
}

}  // namespace qz
