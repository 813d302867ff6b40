#pragma once

#include <vector>

#include "engine/effects/lines/lightning_bolt.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/weapons/electric_state.h"

namespace engine {
class Mesh;
class NavObstacle;
class SoundSource;
class SphereCollider;
}  // namespace engine

namespace qz {

class CarPhysics;
class OnTriggerCallback;

/// A tesla tower of the stage. From the level's start it rests, charges and discharges; while discharging it strikes a
/// random robot inside its sphere with a bolt every few tenths of a second, when no wall stands between, and keeps
/// drivers out with a hole in the navigation mesh. A ring on the floor shows its reach while it is charged.
class ObstacleTeslaTurret : public Component, public IAttackable {
 public:
  float GetDamage() override { return _damage; }
  void OnStartLevel();
  void OnCompleteBattle();
  /// One strike's hit on the robot of `car`; nothing for a car without a part or a robot already dead.
  void DamageTargetInZone(Ref<CarPhysics> car);

  Ref<CarPhysics> Target() const { return _opponentAttack; }
  /// The cars inside the sphere, one entry for each of their colliders that entered.
  const std::vector<Ref<CarPhysics>>& CarsInZone() const { return _carPhysics; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ObstacleTeslaTurret, Component);
  Routine OnActiveAndInActiveElectic();
  Routine CheckRandomOpponentInZone();
  Routine StartBehavior();
  void OnTriggerEnterCallback(Ref<Collider> other);
  void OnTriggerExitCallback(Ref<Collider> other);
  void SetSphereColor(Color color, float duration);
  void ScaleRangeCircle(float scale, float duration);
  void SetNavBlocking(bool blocking);
  void StartStrikes();
  void StopStrikes();

  Ref<NavObstacle> navMeshObstacle;
  Ref<SceneObject> _pointStart;
  Ref<SceneObject> _pointEnd;
  Ref<SphereCollider> _zoneCollider;
  Ref<ParticleEffect> _electricVfx;
  Ref<Mesh> _lightningSphere;
  Ref<Mesh> _visualRangeSphere;
  Ref<SceneObject> _visualRangeCircle;  ///< One unit across at scale 1.
  float _damage = 50.f;
  float _nextAttackInSecond = 0.3f;
  float _lengthZone = 5.f;  ///< World units.
  Color activeSphereColor{0.4f, 0.85f, 1.f, 1.f};
  ElectricState _firstElectricState = ElectricState::Inactive;
  float _startDelay = 0.f;
  float _inactiveInSecond = 2.f;
  float _chargeInSecond = 1.f;
  float _activeInSecond = 3.f;
  LayerMask _ignoreMask = LayerMask::Named({"Wall"});  ///< What blocks a bolt.
  Ref<SoundSource> _audioSourceTurret;
  Ref<SceneObject> _vfxColliderPrefab;
  Ref<LightningBolt> _lightningBehavior;
  Ref<OnTriggerCallback> _triggerInZoneCallback;

  Ref<CarPhysics> _opponentAttack;
  /// Kept by the live car, so that a robot built again is a new entry and a destroyed body drops out.
  std::vector<Ref<CarPhysics>> _carPhysics;
  RoutineHandle _checkDistanceNearestOpponentInZoneCR, _startBehaviorCR, _loopActiveCR;
  Ref<Material> sphereMaterial;
};

}  // namespace qz
