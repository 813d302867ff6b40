#pragma once

#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace qz {

class AimingLine;
class QZChassis;
class RocketBulletCollider;

/// A rocket pod: half a cycle after it is ready it loads a rocket and shows its aiming line, and half a cycle later
/// it launches it. Rockets away belong to a container of the pod's own, out of the robot, and go with the pod. The
/// booster shortens both halves.
class RocketBehaviour : public FireRateBoostedBehaviour {
 public:
  /// Loads and launches, one rocket a cycle.
  virtual Routine CR_Shoot();
  Ref<SceneObject> RocketWorldSpaceContainer() const { return rocketWorldSpaceContainer; }

 protected:
  Routine StartDelay() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(RocketBehaviour, FireRateBoostedBehaviour);

  Ref<RocketBulletCollider> rocketPrefab;  ///< The loaded rocket on the pod, and what every launched one copies.
  Ref<SceneObject> rocketContainer;        ///< Where a rocket is loaded.
  Ref<AimingLine> _aimingLine;
  Ref<SceneObject> rocketWorldSpaceContainer;
  Ref<QZChassis> qzChassisBody;
};

}  // namespace qz
