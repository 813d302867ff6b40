#pragma once

#include "game/skills/effects/kinds/status_effect_configs.h"

namespace qz {

/// Scales a robot's driving and turning down; overlapping slows multiply and end in any order.
class SlowEffect : public CombatEffectOf<SlowEffectConfigSO> {
 public:
  SlowEffect(float duration, float movementSlowPercentage, float rotationSlowPercentage, bool isAffectedByAbility,
             Ref<ICombatEntity> sourceEntity);

  std::string name() const override { return "SlowEffect"; }
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Slowed; }
  CombatEffectStatuses blockingEffectStatuses() const override { return CombatEffectStatuses::Invincible; }
  void Apply() override;
  void Remove() override;
  Ref<SlowParticleHolder> dataContainer();

  float movementSlowPercentage = 0.f;  ///< A fraction below 1.
  float rotationSlowPercentage = 0.f;

 private:
  Ref<SlowParticleHolder> m_DataContainer;
};

}  // namespace qz
