/*
 * Holds back the canvas's input from creation until the level-start event, then deactivates its
 * object when the final round completes. One handler is added in OnCreate and the other in
 * OnStart, and OnDestroy removes both.
 */
#include "game/match/prematch/pvp_ui_canvas.h"

#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(PvpUICanvas) { ACTION(OnShowGameOverUI); }

void PvpUICanvas::OnCreate() {
  SetInteractable(false);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &PvpUICanvas::OnLevelStart);
}

void PvpUICanvas::OnStart() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &PvpUICanvas::OnShowGameOverUI);
}

void PvpUICanvas::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &PvpUICanvas::OnLevelStart);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &PvpUICanvas::OnShowGameOverUI);
}

void PvpUICanvas::OnLevelStart() { SetInteractable(true); }

void PvpUICanvas::SetInteractable(bool interactable) {
  // Without a UiGroup on the object the call changes nothing.
  if (const auto group = Get<engine::UiGroup>()) group->SetInteractable(interactable);
}

}  // namespace qz
