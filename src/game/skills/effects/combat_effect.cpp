/*
 * Holds the behavior common to timed effects: the countdown, merging and notification. The
 * controller calls Initialize, then Apply, then Update each frame, and calls Remove once the
 * remaining time is zero; Update itself only lowers the time and reports it.
 */
#include "game/skills/effects/combat_effect.h"

#include <algorithm>

#include <fmt/format.h>
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

ENGINE_DESCRIBE(CombatEffectConfigSO) {}

CombatEffect::CombatEffect(float duration, bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity, bool canStack)
    : m_Duration(duration),
      m_RemainingDuration(duration),
      m_CanStack(canStack),
      m_IsAffectedByAbility(isAffectedByAbility),
      m_SourceEntity(sourceEntity) {}

Ref<ICombatEntity> CombatEffect::affectedEntity() const {
  return m_Controller ? m_Controller->affectedEntity() : Ref<ICombatEntity>();
}

void CombatEffect::Initialize(Ref<CombatEffectController> owner, Ref<CombatEffectConfigSO>) { m_Controller = owner; }

void CombatEffect::Apply() {
  m_IsActive = true;
  m_RemainingDuration = m_Duration;
  RaiseApplied();
}

void CombatEffect::Update(float deltaTime) {
  m_RemainingDuration = std::max(0.f, m_RemainingDuration - deltaTime);
  onDurationUpdated.Raise(m_RemainingDuration);
}

void CombatEffect::Remove() {
  m_IsActive = false;
  RaiseRemoved();
}

// Compares the time left here with the other's full duration: 1.2 seconds left against 3 gives 3,
// while 2.5 against 2 stays 2.5. The newcomer becomes the source even when its time is shorter.
void CombatEffect::Stack(const CombatEffectPtr& otherEffect) {
  m_RemainingDuration = std::max(m_RemainingDuration, otherEffect->duration());
  m_SourceEntity = otherEffect->sourceEntity();
  RaiseStacked();
}

RoutineHandle CombatEffect::StartCoroutine(Routine routine) {
  return m_Controller ? m_Controller->Start(std::move(routine)) : RoutineHandle();
}

void CombatEffect::StopCoroutine(RoutineHandle handle) { handle.Stop(); }

// The effect must already be owned by a shared pointer, or shared_from_this throws. The effect's
// own listeners hear of the change before the controller's.
void CombatEffect::RaiseApplied() {
  const CombatEffectPtr self = shared_from_this();
  onEffectApplied.Raise(self);
  chained.applied.Raise(self);
}

void CombatEffect::RaiseRemoved() {
  const CombatEffectPtr self = shared_from_this();
  onEffectRemoved.Raise(self);
  chained.removed.Raise(self);
}

void CombatEffect::RaiseStacked() {
  const CombatEffectPtr self = shared_from_this();
  onEffectStacked.Raise(self);
  chained.stacked.Raise(self);
}

}  // namespace qz
