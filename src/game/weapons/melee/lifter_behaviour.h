#pragma once

#include <vector>

#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class Mesh;
}  // namespace engine

namespace qz {

class EventParams;
class QZRobot;

/// A flipper plate on its own body. A part that stays on it is hit once and flung up, weakly or, by chance,
/// strongly; the plate holds up for a while and comes down again. It hurts directly, never through its colliders.
class LifterBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  static constexpr float kHeavyMass = 50.f;  ///< The plate's, while robots are on it.
  static constexpr float kLightMass = 2.5f;
  static constexpr float kHeavyConnectedMassScale = 0.1f;

  bool IsLifting() const { return lifterValue > 0; }
  bool IsTorqueUp() const { return _isTorqueUp; }
  float TorquePower() const;
  void ChangeMomentumDirection();
  void SetTimeScale(float scale) { clock.recorded = scale / clock.boost.scale; }
  float ObjectTimeScale() const { return clock.Scale(); }
  void OnModelSpawned(const EventParams& parameters);

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 private:
  ENGINE_TYPE(LifterBehaviour, PartBehaviour);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Ref<engine::Collider> other) override;
  void OnTriggerStay(Ref<engine::Collider> other) override;
  void OnTriggerExit(Ref<engine::Collider> other) override;

  Routine StartLifter();
  Routine IgnoreCollisions();
  Routine DelayTorqueUp(Ref<QZPart> part);
  Routine DelayTorqueDown();
  Ref<QZRobot> OwnRobot() const;
  /// Heavy while any robot is on the plate.
  void UpdateMass();

  float torqueDownSpeed = 0.f;  ///< Raises the plate, and holds it down before the first lift.
  float torqueUpSpeed = 0.f;    ///< Lowers it after a lift.
  float _forceWeak = 0.f;       ///< Upward speed of a weak fling.
  float _forceStrong = 0.f;
  float _holdUpDuration = 0.f;                              ///< Seconds up, on the lifter's own clock.
  float _percentForceStrong = 0.f;                          ///< In steps of 10.
  std::vector<Ref<engine::Collider>> preventWallColliders;  ///< Meet walls only.
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;

  int lifterValue = 1;  ///< +1 lowered, -1 raised.
  float torqueValue = 0.f;
  bool _isForceUp = false;
  bool _isTorqueUp = false;
  float _timeTorqueDown = 0.f;
  float _timeTorqueUp = 0.3f;
  RoutineHandle _delayTorqueUpCR;
  RoutineHandle _delayTorqueDownCR;
  Ref<engine::ConfigurableJoint> lifterJoint;
  std::vector<std::pair<Ref<QZRobot>, int>> robotInsideLifterDict;
};

}  // namespace qz
