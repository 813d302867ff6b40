#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/items/item_so.h"
#include "game/robot/combat_effect_statuses.h"

namespace qz {

class ActiveSkillCaster;
class QZRobot;

/// Where a skill stands: castable, cooling down, blocked, or running.
ENGINE_ENUM(SkillState, Ready, OnCooldown, Unavailable, Active);

/// A skill's settings. Setting it up adds its caster to the robot.
class ActiveSkillSO : public GachaItemSO {
 public:
  virtual float activeDuration() const { return 1.f; }
  virtual float cooldown() const { return m_Cooldown; }
  virtual CombatEffectStatuses skillBlockingEffectStatuses() const { return m_SkillBlockingEffectStatuses; }
  virtual Ref<ActiveSkillCaster> SetupSkill(Ref<QZRobot> robot) = 0;

 protected:
  float m_Cooldown = 2.f;  ///< Seconds after a cast.
  CombatEffectStatuses m_SkillBlockingEffectStatuses =
      CombatEffectStatuses::Immobilized | CombatEffectStatuses::Stunned;

 private:
  ENGINE_TYPE(ActiveSkillSO, GachaItemSO);
};

/// Runs a skill on the robot that carries it.
class ActiveSkillCaster : public Component {
 public:
  using SkillState = qz::SkillState;

  virtual float remainingActiveTime() const { return 1.f; }
  virtual float remainingCooldown() const { return m_RemainingCooldown; }
  virtual SkillState skillState() const { return m_SkillState; }
  /// Tells of a change only.
  virtual void SetSkillState(SkillState state);
  virtual int totalSkillCastCount() const { return m_TotalSkillCastCount; }
  virtual Ref<QZRobot> mRobot() const { return m_Robot; }
  virtual Ref<ActiveSkillSO> GetActiveSkillSO() const = 0;
  /// Whether a computer driver may cast now. Each caster adds its own conditions, such as targets in reach.
  virtual bool IsAbleToPerformSkillForAI() const { return skillState() == SkillState::Ready; }
  virtual void PerformSkill() = 0;

  Event<ValueDataChanged<float>> onRemainingCooldownChanged;
  Event<ValueDataChanged<SkillState>> onSkillStateChanged;
  Event<ValueDataChanged<int>> onCardQuantityChanged;

 protected:
  SkillState m_SkillState = SkillState::Ready;
  float m_RemainingCooldown = 0.f;
  int m_TotalSkillCastCount = 0;
  Ref<QZRobot> m_Robot;

 private:
  ENGINE_TYPE(ActiveSkillCaster, Component);
};

}  // namespace qz
