#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class PPrefBoolVariable;

/// Marks every listed lesson as done and starts the game again from its first scene, where it plays on as for a player
/// who has learnt everything.
class CheatSkipAllFTUEButton : public Component {
 public:
  void SkipAll();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatSkipAllFTUEButton, Component);

  Ref<engine::Button> m_CheatButton;
  std::vector<Ref<PPrefBoolVariable>> m_PprefFTUEList;
};

/// Forgets all progress and quits, so that the next start is a new player's. Only what the game itself stores goes:
/// the preferences and the save files. Other files in the data folder stay.
class CheatDeleteData : public Component {
 public:
  void Wipe();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatDeleteData, Component);

  Ref<engine::Button> m_Button;
};

}  // namespace qz
