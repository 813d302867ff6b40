#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class ModeVariable;
class QZRobot;

/// Notices when every robot of the fight has been stuck at once for a while (all upside down, say) and rebuilds them
/// all. Developers can force the same with the R key.
class PvPCheckBotImmobilized : public Component {
 public:
  static constexpr float RESETCOOLDOWN = 2.f;          ///< Seconds after a reset in which none follows.
  static constexpr float TIME_DELAY_RESET_BOT = 10.f;  ///< Seconds all must stay stuck.

  virtual void HandleAnyPlayerDied(const EventParams& parameters);
  virtual void HandleCompetitorJoined(const EventParams& parameters);
  void ResetBot();
  const std::vector<Ref<QZRobot>>& Robots() const { return robots; }
  const std::vector<Ref<QZRobot>>& ImmobilizedRobots() const { return immobilizedRobots; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  std::vector<Ref<QZRobot>> robots;

 private:
  ENGINE_TYPE(PvPCheckBotImmobilized, Component);
  void HandleCompetitorLeft(const EventParams& parameters);
  void HandleBotImmobilized(const EventParams& parameters);
  void HandleBotRecovered(const EventParams& parameters);
  void HandleMatchComplete() { isMatchComplete = true; }
  void CheckToResetBots();
  bool IsBattle() const;

  Ref<ModeVariable> m_ChosenModeVariable;  ///< Read only where no match manager tells the match's mode.
  std::vector<Ref<QZRobot>> immobilizedRobots;
  float lastResetTime = 0.f;
  bool isMatchComplete = false;
  bool _isPlayerImmobilized = false;
  float _timeDelayReset = 0.f;
};

}  // namespace qz
