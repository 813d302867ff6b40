#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/sound_ids.h"

namespace engine {
class Text;
}

namespace qz {

class CanvasGroupVisibility;
class QZRobot;
class ReviveSystem;

/// The respawn rule of team matches: every robot that dies comes back after a delay, the player's after a countdown.
class TeamMatchRevive : public Component {
 public:
  bool IsCountingDown() const { return ShowRespawnCountdownCR.IsRunning(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(TeamMatchRevive, Component);
  void OnAnyPlayerDied(const EventParams& parameters);
  void OnFinalRoundCompleted(const EventParams& parameters);
  Routine ReviveBotAfterDelay(Ref<QZRobot> robot);
  Routine ShowRespawnCountdown(Ref<QZRobot> robot);
  void Revive(Ref<QZRobot> robot);
  void SetText(const std::string& text);

  Ref<ReviveSystem> m_ReviveSystem;
  Ref<CanvasGroupVisibility> m_RevivePanelCanvasGroup;
  Ref<Text> m_RespawnText;
  float m_ReviveDuration = 3.f;  ///< Seconds.
  RoutineHandle ShowRespawnCountdownCR;
  bool m_MatchOver = false;
};

}  // namespace qz
