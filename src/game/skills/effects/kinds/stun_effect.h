#pragma once

#include "game/skills/effects/kinds/status_effect_configs.h"

namespace qz {

/// Stops a robot's car, and the player's controls, for a while.
class StunEffect : public CombatEffectOf<StunEffectConfigSO> {
 public:
  using CombatEffectOf::CombatEffectOf;

  std::string name() const override { return "StunEffect"; }
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Stunned; }
  CombatEffectStatuses blockingEffectStatuses() const override { return CombatEffectStatuses::Invincible; }
  void Apply() override;
  void Remove() override;
  Ref<StunParticleHolder> dataContainer();

 private:
  Ref<StunParticleHolder> m_DataContainer;
};

}  // namespace qz
