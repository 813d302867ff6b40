/*
 * Lets effects read and change a fighter without depending on its concrete class. The setters
 * carry the state, while the paired applied and removed calls give the fighter a moment to react
 * to the change.
 */
#pragma once

#include <string>

#include "engine/core/objects/ref.h"

namespace engine {
class RigidBody;
}

namespace qz {

/// What status effects act on.
class ICombatEntity {
 public:
  virtual ~ICombatEntity() = default;

  virtual std::string CombatName() const = 0;
  virtual void SetCombatName(std::string name) = 0;
  virtual float CombatMaxHealth() const = 0;
  virtual void SetCombatMaxHealth(float value) = 0;
  virtual float CombatHealth() const = 0;
  virtual void SetCombatHealth(float value) = 0;
  virtual float DamageMultiplier() const = 0;
  virtual void SetDamageMultiplier(float value) = 0;
  virtual float DamageTakenMultiplier() const = 0;
  virtual void SetDamageTakenMultiplier(float value) = 0;
  // SlowEffect reads this, scales it and writes it back, so the getter has to return the value
  // last set. Starting at 1, a slow of 0.65 leaves 0.35, and dividing by 0.35 on removal restores
  // 1.
  virtual float MovementSpeedMultiplier() const = 0;
  virtual void SetMovementSpeedMultiplier(float value) = 0;
  virtual float RotationSpeedMultiplier() const = 0;
  virtual void SetRotationSpeedMultiplier(float value) = 0;
  virtual bool IsStunned() const = 0;
  virtual void SetStunned(bool stunned) = 0;
  virtual bool IsDisarmed() const = 0;
  virtual void SetDisarmed(bool disarmed) = 0;
  virtual bool IsInvincible() const = 0;
  virtual void SetInvincible(bool invincible) = 0;
  // May be empty; the effects check it before use.
  virtual engine::Ref<engine::RigidBody> CombatRigidBody() const = 0;

  virtual void OnSlowApplied() = 0;
  virtual void OnSlowRemoved() = 0;
  virtual void OnStunApplied() = 0;
  virtual void OnStunRemoved() = 0;
  virtual void OnDisarmApplied() = 0;
  virtual void OnDisarmRemoved() = 0;
  virtual void OnInvincibleApplied() = 0;
  virtual void OnInvincibleRemoved() = 0;
  // Airborne has no flag in this interface, so this pair of calls is what tells the fighter about
  // it.
  virtual void OnAirborneApplied() = 0;
  virtual void OnAirborneRemoved() = 0;
};

}  // namespace qz
