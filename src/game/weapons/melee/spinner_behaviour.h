#pragma once

#include <vector>

#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Mesh;
}

namespace qz {

struct CollisionData;

/// A blade or drum on its own body, spun up by a steady acceleration. A contact counts only while it spins fast
/// enough about the vertical; it may push what it hits along the spin.
class SpinnerBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  bool IsEnabledManualForceApply() const { return isEnabledManualForceApply; }
  /// Its spin as a share of the top speed.
  float CalcForcePower() const;
  void HandleApplyCollisionForce(const CollisionData& data);
  const RigidbodyState& LastTickState() const { return lastTickState; }

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 private:
  ENGINE_TYPE(SpinnerBehaviour, PartBehaviour);
  void OnCreate() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  bool isEnabledManualForceApply = false;
  float minForcePower = 40.f;  ///< Least spin about the vertical, radians a second.
  float accelerateSpeed = 0.f;
  float topSpinningSpeed = 100.f;  ///< Radians a second.
  RigidbodyState lastTickState;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;
};

/// A body that swings to and fro about the vertical, turning back every `switchDirectionCooldown`.
class SwingSpinnerBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  void HandleApplyCollisionForce(const CollisionData& data);
  bool IsClockWise() const { return isClockWise; }

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 private:
  ENGINE_TYPE(SwingSpinnerBehaviour, PartBehaviour);
  void OnCreate() override;
  void OnPhysicsStep() override;

  float minForcePower = 40.f;  ///< Least closing speed of a hit.
  float topSpinningSpeed = 100.f;
  float torqueAmount = 10.f;  ///< Angular acceleration about the vertical.
  float pushForce = 10.f;
  float switchDirectionCooldown = 1.f;  ///< Seconds on its own clock.
  Ref<class QZCollider> qzCollider;
  float lastTimeDealDamage = 0.f;
  float switchDirectionCounter = 0.f;
  bool isClockWise = true;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;
};

/// Marks a mace's chain.
class MaceLengthController : public Component {
 private:
  ENGINE_TYPE(MaceLengthController, Component);
};

}  // namespace qz
