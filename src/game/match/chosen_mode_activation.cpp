/*
 * On creation, switches all targets on or off together, depending on whether the chosen mode is
 * listed.
 */
#include "game/match/chosen_mode_activation.h"

#include "game/home/mode_variable.h"

namespace qz {

ENGINE_DESCRIBE(ChosenModeActivation) {
  REQUIRED(chosenModeVariable);
  FIELD(modes);
  FIELD(targets);
}

void ChosenModeActivation::OnCreate() {
  // An empty mode list matches nothing, so the targets go off.
  const bool chosen = std::ranges::find(modes, chosenModeVariable->value()) != modes.end();
  for (const Ref<SceneObject>& target : targets)
    if (target) target->SetActive(chosen);
}

}  // namespace qz
