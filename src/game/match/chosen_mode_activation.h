#pragma once

#include "game/foundation/prelude.h"
#include "game/match/mode.h"

namespace qz {

class ModeVariable;

/// Switches on the screens of the match scene that belong to the chosen play mode, and leaves the others off, so
/// that a duel and a battle each end on their own board. The targets are authored inactive.
class ChosenModeActivation : public Component {
 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(ChosenModeActivation, Component);

  Ref<ModeVariable> chosenModeVariable;
  std::vector<Mode> modes;
  std::vector<Ref<SceneObject>> targets;
};

}  // namespace qz
