#pragma once

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Collider;
}  // namespace engine

namespace qz {

class QZRobot;

/// A bat drone's laser bolt: it flies straight along its forward for three seconds and burns the first part of
/// another robot that it passes through. Walls do not stop it. Its drone keeps it for the next shot.
class LazerBeamBehavior : public Component, public IAttackable {
 public:
  /// Fires it from where it stands. Ignored while it flies.
  void EnableMissile(Ref<QZRobot> owner, float damage);
  void DisableMissile();
  float GetDamage() override { return m_Damage; }
  bool IsActive() const { return m_IsActive; }
  Ref<QZRobot> OwnerRobot() const { return m_OwnerRobot; }

 private:
  ENGINE_TYPE(LazerBeamBehavior, Component);
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  Routine LifeTime();

  float m_Speed = 20.f;  ///< Units a second.
  Ref<Collider> m_Collider;
  Ref<ParticleEffect> m_LazerBeamVFX;
  Ref<ParticleEffect> m_ExplosionVFX;

  float m_Damage = 0.f;
  Ref<QZRobot> m_OwnerRobot;
  RoutineHandle m_LifeTimeCR;
  bool m_IsActive = false;
};

}  // namespace qz
