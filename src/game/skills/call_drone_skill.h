#pragma once

#include <memory>
#include <set>
#include <vector>

#include "game/ai/radar_detector.h"
#include "game/skills/active_skill_caster.h"

namespace engine {
class Material;
}  // namespace engine

namespace qz {

class ActiveSkillCallDroneCaster;
class DroneBehavior;

/// Brings a ring of armed drones down from the sky around the robot for a while. They follow it until an enemy comes
/// near, then all go for that enemy until it dies or strays too far; at the end they fly off.
class ActiveSkillCallDroneSO : public ActiveSkillSOOf<ActiveSkillCallDroneSO, ActiveSkillCallDroneCaster> {
 public:
  float activeDuration() const override { return _droneDuration; }

  float _droneDuration = 0.f;  ///< Seconds the drones stay.
  float _droneSpeed = 0.f;
  float _droneFlyHeight = 0.f;
  int _droneAmount = 0;
  float _operatingRangeMin = 0.f;  ///< An enemy nearer the robot than this is attacked; also the radar's reach.
  float _operatingRangeMax = 0.f;  ///< An attacked enemy farther from the robot than this is given up.
  float _appearRange = 0.f;        ///< Radius of the ring on which the drones come down.
  float _attackRange = 0.f;        ///< The drones' own firing range.
  float _droneHpPercentDmg = 0.f;
  float _droneDmgPerHitRatio = 0.f;
  Ref<DroneBehavior> _droneTemplate;
  Ref<Material> _playerMat;  ///< The local player's drones.
  Ref<Material> _enemyMat;   ///< Everybody else's.

 private:
  ENGINE_TYPE(ActiveSkillCallDroneSO, ActiveSkillSOOf<ActiveSkillCallDroneSO, ActiveSkillCallDroneCaster>);
};

ENGINE_ENUM(CallDroneState, Following, Attacking);

class ActiveSkillCallDroneCaster : public ActiveSkillCasterOf<ActiveSkillCallDroneSO> {
 public:
  using State = CallDroneState;
  static constexpr float APPPEAR_HEIGHT = 20.f;  ///< Units above the flying height that drones come from and go to.

  void Initialize(Ref<ActiveSkillCallDroneSO> asset, Ref<QZRobot> robot) override;
  float remainingActiveTime() const override { return _droneRemainDuration; }
  bool IsAbleToPerformSkillForAI() const override;
  void PerformSkill() override;

  State state() const { return _state; }
  Ref<QZRobot> target() const { return _target; }
  const std::vector<Ref<DroneBehavior>>& drones() const { return _drones; }

  /// A pooled drone of the template's class, or a new copy.
  static Ref<DroneBehavior> GetDrone(Ref<DroneBehavior> droneTemplate);
  /// Puts the drone away, inactive, for any later call.
  static void ReturnDrone(Ref<DroneBehavior> drone);
  /// The drones waiting in the pool for their class, destroyed ones left out.
  static int PooledDroneCount(Ref<DroneBehavior> droneTemplate);

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ActiveSkillCallDroneCaster, ActiveSkillCasterOf<ActiveSkillCallDroneSO>);
  void ToAttackingState(Ref<QZRobot> target);
  void ToFollowingState();
  void ClearDrones();
  /// Between the two robots' chassis; infinite when either has none.
  float DistanceTo(const Ref<QZRobot>& robot) const;

  float _droneRemainDuration = 0.f;
  State _state = State::Following;
  Ref<QZRobot> _closestRobot;
  Ref<QZRobot> _target;
  mutable RadarDetector _radarDetector;
  std::vector<Ref<DroneBehavior>> _drones;
  std::shared_ptr<std::set<int>> m_TargetID;
};

}  // namespace qz
