/*
 * Keeps a renderer switched off from the start of the component until the match-started event.
 * Only the renderer is switched, so the object itself stays active.
 */
#include "game/stage/dressing/egypt_pyramid_handle.h"

#include "engine/render/renderer.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(EgyptPyramidHandle) {
  FIELD(m_PyramidRenderer);
  ACTION(OnMatchStarted);
}

void EgyptPyramidHandle::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &EgyptPyramidHandle::OnMatchStarted);
}

// Mirrors OnCreate with the same code, object and method, so that the event no longer calls a
// destroyed component.
void EgyptPyramidHandle::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &EgyptPyramidHandle::OnMatchStarted);
}

void EgyptPyramidHandle::OnStart() {
  if (m_PyramidRenderer) m_PyramidRenderer->SetEnabled(false);
}

void EgyptPyramidHandle::OnMatchStarted() {
  if (m_PyramidRenderer) m_PyramidRenderer->SetEnabled(true);
}

}  // namespace qz
