#pragma once

#include <vector>

#include "game/skills/active_skill_caster.h"

namespace qz {

class ActiveSkillScorpionBotsCaster;
class ScorpionBehavior;

/// Throws a row of walking bombs onto the ground in front of the robot.
class ActiveSkillScorpionBotsSO : public ActiveSkillSOOf<ActiveSkillScorpionBotsSO, ActiveSkillScorpionBotsCaster> {
 public:
  float m_ScorpionAmout = 5.f;  ///< Made while the index is below it.
  float m_DamagePercent = 5.f;  ///< Of the owner's maximum health, for each blast.
  float m_LifeTime = 5.f;       ///< Seconds of walking before a bomb goes off where it stands.
  float m_MoveSpeed = 3.f;
  float m_RayDistanceWall = 1.f;
  float m_FromDampingTime = 0.1f, m_ToDampingTime = 0.5f;  ///< Seconds a turn takes.
  float m_DetectionRadius = 2.f;
  float m_MinDictanceAttack = 1.f;
  float m_TimeWarning = 2.f;  ///< Seconds of ticking between landing and the blast.
  float m_JumpHeight = 2.f, m_JumpDuration = 0.5f;
  float m_ZoneExplode = 5.f;
  float m_DetectRobotRadiusZoneAI = 5.f;
  LayerMask m_WallLayer;   ///< What shortens the row's throw.
  LayerMask m_RobotLayer;  ///< Where the computer driver looks for robots.
  Ref<ScorpionBehavior> m_ScorpionBehaviorPrefab;

 private:
  ENGINE_TYPE(ActiveSkillScorpionBotsSO, ActiveSkillSOOf<ActiveSkillScorpionBotsSO, ActiveSkillScorpionBotsCaster>);
};

class ActiveSkillScorpionBotsCaster : public ActiveSkillCasterOf<ActiveSkillScorpionBotsSO> {
 public:
  bool IsAbleToPerformSkill() const override;
  bool IsAbleToPerformSkillForAI() const override;
  void PerformSkill() override;
  const std::vector<Ref<ScorpionBehavior>>& scorpions() const { return m_Scorpions; }
  /// Where each of `count` bombs lands: a row across the front, `reach` ahead, 1.5 apart.
  static std::vector<Vec3> RowSpots(Vec3 position, Vec3 forward, Vec3 right, float reach, int count);

 protected:
  void OnFrame() override;
  void OnDestroy() override;
  void SetupRobot() override { m_Scorpions.clear(); }

 private:
  ENGINE_TYPE(ActiveSkillScorpionBotsCaster, ActiveSkillCasterOf<ActiveSkillScorpionBotsSO>);
  void DetectRobot();
  void ClearScorpion();
  Routine DeployScorpions();
  Routine MoveScorpion(Ref<ScorpionBehavior> scorpion, Vec3 target, Ref<SceneObject> robotTransform);

  std::vector<Ref<ScorpionBehavior>> m_Scorpions;
  bool m_IsHasRobotInZone = false;
};

}  // namespace qz
