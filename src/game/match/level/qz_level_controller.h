#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/game_loop/level_controller.h"

namespace qz {

class BCFTUESO;
class CanvasGroupVisibility;
class Competitor;
class PvPArenaVariable;
class PvPMatch;
class TestMatchMakingSO;

/// One fight level: who joined, the match clock, and who won. A level ends only when the clock runs out or a result
/// is forced (surrender, a cheat); deaths alone never end it.
class QZLevelController : public LevelController {
 public:
  /// Seconds on the clock when the arena gives none.
  static constexpr int kDefaultMatchTime = 60;

  const std::vector<Ref<Competitor>>& Competitors() const { return competitors; }
  const std::vector<Ref<Competitor>>& AliveCompetitors() const { return aliveCompetitor; }
  bool IsLevelStarted() const { return isLevelStarted; }
  bool IsLevelEnded() const { return levelEnded; }
  bool IsDraw() const { return isDraw; }
  int RemainingTime() const { return remainingTime; }
  void SetRemainingTime(int seconds) { remainingTime = seconds; }
  bool IsVictory() const override { return isVictory; }
  Ref<Competitor> LocalPlayer() const { return localPlayer; }
  const std::shared_ptr<PvPMatch>& CurrentMatch() const { return currentMatch; }

  /// Ends the level at once: on a victory every competitor not of the local player is put to 0 health, on a defeat
  /// every local one; the winners are then taken from the remaining health.
  void SetVictory(bool victory);
  /// A defeat, once the level has started; before that nothing happens.
  void Surrender();
  /// Takes the winners (the competitors tied at the highest health) and announces them. Acts once per level.
  void EndLevel() override;
  void NotifyLevelEnded(const std::vector<Ref<Competitor>>& winners, int survivorCount);
  void OnUnpackStart() { object()->SetActive(false); }
  void OnUnpackDone() { object()->SetActive(true); }

  /// Raised by whoever takes a competitor off the alive list.
  Event<> OnRemoveAliveCompetitor;
  /// Once per started level, when the clock passes 0, after the level has ended.
  Event<> OnTimeUp;
  bool IsStopCountdownMatchTime = false;  ///< Halts the match clock.

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZLevelController, LevelController);
  void HandleCompetitorJoined(const EventParams& parameters);
  void HandleCompetitorLeft(const EventParams& parameters);
  void HandleLevelStarted();
  bool IsTestMatch() const;
  int MatchTime() const;
  Routine MatchClock();
  Routine FirstMatchHint();

  Ref<PvPArenaVariable> pvpArenaVariable;    ///< Not read: the match's own arena gives the time.
  Ref<TestMatchMakingSO> testMatchMakingSO;  ///< A developer's fixed opponent, set on in developer mode only.
  Ref<CanvasGroupVisibility> m_InFirstMatchCanvasGroupVisibility;
  Ref<BCFTUESO> m_BCFTUESO;
  float m_FirstMatchHintSeconds = 3.f;

  bool isVictory = false;
  bool isDraw = false;
  bool levelEnded = false;
  std::vector<Ref<Competitor>> competitors;
  std::vector<Ref<Competitor>> aliveCompetitor;
  bool isLevelStarted = false;
  std::shared_ptr<PvPMatch> currentMatch;  ///< The player's match when the level started; none without a manager.
  Ref<Competitor> localPlayer;
  int remainingTime = 0;
};

}  // namespace qz
