#pragma once

#include "game/robot/health/competitor.h"

namespace engine {
class Mesh;
}

namespace qz {

class CarConfigSO;
class QZChassis;
class QZRobot;

/// The blast that throws damage fragments off.
class FragmentBlastSO : public Asset {
 public:
  float explosiveForce = 6.f;  ///< A speed change, units a second.
  float explosiveDamageRange = 3.f;
  float explosiveUpwardsModifier = 1.f;

 private:
  ENGINE_TYPE(FragmentBlastSO, Asset);
};

/// Dents the body and throws pieces off as health falls through set levels.
class QZDamagedVisualController : public Component {
 public:
  struct DamageLevel {
    float m_HealthPercentage = 0.f;  ///< Of the maximum.
    std::string m_BlendshapeName;
    std::vector<Ref<SceneObject>> m_BreakingFragments;

    ENGINE_RECORD(DamageLevel);
  };

  /// The last level, counting down, whose fraction lies strictly below the health's; -1 for none.
  int CalcHealthPercentageLevelIndex(float health, float maxHealth) const;
  void Break(int index);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZDamagedVisualController, Component);
  void OnHealthChanged(const Competitor::HealthChangedEventData& data);

  Ref<FragmentBlastSO> m_ConfigSO;
  Ref<QZChassis> m_QZChassis;
  std::vector<Ref<Mesh>> m_SkinMeshRenderers;
  std::vector<DamageLevel> m_DamageLevels;
  Ref<QZRobot> m_Robot;
};

}  // namespace qz
