#pragma once

#include <vector>

#include "engine/effects/lines/lightning_bolt.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/physics.h"
#include "game/weapons/electric_state.h"
#include "game/weapons/part_behaviour.h"

namespace engine {
class Mesh;
class SoundSource;
class SphereCollider;
}  // namespace engine

namespace qz {

class CarPhysics;
class OnTriggerCallback;

/// Guards a sphere around itself in a cycle of rest, charge and discharge; while discharging it strikes a random robot
/// part inside the sphere with a bolt every few tenths of a second, when nothing stands in the way.
class TeslaTuretBehavior : public PartBehaviour {
 public:
  void OnCompleteBattle();
  /// One strike's hit; nothing for a part without a body or without damage intake.
  void DamageTargetInZone(Ref<QZPart> part);
  static Ref<QZPart> GetQZPart(const Collider& collider);
  static Ref<CarPhysics> GetCarPhysics(const Collider& collider);
  static Vec3 AimPoint(const QZPart& part);

  Ref<QZPart> Target() const { return _qzpartAttack; }
  /// The parts inside the sphere, one entry for each collider that entered.
  const std::vector<Ref<QZPart>>& PartsInZone() const { return _qzparts; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(TeslaTuretBehavior, PartBehaviour);
  Routine OnActiveAndInActiveElectic();
  Routine CheckRandomOpponentInZone();
  Routine StartBehavior();
  void OnTriggerEnterCallback(Ref<Collider> other);
  void OnTriggerExitCallback(Ref<Collider> other);
  void SetSphereColor(Color color, float duration);
  void StartStrikes();
  void StopStrikes();

  Ref<SceneObject> _pointStart;
  Ref<SceneObject> _pointEnd;
  Ref<SphereCollider> _zoneCollider;
  Ref<ParticleEffect> _electricVfx;
  Ref<Mesh> _lightningSphere;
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

  Ref<QZPart> _qzpartAttack;
  std::vector<Ref<QZPart>> _qzparts;
  /// The part that stands for each robot in the sphere, by its live car: a new body is a new entry.
  std::vector<std::pair<Ref<CarPhysics>, Ref<QZPart>>> _qzPartInZoneSaveDictionary;
  RoutineHandle _checkDistanceNearestOpponentInZoneCR, _startBehaviorCR, _loopActiveCR;
  Ref<Material> sphereMaterial;
};

}  // namespace qz
