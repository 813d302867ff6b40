#pragma once

#include "engine/effects/particle_effect.h"
#include "game/skills/summons/drone_behavior.h"

namespace engine {
class Collider;
}  // namespace engine

namespace qz {

class OnTriggerCallback;

/// A called drone with a flamethrower slung under it: it turns the nozzle to its prey and burns it in blasts of
/// `_shootingTime` seconds with pauses of `_shootingCD` between, while the prey stays in range.
class PyroDroneBehavior : public DroneBehavior {
 public:
  void Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage, float damagePerHitRatio, float speed,
            float attackRange, float flyHeight) override;

 protected:
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void UpdateGunAim() override;
  void OnActiveGun() override;
  void OnDeactiveGun() override;

 private:
  ENGINE_TYPE(PyroDroneBehavior, DroneBehavior);
  void HandleFireHitObject(Ref<Collider> collider);

  float _gunRotateSpeed = 360.f;  ///< Degrees a second.
  Ref<SceneObject> _gunTrs;
  Ref<OnTriggerCallback> _onTriggerCallback;
  Ref<ParticleEffect> _activatedFire;
  float _shootingCD = 1.f;    ///< Seconds of rest after a blast.
  float _shootingTime = 2.f;  ///< Seconds of a blast.
  float _lastInflictedDamageTime = -1000.f;
  float _nextTimeGunOff = 0.f;
  float _nextTimeGunOn = 0.f;
  std::vector<Ref<QZRobot>> _receivedDmgThisFrameRobots;
};

}  // namespace qz
