#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class BattleRoyaleLeaderboardRow;
class IUIVisibilityController;
class QZPvPMatch;

/// The battle's ranking board. From the final round on, every death and the end of the clock fill its empty rows
/// from the match's order of dropping out: the earliest out at the bottom, the local player in a row of its own.
class BattleRoyaleLeaderboardUI : public Component {
 public:
  void Show(std::function<void()> callback, float delayTime);
  void Hide();
  void InitData();
  const std::shared_ptr<QZPvPMatch>& matchOfPlayer() const { return m_MatchOfPlayer; }

  Event<> onContinue;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BattleRoyaleLeaderboardUI, Component);
  void OnFinalRoundCompleted(const EventParams& parameters);
  void OnAnyPlayerDied();
  void OnContinueClicked();
  Routine ShowAfter(std::function<void()> callback, float delayTime);

  Ref<engine::Button> m_ContinueButton;
  Ref<BattleRoyaleLeaderboardRow> m_LocalPlayerRow;
  std::vector<Ref<BattleRoyaleLeaderboardRow>> m_PlayerRows;
  std::shared_ptr<QZPvPMatch> m_MatchOfPlayer;
  Ref<IUIVisibilityController> m_VisibilityController;
};

}  // namespace qz
