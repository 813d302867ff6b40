#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class ModeVariable;

/// Ticks through the last seconds of the clock and, when the clock ends the match, tells the player that time is
/// up and whether they won. Team matches have their own end screen, so there it stays silent.
class PvPTimeUpGameOverUI : public Component {
 public:
  void ShowTimeUpNotification(bool isVictory);
  void SetSummaryText(bool isPlayerWin);
  /// The summary line for a result, the kills of [the player's team, all others] and which side had more health left
  /// (none when level).
  static std::string SummaryOf(bool isPlayerWin, std::pair<int, int> kills, std::optional<bool> healthLead);
  /// Whether the player's team has more health left than the others, or none when the two are level.
  static std::optional<bool> HealthLead();
  void PlaySoundTicTac();
  bool IsTicking() const { return ticking; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(PvPTimeUpGameOverUI, Component);
  void OnLevelStarted();
  void OnLevelEnded(const EventParams& parameters);
  void OnShowGameOverUI();
  void OnRoundCompleted(const EventParams& parameters);
  Routine TickTac();
  bool Listens() const;

  Ref<ModeVariable> chosenModeVariable;
  bool m_IsFTUE = false;
  float m_TicTacTimeLeft = 5.f;  ///< Seconds left on the clock when the ticking starts.
  Ref<Text> m_TimeUpText;
  Ref<Text> m_SummaryText;
  Ref<SceneObject> m_ContainerRectTransform;
  RoutineHandle ticTacRoutine;
  bool listening = false;
  bool ticking = false;
};

}  // namespace qz
