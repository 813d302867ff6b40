/*
 * Shows the level's remaining time as clock text, refreshed every frame between the level start
 * and end events. Those events only switch the text object on and off, and OnFrame takes its
 * active state as the sign to update.
 */
#include "game/match/hud/clock/qz_match_countdown_text.h"

#include "engine/text/text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(QZMatchCountdownText) {
  REQUIRED(countdownText);
  FIELD(levelController);
}

void QZMatchCountdownText::OnStart() {
  countdownText->object()->SetActive(false);
  // Replaces any wired controller with the one found in the scene, which may be none yet.
  levelController = ObjectFindCache<QZLevelController>::Get();
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &QZMatchCountdownText::HandleLevelStart);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &QZMatchCountdownText::HandleLevelEnded);
}

void QZMatchCountdownText::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this);
}

void QZMatchCountdownText::HandleLevelStart() {
  // Looks again because the level may not have existed when OnStart ran.
  if (!levelController) levelController = ObjectFindCache<QZLevelController>::Get();
  countdownText->object()->SetActive(true);
}

void QZMatchCountdownText::HandleLevelEnded() { countdownText->object()->SetActive(false); }

void QZMatchCountdownText::OnFrame() {
  if (!countdownText->object()->IsActive() || !levelController) return;  // Nothing to show without a level.
  countdownText->SetText(ToClockText(levelController->RemainingTime()));
}

}  // namespace qz
