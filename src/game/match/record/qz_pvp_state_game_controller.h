#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/game_loop/state_game_controller.h"

namespace qz {

class PvPMatchManager;

/// The match scene's loop: the first level loads when the match starts, every finished level becomes a round of the
/// match, another level loads while the match cannot complete, and leaving ends the match and goes back to the scene
/// the match was entered from.
class QZPvPStateGameController : public StateGameController {
 public:
  void OnMatchStarted() { StartNextLevel(); }
  void OnLeaveInMiddleOfMatch(const EventParams&) { m_IsSurrendered = true; }
  void OnMatchCompleted(const EventParams&) {}
  void OnUnpackDone() {}
  /// Ends the player's match, if there is one, and leaves the scene.
  void LeaveGame();
  bool IsSurrender() const { return m_IsSurrendered; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Routine GameLoopCR(GameSession session) override;

 private:
  ENGINE_TYPE(QZPvPStateGameController, StateGameController);

  bool m_IsSurrendered = false;
  Ref<PvPMatchManager> m_MatchManager;
};

}  // namespace qz
