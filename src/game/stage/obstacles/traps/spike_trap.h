#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/part_behaviour.h"

namespace engine {
class Collider;
class NavObstacle;
}  // namespace engine

namespace qz {

class OnCollisionCallback;
class QZPartSO;

/// Floor spikes that stab up on a timer. The hit box, switched on only for the thrust, hurts through its own weapon
/// collider; a robot that survives the stab is bounced off.
class SpikeTrap : public PartBehaviour {
 public:
  ENGINE_NESTED_ENUM(SpikeState, Inactive, Active);

  bool IsDamage() const { return _isDamage; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(SpikeTrap, PartBehaviour);
  Routine StartBehavior();
  void SetDown();
  void Thrust();
  void OnSpikeCollisionEnter(const Contact& contact);

  Ref<SceneObject> _spikes;
  Ref<SceneObject> _wallFake;
  Ref<NavObstacle> _navMeshObstacle;
  Ref<OnCollisionCallback> _spikeOnCollisionCallback;
  Ref<Collider> _triggerBox;
  SpikeState _firstState = SpikeState::Inactive;
  ForceMode _forceMode = ForceMode::Force;
  float _force = 5.f;
  float _startDelay = 0.f;
  float _inactiveInSecond = 2.f;  ///< Seconds down.
  float _activeInSecond = 3.f;    ///< Seconds from the start of the thrust until the spikes go down.
  Ref<QZPartSO> _spikeTrapSO;
  bool _isDamage = false;
  RoutineHandle _startBehaviorCR;
};

}  // namespace qz
