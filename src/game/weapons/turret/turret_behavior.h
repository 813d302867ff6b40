#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

class TurretProjectileBehaviorBase;

/// Lobs volleys of shells at fixed spots around its robot, one spot after another, over and over, while a level runs.
/// It does not aim: the spots are authored on the part.
class TurretBehavior : public PartBehaviour {
 public:
  void OnStartBehavior();
  void OnEndBehavior();
  /// A volley at one spot, outside the cycle.
  void StartFireBehaviorTurret(Ref<SceneObject> point);
  bool IsCycling() const { return cycle.IsRunning(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(TurretBehavior, PartBehaviour);
  Routine StartTurret();
  Routine Fire(Ref<SceneObject> point);
  /// A shell that leaves while the robot is disarmed is held back; the volley's count goes on.
  bool IsHoldingFire() const;

  LayerMask _layerMask = LayerMask::Named({"Ground", "Wall"});
  float _timeNextNewBehaviorSecond = 3.f;  ///< The pause after a pass over the spots.
  int _quantityBulletShot = 3;             ///< Spots used per pass, from the first.
  float _bulletsPerShot = 3.f;             ///< Shells per spot.
  float _timePerShot = 0.5f;               ///< Seconds after each shell.
  float _jumpPower = 5.f;                  ///< Height of the arc, world units.
  float _timeDurationJump = 0.5f;          ///< Handed to the shell; the flight itself always lasts 0.3 s.
  Ref<SceneObject> _pointFire;
  Ref<TurretProjectileBehaviorBase> _projectTilePrefab;
  Ref<SceneObject> _pointBase;  ///< The mark shown where a shell will land.
  std::vector<Ref<SceneObject>> _points;
  bool _isNextBehavior = true;
  RoutineHandle cycle;
};

}  // namespace qz
