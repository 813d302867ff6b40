#pragma once

#include "game/skills/effects/combat_effect.h"

namespace qz {

/// Switches a robot's weapons off for a while.
class DisarmEffect : public CombatEffect {
 public:
  using CombatEffect::CombatEffect;

  std::string name() const override { return "DisarmEffect"; }
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Disarmed; }
  CombatEffectStatuses blockingEffectStatuses() const override { return CombatEffectStatuses::Invincible; }
  void Apply() override;
  void Remove() override;
};

}  // namespace qz
