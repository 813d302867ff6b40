#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/game_loop/level_controller.h"

namespace qz {

class Competitor;

/// One fight level: who joined, who is still in, and whether the fight has begun.
class QZLevelController : public LevelController {
 public:
  const std::vector<Ref<Competitor>>& Competitors() const { return competitors; }
  const std::vector<Ref<Competitor>>& AliveCompetitors() const { return aliveCompetitor; }
  bool IsLevelStarted() const { return isLevelStarted; }
  int RemainingTime() const { return remainingTime; }
  void SetRemainingTime(int seconds) { remainingTime = seconds; }
  bool IsVictory() const override { return isVictory; }
  Ref<Competitor> LocalPlayer() const { return localPlayer; }

  /// Raised by whoever takes a competitor off the alive list.
  Event<> OnRemoveAliveCompetitor;
  bool IsStopCountdownMatchTime = false;  ///< Halts the match clock.

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZLevelController, LevelController);
  void HandleCompetitorJoined(const EventParams& parameters);
  void HandleCompetitorLeft(const EventParams& parameters);
  void HandleLevelStarted() { isLevelStarted = true; }

  bool isVictory = false;
  std::vector<Ref<Competitor>> competitors;
  std::vector<Ref<Competitor>> aliveCompetitor;
  bool isLevelStarted = false;
  Ref<Competitor> localPlayer;
  int remainingTime = 0;
};

}  // namespace qz
