/*
 * Holds both ways of launching a robot in one effect type, with isExplosionForce telling Apply
 * which group of values to read. The velocity reset and the force mode serve both ways.
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "game/skills/effects/combat_effect.h"

namespace qz {

/// Knocks a robot up once and keeps it from righting itself for the effect's time.
class AirborneEffect : public CombatEffectOf<CombatEffectConfigSO> {
 public:
  AirborneEffect(float duration, bool resetVelocity, Vec3 force, ForceMode forceMode, Vec3 torque, ForceMode torqueMode,
                 bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity);
  AirborneEffect(float duration, bool resetVelocity, float explosionForce, Vec3 explosionPosition,
                 float explosionRadius, float upwardsModifier, ForceMode forceMode, bool isAffectedByAbility,
                 Ref<ICombatEntity> sourceEntity);

  std::string name() const override { return "AirborneEffect"; }
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Airborne; }
  // InvincibleEffect clears effects whose blocking statuses include Invincible, so with None here
  // a robot that turns invincible in the air stays airborne.
  CombatEffectStatuses blockingEffectStatuses() const override { return CombatEffectStatuses::None; }
  void Apply() override;
  void Remove() override;

  bool resetVelocity = false;
  // True only through the explosion constructor; the other one leaves this default.
  bool isExplosionForce = false;
  Vec3 force{0.f};
  ForceMode forceMode = ForceMode::Force;
  Vec3 torque{0.f};
  ForceMode torqueMode = ForceMode::Force;
  float explosionForce = 0.f;
  Vec3 explosionPosition{0.f};
  float explosionRadius = 0.f;
  float upwardsModifier = 0.f;
};

}  // namespace qz
