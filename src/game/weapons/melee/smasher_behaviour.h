#pragma once

#include <vector>

#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Mesh;
}

namespace qz {

/// An arm on its own body, hinged to the robot, that strikes down and lifts back up for ever, by torque alone. Its
/// colliders ask it whether a contact counts: only while striking, once a cycle, and only when it closes fast enough.
class SmasherBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  /// True while the arm is in its strike window.
  bool IsEnable() const { return _isEnable; }
  int GetSmashValue() const { return smashValue; }
  float TorqueValue() const { return torqueValue; }
  /// Flips the swing: striking uses `torqueDownSpeed` (scaled while boosted), lifting `torqueUpSpeed`.
  virtual void ChangeMomentumDirection();
  /// A wait on the arm's own time scale, which boosts speed up.
  Routine CustomWaitForSeconds(float time);
  float ObjectTimeScale() const { return clock.Scale(); }

  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  /// The joint's mass scale and the first torque, which every arm starts with.
  void PrepareArm();
  /// Mass scale, random delay, then the cycle.
  virtual Routine StartSmasher();
  virtual Routine StartBehaviour_CR();
  /// Whether this arm keeps its strike window open for ever: one that never swings.
  bool IsFixedBlade() const { return torqueDownSpeed <= 0.f && torqueUpSpeed <= 0.f; }

  bool isModifyMassScale = true;
  float minForcePower = 20.f;  ///< Least closing speed of a hit, units a second.
  float torqueDownSpeed = 1500.f;
  float torqueUpSpeed = 300.f;
  float timeToLiftUp = 0.5f;  ///< Seconds of the strike.
  int smashValue = -1;        ///< +1 strikes, -1 lifts.
  float torqueValue = 0.f;
  float lastTimeDealDamage = 0.f;
  bool _isEnable = false;
  std::vector<Ref<engine::Mesh>> m_MeshRendererBooster;
  std::vector<Ref<engine::Mesh>> m_SkinnedMeshRenderer;

 private:
  ENGINE_TYPE(SmasherBehaviour, PartBehaviour);
};

}  // namespace qz
