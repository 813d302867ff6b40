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
