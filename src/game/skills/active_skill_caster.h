#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/items/item_so.h"
#include "game/robot/combat_effect_statuses.h"

namespace qz {

class ActiveSkillCaster;
class CarPhysics;
class CardItemModule;
class QZRobot;

/// Where a skill stands: castable, cooling down, blocked, or running.
ENGINE_ENUM(SkillState, Ready, OnCooldown, Unavailable, Active);

/// A skill's settings. Setting it up adds its caster to the robot.
class ActiveSkillSO : public GachaItemSO {
 public:
  virtual float activeDuration() const { return 1.f; }
  virtual float cooldown() const { return m_Cooldown; }
  virtual CombatEffectStatuses skillBlockingEffectStatuses() const { return m_SkillBlockingEffectStatuses; }
  /// Adds this skill's caster to the robot's object and returns it.
  virtual Ref<ActiveSkillCaster> SetupSkill(Ref<QZRobot> robot) = 0;

 protected:
  float m_Cooldown = 2.f;  ///< Seconds after a cast; above 0, or the skill never leaves its cooldown.
  CombatEffectStatuses m_SkillBlockingEffectStatuses =
      CombatEffectStatuses::Immobilized | CombatEffectStatuses::Stunned;

 private:
  ENGINE_TYPE(ActiveSkillSO, GachaItemSO);
};

/// Runs a skill on the robot that carries it: its state, its cooldown, the card that each cast spends.
class ActiveSkillCaster : public Component {
 public:
  using SkillState = qz::SkillState;

  virtual float remainingActiveTime() const { return 1.f; }
  virtual float remainingCooldown() const { return m_RemainingCooldown; }
  /// Never below 0. The full cooldown starts `OnCooldown`; its end re-decides between `Ready` and `Unavailable`.
  virtual void SetRemainingCooldown(float value);
  virtual int totalSkillCastCount() const { return m_TotalSkillCastCount; }
  virtual void SetTotalSkillCastCount(int value) { m_TotalSkillCastCount = value; }
  virtual SkillState skillState() const { return m_SkillState; }
  /// Tells of a change only.
  virtual void SetSkillState(SkillState state);
  virtual Ref<QZRobot> mRobot() const { return m_Robot; }
  virtual Ref<ActiveSkillSO> GetActiveSkillSO() const = 0;

  bool IsOnCooldown() const { return skillState() == SkillState::OnCooldown; }
  bool IsCurrentlyActive() const { return skillState() == SkillState::Active; }
  /// False while the robot is dead, out of cards, running or cooling this skill, or under a blocking status.
  virtual bool IsAbleToPerformSkill() const;
  /// Whether a computer driver may cast now; it implies `IsAbleToPerformSkill`.
  virtual bool IsAbleToPerformSkillForAI() const = 0;
  /// Callers test `IsAbleToPerformSkill` first. Spends a card and reports the cast.
  virtual void PerformSkill();

  Event<ValueDataChanged<float>> onRemainingCooldownChanged;
  Event<ValueDataChanged<SkillState>> onSkillStateChanged;
  Event<ValueDataChanged<int>> onCardQuantityChanged;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override { TickCooldown(); }

  /// The first state, decided without an event, and the card subscription; run right after the caster is added.
  void InitializeBase(Ref<QZRobot> robot);
  void TickCooldown() { SetRemainingCooldown(remainingCooldown() - Time::Delta()); }
  /// Builds what needs the robot's body; runs on each build of it.
  virtual void SetupRobot() {}
  virtual void OnNumOfCardsChanged(Ref<CardItemModule> cardModule, int changedAmount);
  /// The car of the own robot; none before it is built.
  Ref<CarPhysics> OwnCar() const;
  /// Whether `robot` fights against the own robot: alive or not, not itself and not of its team.
  bool IsEnemy(const QZRobot& robot) const;

  SkillState m_SkillState = SkillState::Ready;
  float m_RemainingCooldown = 0.f;
  int m_TotalSkillCastCount = 0;
  Ref<QZRobot> m_Robot;

 private:
  ENGINE_TYPE(ActiveSkillCaster, Component);
  void OnRobotSpawned(const EventParams& parameters);

  Ref<CardItemModule> subscribedCards;
};

/// A caster of the skill asset `T`.
template <class T>
class ActiveSkillCasterOf : public ActiveSkillCaster {
 public:
  Ref<ActiveSkillSO> GetActiveSkillSO() const override { return m_ActiveSkillSO; }
  Ref<T> activeSkillSO() const { return m_ActiveSkillSO; }
  virtual void Initialize(Ref<T> activeSkillSO, Ref<QZRobot> robot) {
    m_ActiveSkillSO = activeSkillSO;
    InitializeBase(robot);
  }

 protected:
  Ref<T> m_ActiveSkillSO;

 private:
  ENGINE_GENERIC_TYPE(ActiveSkillCasterOf, ActiveSkillCaster) {}
};

/// A skill asset whose caster is `TCaster`.
template <class TData, class TCaster>
class ActiveSkillSOOf : public ActiveSkillSO {
 public:
  Ref<ActiveSkillCaster> SetupSkill(Ref<QZRobot> robot) override;

 private:
  ENGINE_GENERIC_TYPE(ActiveSkillSOOf, ActiveSkillSO) {}
};

/// The robot's scene object; kept out of line so that this header needs no robot.
Ref<SceneObject> SkillRobotObject(const Ref<QZRobot>& robot);

template <class TData, class TCaster>
Ref<ActiveSkillCaster> ActiveSkillSOOf<TData, TCaster>::SetupSkill(Ref<QZRobot> robot) {
  const Ref<TCaster> caster = SkillRobotObject(robot)->template Add<TCaster>();
  caster->Initialize(Ref<TData>(static_cast<TData*>(this)), robot);
  return caster;
}

}  // namespace qz
