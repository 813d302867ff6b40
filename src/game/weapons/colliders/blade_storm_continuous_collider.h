#pragma once

#include "engine/effects/particle_effect.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/weapons/colliders/continuous_colliders.h"
#include "game/weapons/weapon_clock.h"

namespace qz {

/// The blade-storm smasher's spinning phase: between `EnableContinous` and `DisableContinous` its blades turn and
/// each hit deals a share of the weapon's damage.
class BladeStormContinousCollider : public ContinuousCollider, public ClockBoostedWeapon, public IPhaseTwoAttackable {
 public:
  void EnableContinous() { m_IsCanDamage = true; }
  void DisableContinous();

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;
  float GetPercentDamage() override { return m_PercentDamage / 100.f; }
  bool IsActive() override { return m_IsCanDamage; }
  float SpinningSpeed() const { return m_SpinningSpeed; }

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void CollisionStayBehaviour(const Contact& contact) override;
  void CollisionExitBehaviour(const Contact& contact) override;

 private:
  ENGINE_TYPE(BladeStormContinousCollider, ContinuousCollider);

  float m_SpinningSpeed = 25.f;  ///< Degrees a second.
  float m_PercentDamage = 10.f;
  Ref<SceneObject> m_Axis;
  Ref<ParticleEffect> m_SparkVFX;
  bool m_IsCanDamage = false;
  float m_OriginalAttackSpeed = 0.f;
};

}  // namespace qz
