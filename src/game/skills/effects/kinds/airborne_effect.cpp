/*
 * Pushes the affected robot's body once on apply, then tells the robot when its airborne time
 * begins and ends. The constructor chosen decides between a plain force with torque and an
 * explosion force, and Apply branches on that choice.
 */
#include "game/skills/effects/kinds/airborne_effect.h"

#include <fmt/format.h>

namespace qz {

AirborneEffect::AirborneEffect(float duration, bool resetVelocity, Vec3 force, ForceMode forceMode, Vec3 torque,
                               ForceMode torqueMode, bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity)
    : CombatEffectOf(duration, isAffectedByAbility, sourceEntity, false),
      resetVelocity(resetVelocity),
      force(force),
      forceMode(forceMode),
      torque(torque),
      torqueMode(torqueMode) {}

// Sets isExplosionForce, so Apply uses the explosion values and leaves force and torque at their
// zero defaults.
AirborneEffect::AirborneEffect(float duration, bool resetVelocity, float explosionForce, Vec3 explosionPosition,
                               float explosionRadius, float upwardsModifier, ForceMode forceMode,
                               bool isAffectedByAbility, Ref<ICombatEntity> sourceEntity)
    : CombatEffectOf(duration, isAffectedByAbility, sourceEntity, false),
      resetVelocity(resetVelocity),
      isExplosionForce(true),
      forceMode(forceMode),
      explosionForce(explosionForce),
      explosionPosition(explosionPosition),
      explosionRadius(explosionRadius),
      upwardsModifier(upwardsModifier) {}

void AirborneEffect::Apply() {
  CombatEffect::Apply();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  if (const Ref<RigidBody> body = entity->CombatRigidBody()) {
    // Clearing the motion has to come before the push, or it would wipe out an impulse just given.
    // With it, the launch does not depend on how fast the robot was moving.
    if (resetVelocity) {
      body->SetAngularVelocity(Vec3(0.f));
      body->SetVelocity(Vec3(0.f));
    }
    if (isExplosionForce) {
      body->AddExplosionForce(explosionForce, explosionPosition, explosionRadius, upwardsModifier, forceMode);
    } else {
      body->AddForce(force, forceMode);
      body->AddTorque(torque, torqueMode);
    }
  }
  // Reached without a body too: the robot still counts as airborne, only the push is left out.
  entity->OnAirborneApplied();
  Log([&] {
    return fmt::format("{0} is knocked airborne for {1} seconds.", entity->CombatName(), remainingDuration());
  });
}

void AirborneEffect::Remove() {
  // Nothing is done to the body here; the push is not undone when the time runs out.
  CombatEffect::Remove();
  const Ref<ICombatEntity> entity = affectedEntity();
  if (!entity) return;
  entity->OnAirborneRemoved();
  Log([&] { return entity->CombatName() + " is no longer airborne"; });
}

}  // namespace qz
