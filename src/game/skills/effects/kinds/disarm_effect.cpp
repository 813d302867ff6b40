/*
 * Turns the robot's disarmed flag on for the life of the effect and off again at its end, calling
 * the matching hook after each change.
 */
#include "game/skills/effects/kinds/disarm_effect.h"

#include <fmt/format.h>

namespace qz {

void DisarmEffect::Apply() {
  CombatEffect::Apply();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  // Set before the hook, so that code run by the hook already finds the robot disarmed.
  entity->SetDisarmed(true);
  entity->OnDisarmApplied();
  Log([&] {
    return fmt::format("{0} is now no longer able to use any weapon for {1} seconds.", entity->CombatName(),
                       remainingDuration());
  });
}

void DisarmEffect::Remove() {
  CombatEffect::Remove();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  entity->SetDisarmed(false);
  entity->OnDisarmRemoved();
  Log([&] { return entity->CombatName() + " is now able to use weapons."; });
}

}  // namespace qz
