/*
 * Scales the robot's movement and rotation multipliers down on apply and divides the same factors
 * out on removal, playing and stopping a particle alongside. The particle lives in a holder
 * component on the controller's object, which all slows on that robot share.
 */
#include "game/skills/effects/kinds/slow_effect.h"

#include <fmt/format.h>
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

SlowEffect::SlowEffect(float duration, float movementSlowPercentage, float rotationSlowPercentage,
                       bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity)
    : CombatEffectOf(duration, isAffectedByAbility, sourceEntity, false),
      movementSlowPercentage(movementSlowPercentage),
      rotationSlowPercentage(rotationSlowPercentage) {}

Ref<SlowParticleHolder> SlowEffect::dataContainer() {
  // The holder is looked up once per effect and then cached. Initialize returns early when an
  // earlier slow has already set the holder up.
  if (!m_DataContainer && controller()) {
    m_DataContainer = controller()->object()->GetOrAdd<SlowParticleHolder>();
    m_DataContainer->Initialize(*this, configSO());
  }
  return m_DataContainer;
}

void SlowEffect::Apply() {
  CombatEffect::Apply();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  // Works on the current value, so slows combine: 0.65 and then 0.5 take a multiplier of 1 to 0.35
  // and then to 0.175.
  entity->SetMovementSpeedMultiplier(entity->MovementSpeedMultiplier() * (1.f - movementSlowPercentage));
  entity->SetRotationSpeedMultiplier(entity->RotationSpeedMultiplier() * (1.f - rotationSlowPercentage));
  entity->OnSlowApplied();
  if (const Ref<SlowParticleHolder> holder = dataContainer()) {
    if (const Ref<ParticleEffect> particle = holder->slowParticle()) particle->Play();
  }
  Log([&] {
    // The first two figures are this slow's own percentages; the next two are the resulting
    // speeds, with other slows included.
    return fmt::format("{0} is slowed by {1}% - {2}% - {3}% - {4}% for {5} seconds.", entity->CombatName(),
                       movementSlowPercentage * 100.f, rotationSlowPercentage * 100.f,
                       entity->MovementSpeedMultiplier() * 100.f, entity->RotationSpeedMultiplier() * 100.f,
                       remainingDuration());
  });
}

void SlowEffect::Remove() {
  CombatEffect::Remove();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  // Division undoes just this slow's share, whatever the order: taking the 0.65 slow out of 0.175
  // gives 0.5. Both percentages must stay below 1 and unchanged while the effect runs, or the
  // multiplier cannot be restored.
  entity->SetMovementSpeedMultiplier(entity->MovementSpeedMultiplier() / (1.f - movementSlowPercentage));
  entity->SetRotationSpeedMultiplier(entity->RotationSpeedMultiplier() / (1.f - rotationSlowPercentage));
  entity->OnSlowRemoved();
  if (const Ref<SlowParticleHolder> holder = dataContainer()) {
    if (const Ref<ParticleEffect> particle = holder->slowParticle()) particle->Stop();
  }
  Log([&] { return entity->CombatName() + " is no longer slowed."; });
}

}  // namespace qz
