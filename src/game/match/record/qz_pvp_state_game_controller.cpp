/*
 * Runs the levels of a match and reports each finished one to the match manager as a round. The
 * start event loads the first level; when the base class's loop for it ends, GameLoopCR names the
 * winner and then either loads the next level or leaves the match to its final round. A surrender
 * only sets a flag, which is read when the level's loop is over.
 */
#include "game/match/record/qz_pvp_state_game_controller.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/packs/packs_events.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPStateGameController) { ACTION(LeaveGame); }

void QZPvPStateGameController::OnCreate() {
  Base::OnCreate();
  ObjectFindCache<QZPvPStateGameController>::Add(this);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPStateGameController::OnMatchStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, this,
                                   &QZPvPStateGameController::OnLeaveInMiddleOfMatch);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchCompleted, this, &QZPvPStateGameController::OnMatchCompleted);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &QZPvPStateGameController::OnUnpackDone);
}

void QZPvPStateGameController::OnStart() {
  Base::OnStart();
  // The manager puts itself into the cache in its own OnCreate, so it is looked up one phase
  // later, when it no longer matters which of the two was created first.
  m_MatchManager = ObjectFindCache<QZPvPMatchManager>::Get();
}

void QZPvPStateGameController::OnDestroy() {
  ObjectFindCache<QZPvPStateGameController>::Remove(this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPStateGameController::OnMatchStarted);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, this,
                                      &QZPvPStateGameController::OnLeaveInMiddleOfMatch);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchCompleted, this,
                                      &QZPvPStateGameController::OnMatchCompleted);
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this, &QZPvPStateGameController::OnUnpackDone);
  Base::OnDestroy();
}

Routine QZPvPStateGameController::GameLoopCR(GameSession session) {
  // The base loop has to finish first, as the verdict below is about the level it ran.
  co_await StateGameController::GameLoopCR(session);
  if (!m_MatchManager) co_return;
  // This pointer keeps the match alive through EndRound, whose listeners may end the match and
  // take it off the manager's list.
  const auto match = m_MatchManager->GetCurrentMatchOfPlayer();
  if (!match) co_return;
  // The one who leaves loses: a surrendered level goes to the opponent whatever the kills say, and a draw does too.
  const bool won = !m_IsSurrendered && session.levelController && session.levelController->IsVictory();
  // The surrender flag is passed on as the mark that a contestant was away, from which the match
  // later tells a left round from a lost one.
  m_MatchManager->EndRound(match, won ? match->GetLocalPlayerInfo() : match->GetOpponentInfo(), m_IsSurrendered);
  // Asked after the round is recorded. A battle can always complete, so it has a single level.
  if (!match->isAbleToComplete()) StartNextLevel();
}

void QZPvPStateGameController::LeaveGame() {
  if (m_MatchManager) {
    // The match is ended before the scene changes, so its result is counted in the arena and the
    // completed event is raised first.
    if (const auto match = m_MatchManager->GetCurrentMatchOfPlayer()) m_MatchManager->EndMatch(match);
  }
  SceneManager::BackToPreviousScene();
}

}  // namespace qz
