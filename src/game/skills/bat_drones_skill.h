#pragma once

#include <vector>

#include "game/skills/active_skill_caster.h"

namespace qz {

class ActiveSkillScorpionBotBatDroneCaster;
class BatDroneBehavior;

/// Sends a swarm of flying drones up above the robot. They shoot laser bolts at the nearest enemy, burst on contact,
/// and at the end of their life dive into an enemy or spin away into the sky.
class ActiveSkillBatDroneSO : public ActiveSkillSOOf<ActiveSkillBatDroneSO, ActiveSkillScorpionBotBatDroneCaster> {
 public:
  float m_DroneAmount = 0.f;  ///< Made while the index is below it, so a fraction counts as one more.
  float m_FollowHeightOffset = 0.f;
  float m_SeparationRadiusDrone = 0.f;
  float m_AvoidanceStrength = 0.f;
  float m_AttackZone = 0.f;  ///< Units around the owner in which a drone finds its prey.
  float m_ZoneExplode = 0.f;
  float m_ExpiresDuration = 0.f;  ///< Seconds of a drone's life; the cooldown starts this long after the cast.
  float m_DroneRemainDuration = 0.f;
  float m_FireRate = 0.f;  ///< Seconds between two bolts of one drone.
  float m_DamagePerHitRatio = 0.f;
  float m_DamageLazerMaxHealthPercent = 0.f;      ///< Of the owner's maximum health, each second, by all bolts.
  float m_DamageExplosionMaxHealthPercent = 0.f;  ///< Of the owner's maximum health, for each burst.
  float m_DetectRobotRadiusZoneAI = 0.f;
  LayerMask m_RobotLayermask;
  Ref<BatDroneBehavior> m_BatDroneBase;

 private:
  ENGINE_TYPE(ActiveSkillBatDroneSO, ActiveSkillSOOf<ActiveSkillBatDroneSO, ActiveSkillScorpionBotBatDroneCaster>);
};

class ActiveSkillScorpionBotBatDroneCaster : public ActiveSkillCasterOf<ActiveSkillBatDroneSO> {
 public:
  bool IsAbleToPerformSkillForAI() const override;
  void PerformSkill() override;
  const std::vector<Ref<BatDroneBehavior>>& drones() const { return m_BatDroneBehaviors; }
  bool IsHasRobotInZone() const { return m_IsHasRobotInZone; }

 protected:
  void OnFrame() override;
  void OnDestroy() override;
  void SetupRobot() override { m_BatDroneBehaviors.clear(); }

 private:
  ENGINE_TYPE(ActiveSkillScorpionBotBatDroneCaster, ActiveSkillCasterOf<ActiveSkillBatDroneSO>);
  void DetectRobot();
  void ClearDrone();
  void Appear();
  Routine WaitingResetCoolDown();

  std::vector<Ref<BatDroneBehavior>> m_BatDroneBehaviors;
  bool m_IsHasRobotInZone = false;
};

}  // namespace qz
