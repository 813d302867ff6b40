/*
 * Waits for the final round's event, then for the set delay, and asks the state controller to
 * leave the game; without a controller nothing happens.
 */
#include "game/match/boss/boss_fight_exit.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_state_game_controller.h"

namespace qz {

ENGINE_DESCRIBE(BossFightExit) { FIELD(delay); }

void BossFightExit::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &BossFightExit::OnFinalRoundCompleted);
}

Routine BossFightExit::LeaveAfter(float seconds) {
  co_await Seconds(seconds);
  // Looked up after the wait, since the controller may have gone during it.
  if (const auto game = ObjectFindCache<QZPvPStateGameController>::Get()) game->LeaveGame();
}

}  // namespace qz
