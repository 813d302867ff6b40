#pragma once

#include <vector>

#include "engine/effects/particle_effect.h"
#include "game/weapons/colliders/continuous_colliders.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Mesh;
}

namespace qz {

/// What the spinning contact colliders share: they spin up while they touch something, throw sparks and grind
/// with a saw's sound there, and on a smasher work only in its strike window.
class SpinningContinuousCollider : public ContinuousCollider {
 public:
  /// The victim's body went away while touching.
  void StopAllEffects(Ref<SceneObject> victimObject);
  float CurrentVelocity() const { return currentVelocity; }
  float SpinningSpeed() const { return spinningSpeed; }

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CollisionStayBehaviour(const Contact& contact) override;
  void CollisionExitBehaviour(const Contact& contact) override;

  /// The cool-down of the next contact; the base keeps `DamageCooldown`.
  virtual float CurrentCooldown() const { return DamageCooldown(); }
  /// False while a smasher that carries it is out of its strike window.
  bool IsPartEnabled() const;
  /// Eases the spin towards its target over `delta` seconds.
  void EaseVelocity(float delta);
  void StopEffects();

  Ref<ParticleEffect> sparkVFX;
  float spinningSpeed = 25.f;  ///< Degrees, or texture repeats, a second at full speed.
  bool spinOnContactOnly = true;
  bool vfxAtContactPoint = true;
  bool vfxIgnoreGround = false;
  float targetVelocity = 0.f;
  float currentVelocity = 0.f;

 private:
  ENGINE_TYPE(SpinningContinuousCollider, ContinuousCollider);
};

/// A spinning collider that a fire-rate boost speeds up and makes hit more often.
class BoostedSpinningCollider : public SpinningContinuousCollider, public ClockBoostedWeapon {
 public:
  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 protected:
  void OnCreate() override;
  float CurrentCooldown() const override;

  float m_OriginalAttackSpeed = 0.f;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;

 private:
  ENGINE_TYPE(BoostedSpinningCollider, SpinningContinuousCollider);
};

/// Turns a spinner disc or drum while it cuts.
class SpinnerContinuousCollider : public BoostedSpinningCollider {
 private:
  ENGINE_TYPE(SpinnerContinuousCollider, BoostedSpinningCollider);
  void OnPhysicsStep() override;

  Ref<SceneObject> spinnerTransform;
  Vec3 spinnerAxis = kRight;  ///< In its own space.
};

/// Runs a saw's chain, as a texture that scrolls, while it cuts.
class ChainsawCollider : public BoostedSpinningCollider {
 private:
  ENGINE_TYPE(ChainsawCollider, BoostedSpinningCollider);
  void OnStart() override;
  void OnFrame() override;

  Ref<engine::Mesh> meshRenderer;
  int materialIndex = 1;
  float offsetX = 0.f;
  Ref<Material> instanceMat;
};

/// The stage's long crusher: its rollers turn while they crush, and the player's first touch is reported.
class LongCrusherContinousCollider : public SpinningContinuousCollider {
 protected:
  virtual void OnCrusherContactEnter(const Contact& contact);

 private:
  ENGINE_TYPE(LongCrusherContinousCollider, SpinningContinuousCollider);
  void OnPhysicsStep() override;
  void CollisionEnterBehaviour(const Contact& contact) override { OnCrusherContactEnter(contact); }

  Ref<SceneObject> spinnerTransform;
  Vec3 spinnerAxis = kRight;
  bool m_IsInteractionPlayer = false;
};

}  // namespace qz
