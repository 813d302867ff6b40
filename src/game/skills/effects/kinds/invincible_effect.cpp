/*
 * Marks the robot invincible and clears the running effects that invincibility blocks; removal
 * takes the mark off but brings none of them back.
 */
#include "game/skills/effects/kinds/invincible_effect.h"

#include <fmt/format.h>
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

void InvincibleEffect::Apply() {
  CombatEffect::Apply();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (entity) entity->SetInvincible(true);
  if (const Ref<CombatEffectController> owner = controller()) {
    // Slow, stun and disarm list Invincible as blocking and are cleared. Airborne and this effect
    // itself list None, so it does not end itself here.
    owner->ClearAllEffects([](const CombatEffect& effect) {
      return (static_cast<int>(effect.blockingEffectStatuses()) & static_cast<int>(CombatEffectStatuses::Invincible)) !=
             0;
    });
  }
  if (entity)
    Log([&] {
      return fmt::format("{0} is now invincible for {1} seconds.", entity->CombatName(), remainingDuration());
    });
}

void InvincibleEffect::Remove() {
  CombatEffect::Remove();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  entity->SetInvincible(false);
  Log([&] { return entity->CombatName() + " is no longer invincible."; });
}

}  // namespace qz
