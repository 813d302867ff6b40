#pragma once

#include "engine/core/objects/routine.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PlayerInfoVariable;
class QZPvPPlayerNameUI;

/// The duel's looking-for-opponent screen. It shows once the stage view is over; when the matchmaking announces the
/// opponent it creates the duel and has the pilots' room build both robots, and once the view is over too it fills
/// the two name cards, prepares the match and snaps itself into the header for the versus screen that follows.
class QZPvPLookingForOpponentUI : public Component {
 public:
  void OnCompleteCamRotation();
  void OnOpponentFounded(const EventParams& parameters);

  bool IsEndCamRotation() const { return isEndCamRotation; }

 private:
  ENGINE_TYPE(QZPvPLookingForOpponentUI, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  bool IsDuel() const;
  Routine DelayOnOpponentFounded(EventParams parameters);
  Routine DOSnapAnimation_CR();
  /// Counts the seconds of the search, without end. Nothing in a match starts it.
  Routine CountLookingForOpponent_CR();
  void HideContainer();

  Ref<Variable<Mode>> m_ChosenModeVariable;
  Ref<PlayerInfoVariable> m_InfoOfPlayer;
  Ref<QZPvPPlayerNameUI> m_PlayerInfoTransform;    ///< Its object may carry an Animator with a "Play" trigger.
  Ref<QZPvPPlayerNameUI> m_OpponentInfoTransform;  ///< Likewise.
  Ref<engine::UiRect> m_ContainerTransform;
  Ref<engine::UiRect> m_CenterTransform;
  Ref<engine::UiRect> m_UnknownedOpponentTransform;
  Ref<engine::Text> m_SearchingForOpponentText;
  Ref<engine::UiRect> m_MiddleContentTransform;  ///< Only a layout anchor.
  Ref<engine::UiRect> m_HeaderContentTransform;
  Ref<engine::Text> m_TimerLabel;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;

  RoutineHandle timerRoutine;
  bool isEndCamRotation = false;
  bool _isSearchingOpponent = false;
  bool subscribed = false;
};

}  // namespace qz
