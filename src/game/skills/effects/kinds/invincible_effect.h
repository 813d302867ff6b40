#pragma once

#include "game/skills/effects/combat_effect.h"

namespace qz {

/// Makes a robot take no damage, ending and refusing the effects that invincibility blocks.
class InvincibleEffect : public CombatEffect {
 public:
  using CombatEffect::CombatEffect;

  std::string name() const override { return "InvincibleEffect"; }
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Invincible; }
  CombatEffectStatuses blockingEffectStatuses() const override { return CombatEffectStatuses::None; }
  void Apply() override;
  void Remove() override;
};

}  // namespace qz
