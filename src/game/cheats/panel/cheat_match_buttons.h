#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class QZLevelController;
class QZPvPTournamentSO;

/// Wins the running fight for the player.
class CheatWinPvPButton : public Component {
 public:
  void Win();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(CheatWinPvPButton, Component);

  Ref<engine::Button> m_WinButton;
  Ref<QZLevelController> levelController_;  ///< Found once.
};

/// Turns the player's robot on its roof, and back at the next press.
class CheatFlipPlayer : public Component {
 public:
  void Flip();
  bool flip = true;  ///< The next press turns it over.

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatFlipPlayer, Component);

  Ref<engine::Button> m_Button;
};

/// Shows the player's win rates in each arena, by mode, whenever the main screen has loaded.
class CheatWinRateButton : public Component {
 public:
  /// "Arena 1: 33.34% - 0%" and a line break for each arena, lowest first.
  std::string WinRates() const;
  void Refresh();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(CheatWinRateButton, Component);
  void OnLoadSceneCompleted(std::string destination);

  Ref<engine::Text> winRatePercentageText;
  Ref<QZPvPTournamentSO> tournamentSO;
};

}  // namespace qz
