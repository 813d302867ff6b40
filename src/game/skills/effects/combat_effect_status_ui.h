#pragma once

#include "game/skills/effects/combat_effect.h"

namespace qz {

class CombatEffectController;
class HealthBar;
class RoundedProgressBar;

/// Beside a robot's health bar: while the robot is stunned or slowed, a badge with a draining bar takes the place of
/// its name and flag.
class CombatEffectStatusUI : public Component {
 public:
  void OnBeingStunnedOrSlowed(float stunDuration);
  void OnRecoveryFromStunned();
  bool IsBadgeShown() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(CombatEffectStatusUI, Component);
  void OnSetupCompleted();
  void OnEffectApplied(const CombatEffectPtr& effect);
  void OnEffectRemoved(const CombatEffectPtr& effect);
  Routine ShowStunUI_CR(float stunDuration);
  void Unsubscribe();

  Ref<HealthBar> m_HealthBar;
  Ref<SceneObject> m_PlayerInfoUI;
  Ref<SceneObject> m_StunEffectUI;
  Ref<RoundedProgressBar> m_StunProgressBar;
  RoutineHandle m_ShowStunUICoroutine;
  Ref<CombatEffectController> subscribed;
};

}  // namespace qz
