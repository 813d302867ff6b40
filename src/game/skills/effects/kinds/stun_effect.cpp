/*
 * Holds the robot's stunned flag on while the effect lasts and plays the stun particle beside it.
 * The particle comes from a holder on the controller's object, shared by all stuns of that robot.
 */
#include "game/skills/effects/kinds/stun_effect.h"

#include <fmt/format.h>
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

Ref<StunParticleHolder> StunEffect::dataContainer() {
  // Without a controller there is no object to carry the holder, so the result is empty and
  // callers have to check it.
  if (!m_DataContainer && controller()) {
    m_DataContainer = controller()->object()->GetOrAdd<StunParticleHolder>();
    m_DataContainer->Initialize(*this, configSO());
  }
  return m_DataContainer;
}

void StunEffect::Apply() {
  CombatEffect::Apply();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  entity->SetStunned(true);
  entity->OnStunApplied();
  // The particle comes after the flag and the hook; a missing holder or prefab costs only the
  // visuals.
  if (const Ref<StunParticleHolder> holder = dataContainer()) {
    if (const Ref<ParticleEffect> particle = holder->stunParticle()) particle->Play();
  }
  Log([&] { return fmt::format("{0} is now stunned for {1} seconds.", entity->CombatName(), remainingDuration()); });
}

void StunEffect::Remove() {
  CombatEffect::Remove();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  entity->SetStunned(false);
  entity->OnStunRemoved();
  if (const Ref<StunParticleHolder> holder = dataContainer()) {
    if (const Ref<ParticleEffect> particle = holder->stunParticle()) particle->Stop();
  }
  Log([&] { return entity->CombatName() + " is no longer stunned."; });
}

}  // namespace qz
