#pragma once

#include <vector>

#include "game/robot/body/damage_interfaces.h"
#include "game/stage/obstacles/break_obstacle.h"
#include "game/stage/obstacles/explodable.h"
#include "game/stage/obstacles/traps/explosion_hits.h"

namespace engine {
class Collider;
class ParticleEffect;
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

class CarPhysics;
class EventParams;
class OnTriggerCallback;
class QZPart;

/// A fuel barrel that any weapon hit, any damage or a hard crash sets off: the blast hurts and throws the robots in
/// reach, splinters fly, and a burning patch on the ground below keeps hurting whoever stands in it for a while.
class GasolineBarrel : public Component,
                       public IAttackable,
                       public IDamagable,
                       public IBreakObstacle,
                       public IExplodable {
 public:
  /// The blast's damage, then that of one wave of the fire.
  float GetDamage() override { return hasExploded ? _damagePerWave : _damage; }
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  bool IsBroken() override { return hasExploded; }
  void Explode() override;
  void Break();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  ENGINE_TYPE(GasolineBarrel, Component);
  void HandlePartCollide(const EventParams& parameters);
  void PushRobot(const Ref<QZChassis>& chassis);
  void OnFieldEnter(Ref<Collider> other);
  void OnFieldExit(Ref<Collider> other);
  Routine StunCar(Ref<CarPhysics> car);
  Routine Burn();
  Routine ClearSplinters();
  void FinishIfDone();

  bool m_IsCollisionBreak = false;
  float _maxHealPoint = 100.f;
  float _healPoint = 100.f;
  float _lifeTime = 2.f;  ///< Seconds after the blast before the splinters start to go.
  Ref<Collider> _mainCollider;
  Ref<RigidBody> _mainrig;
  Ref<Renderer> _mainMeshObject;
  Ref<SceneObject> _objectBreak;
  float _splinterForce = 1000.f;               ///< Velocity change of each splinter.
  float _breakForceMagnitudeThreshold = 10.f;  ///< Contact impulse that breaks it.
  bool m_IsActiveGravity = false;
  float m_FallSpeed = 1.f;
  float m_ZoneExplode = 3.f;  ///< Blast radius; also how far below the fire may lie.
  float _damage = 100.f;
  float _force = 1000.f;  ///< Velocity change away from the barrel; a fifth of it lifts.
  float _stunCarPhysicsDuration = 0.1f;
  Ref<ParticleEffect> _explosionEffect;
  Ref<SceneObject> fireDoTField;
  Ref<ParticleEffect> fireDoTFieldVFX;
  Ref<OnTriggerCallback> fireDoTFieldTrigger;  ///< The fire's zone, which tells who stands in it.
  float _causeDamageSpeedPerSec = 0.2f;        ///< Seconds between two waves of the fire.
  float _damagePerWave = 6.f;
  float _duration = 3.f;  ///< Seconds the fire burns.

  std::vector<Ref<RigidBody>> _splinters;
  ExplosionHits m_Hits;
  std::vector<Ref<QZPart>> _qzPartsTrigger;
  bool hasExploded = false;
  bool hasDestroyedAllSplinters = false;
  bool hasDestroyedFireDoTField = false;
};

}  // namespace qz
