#pragma once

#include <vector>

#include "engine/effects/particle_effect.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/colliders/continuous_colliders.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Mesh;
}

namespace qz {

/// One piece that a multiple spinner turns, only for the eye.
struct VisualSpinner {
  Ref<SceneObject> spinnerTransform;
  Vec3 spinAxis = kRight;  ///< In its own space; its length scales the rate.
  Ref<ParticleEffect> sparkVFX;

  ENGINE_RECORD(VisualSpinner);
};

/// Repeated contact hits, and any number of pieces turning while it touches something (or always).
class MultipleSpinnerContinuousCollider : public ContinuousCollider, public ClockBoostedWeapon {
 public:
  float CurrentVelocity() const { return currentVelocity; }

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void CollisionStayBehaviour(const Contact& contact) override;
  void CollisionExitBehaviour(const Contact& contact) override;

 private:
  ENGINE_TYPE(MultipleSpinnerContinuousCollider, ContinuousCollider);
  void StopSparks();

  std::vector<VisualSpinner> visualSpinners;
  float spinningSpeed = 25.f;  ///< Degrees a second at full speed, for each unit of a piece's axis.
  bool spinOnContactOnly = true;
  bool vfxAtContactPoint = true;
  bool vfxIgnoreGround = false;  ///< Meets no ground at all.
  float targetVelocity = 0.f;
  float currentVelocity = 0.f;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;
};

}  // namespace qz
