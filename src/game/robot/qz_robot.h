#pragma once

#include <map>

#include "engine/core/math/curve.h"
#include "game/boosters/booster_type.h"
#include "game/items/part_types.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/driving/stacked_bool.h"
#include "game/robot/health/competitor.h"
#include "game/robot/health/player_kda.h"
#include "game/skills/effects/combat_entity.h"
#include "game/stage/navigation/navigation_point.h"

namespace engine {
class ParticleEffect;
}

namespace qz {

class ActiveSkillCaster;
class AIBotController;
class BotController;
class CombatEffect;
class CombatEffectController;
class CarConfigSO;
class ItemSOVariable;
class QZChassis;
class QZChassisSO;
class QZLevelController;
class QZRobotStatsSO;
class QZRobotStatusVFX;
class ReviveSystem;
class VORoviBase;

/// A robot in a scene: it builds its body from the chassis in use and the parts in its slots, takes damage through
/// them, and keeps its team, multipliers and kill record.
class QZRobot : public Competitor, public INavigationPoint, public ICombatEntity {
 public:
  /// What was spawned for one slot. The chassis is the `Body` entry.
  struct Part {
    QZPartSlot PartSlotType = QZPartSlot::Body;
    std::vector<Ref<QZPart>> Parts;
  };

  static constexpr float kSmokeThreshold = 66.f / 100.f;
  static constexpr float kFireThreshold = 33.f / 100.f;

  /// Every robot that exists, previews included, in order of creation.
  static const std::vector<Ref<QZRobot>>& allRobots();
  static const std::vector<Ref<QZRobot>>& allFightingRobots();

  bool IsPreview() const { return isPreview; }
  /// A preview put up after the fights that it could touch: what it does takes nothing from the random source of
  /// play, so that no later fight goes otherwise for its having been shown.
  bool IsShowpiece() const { return isPreview && isShowpiece; }
  float ExplodeForce() const { return explodeForce; }
  void SetExplodeForce(float force) { explodeForce = force; }
  Ref<QZRobotStatsSO> RobotStatsSO() const { return robotStats; }
  /// How strongly a hit pushes, by the attacker's share of the strongest score.
  float ForceAdjustment(float ratio) const;
  int TeamId() const { return m_TeamId; }
  void SetTeamId(int id) { m_TeamId = id; }
  bool IsMatchCompleted() const { return isMatchCompleted; }
  float AtkMultiplier() const { return atkMultiplier; }
  void SetAtkMultiplier(float value) { atkMultiplier = value; }
  float HighestOverallScore() const { return highestOverallScore; }
  Ref<QZChassis> ChassisInstance() const { return chassisInstance; }
  Ref<QZRobotStatusVFX> RobotStatusVFX() const { return robotStatusVFX; }
  Ref<QZLevelController> LevelController() const { return levelController; }
  Ref<qz::AIBotController> AIBotController() const;
  Ref<qz::BotController> BotController() const;
  Ref<qz::ActiveSkillCaster> ActiveSkillCaster() const { return activeSkillCaster; }
  Ref<qz::CombatEffectController> CombatEffectController() const;
  const std::vector<Part>& PartInstances() const { return partInstances; }
  const std::shared_ptr<PlayerKDA>& GetPlayerKDA() const { return m_PlayerKDA; }
  int RobotLayer() const { return object()->layer(); }
  /// The base body's object; none without a chassis.
  Ref<SceneObject> ChassisInstanceTransform() const;
  /// The effects' statuses, and `Immobilized` while the car says so.
  int CombatEffectStatuses() const;
  Ref<QZRobot> LastRobotCauseDamageToMe() const { return lastRobotCauseDamageToMe; }

  virtual Ref<QZRobot> BuildRobot(bool isInit);
  virtual void DestroyRobot();
  void BuildPart(QZPartSlot slot);
  void RebuildPart(QZPartSlot slot);
  /// Binds the contestant and names the robot after it.
  void SetInfo(Ref<qz::PlayerInfoVariable> info);
  void SetInfo(Ref<qz::PlayerInfoVariable> info, Ref<ItemSOVariable> chassisVariable);
  void SetCurrentChassisInUse(Ref<ItemSOVariable> chassisVariable) { currentChassisInUse = chassisVariable; }
  void SetRobotStats(Ref<QZRobotStatsSO> stats) { robotStats = stats; }

  static float GetTotalHealth(const QZChassisSO& chassis);
  static float GetTotalATK(const QZChassisSO& chassis);
  static float GetAllPartPower(const QZChassisSO& chassis);
  static float GetChassisPower(const QZChassisSO& chassis);
  void CalcHighestOverallScore(const std::vector<Ref<QZRobot>>& robots);
  void IgnoreCollision(Ref<QZRobot> other, bool ignore);
  void ConsumeBooster(PvPBoosterType type);
  int GetNumOfConsumedBoosters(PvPBoosterType type) const;
  int GetTotalNumOfConsumedBoosters() const;
  void SetActiveConstraints(bool isActive);
  /// Heals `totalPercent` of the maximum, `ratePercent` every `interval` seconds; both are fractions.
  void StartHealing(Ref<ParticleEffect> particle, Ref<SceneObject> spanner, float totalPercent, float ratePercent,
                    float interval);
  /// Adds a vote to disarm when `isEnable` is false, and takes one away when it is true; then switches the weapons'
  /// logic and colliders on exactly while no vote is left.
  void EnabledAllParts(bool isEnable, bool includeInactive);
  /// Switches the weapons' logic and colliders on exactly while no vote to disarm is left, casting none.
  void ApplyArmedState(bool includeInactive);

  void HandlePartReceiveDamage(const QZPart::PartDamagedEventData& data);
  void HandlePartCauseDamage(const QZPart::PartDamagedEventData& data);
  void NotifyOnRobotDamaged(float damage, float force, Ref<Object> attacker);
  /// Reacts to the robot's present health: smoke, fire, or death.
  void HandleHealthChanged();

  bool IsAvailable() override { return !IsDead(); }
  bool IsRobotReached(QZRobot& robot) override;
  PointType GetPointType() override { return PointType::OpponentPoint; }
  Vec3 GetTargetPoint() override;

  std::string CombatName() const override { return object()->name(); }
  void SetCombatName(std::string name) override { object()->SetName(std::move(name)); }
  float CombatMaxHealth() const override { return MaxHealth(); }
  void SetCombatMaxHealth(float value) override { SetMaxHealth(value); }
  float CombatHealth() const override { return Health(); }
  void SetCombatHealth(float value) override { SetHealth(value); }
  float DamageMultiplier() const override { return atkMultiplier; }
  void SetDamageMultiplier(float value) override { atkMultiplier = value; }
  float DamageTakenMultiplier() const override { return damageTakenMultiplier; }
  void SetDamageTakenMultiplier(float value) override { damageTakenMultiplier = value; }
  float MovementSpeedMultiplier() const override { return movementSpeedMultiplier; }
  void SetMovementSpeedMultiplier(float value) override { movementSpeedMultiplier = value; }
  float RotationSpeedMultiplier() const override { return rotationSpeedMultiplier; }
  void SetRotationSpeedMultiplier(float value) override { rotationSpeedMultiplier = value; }
  bool IsStunned() const override;
  void SetStunned(bool stunned) override;
  bool IsDisarmed() const override { return isDisarmed.value(); }
  void SetDisarmed(bool disarmed) override { EnabledAllParts(!disarmed, false); }
  bool IsInvincible() const override { return isInvincible; }
  void SetInvincible(bool invincible) override { isInvincible = invincible; }
  Ref<RigidBody> CombatRigidBody() const override;
  void OnSlowApplied() override;
  void OnSlowRemoved() override {}
  void OnStunApplied() override;
  void OnStunRemoved() override;
  void OnDisarmApplied() override;
  void OnDisarmRemoved() override {}
  void OnInvincibleApplied() override {}
  void OnInvincibleRemoved() override {}
  void OnAirborneApplied() override;
  void OnAirborneRemoved() override;

  float LastTimeCauseDamage = 0.f;
  float LastTimeReceiveDamage = 0.f;
  /// When `LastRobotCauseDamageToMe` last hit; a hazard's damage since then does not make that robot's hit recent.
  float LastTimeRobotCauseDamageToMe = 0.f;
  float SizeMultiplier = 1.f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// For robots that build their bodies their own way: the chassis made, and what was spawned for each slot.
  void SetChassisInstance(Ref<QZChassis> chassis) { chassisInstance = chassis; }
  std::vector<Part>& BuiltParts() { return partInstances; }

  bool buildOnStart = false;
  bool isPreview = false;
  bool isShowpiece = false;

 private:
  ENGINE_TYPE(QZRobot, Competitor);

  void SpawnChassis(Ref<QZChassisSO> chassisAsset, Ref<SceneObject> chassisTemplate, bool isInit);
  void SpawnBotParts(const QZChassisSO& chassisAsset);
  void SetupSkill();
  void SetBotHealth();
  void SubscribePart(QZPart& part);
  void UnsubscribeCarEvents();
  void OnCarImmobilized();
  void OnCarRecoveredFromImmobilized();
  void OnRemoveAliveCompetitor();
  void OnEffectApplied(const std::shared_ptr<CombatEffect>& effect);
  void OnEffectRemoved(const std::shared_ptr<CombatEffect>& effect);
  void EnablePlayerControls(bool enabled);
  void OnHealthChangedEvent(const HealthChangedEventData&) { HandleHealthChanged(); }
  void Die();
  void OnReviveDecisionMade(bool isRevive);
  Part* FindEntry(QZPartSlot slot);
  Routine HealOverTime(float ratePercent, float interval);
  void ShowHealingEffect();
  void StopHealing();

  float explodeForce = 100.f;
  Ref<CarConfigSO> carConfigSO;
  Ref<ItemSOVariable> currentChassisInUse;
  Ref<QZRobotStatsSO> robotStats;
  Curve forceAdjustmentAnimCurve;  ///< Over the attacker's share of the strongest score; empty pushes at full force.
  float m_AssistWindowSeconds = 4.f;
  int m_TeamId = 0;
  bool isMatchCompleted = false;
  StackedBool isDisarmed;
  float atkMultiplier = 1.f;
  float movementSpeedMultiplier = 1.f;
  float rotationSpeedMultiplier = 1.f;
  float highestOverallScore = 0.f;
  Ref<QZChassis> chassisInstance;
  Ref<QZRobotStatusVFX> robotStatusVFX;
  Ref<QZLevelController> levelController;
  mutable Ref<qz::AIBotController> aiBotController;
  mutable Ref<qz::BotController> botController;
  mutable Ref<qz::CombatEffectController> combatEffectController;
  Ref<qz::ActiveSkillCaster> activeSkillCaster;
  std::vector<Part> partInstances;
  std::map<PvPBoosterType, int> consumedBoosterDictionary;
  std::shared_ptr<PlayerKDA> m_PlayerKDA;
  /// The game-clock time of each damaging robot's last hit, for assists.
  std::optional<std::vector<std::pair<std::shared_ptr<PlayerKDA>, float>>> m_RecentDamagers;
  bool isInvincible = false;
  float damageTakenMultiplier = 1.f;  ///< Kept for status effects; no damage reads it.
  Ref<QZRobot> lastRobotCauseDamageToMe;
  Ref<ReviveSystem> pendingReviveSystem;
  bool deathHandled = false;  ///< A death's consequences run once, however often health is set to 0.

  RoutineHandle healRoutine;
  Ref<SceneObject> spanner;
  Ref<VORoviBase> m_SpanerAnimEZ;
  Ref<ParticleEffect> healingParticleTemplate;
  std::vector<Ref<ParticleEffect>> m_HealingParticles;
  float m_PendingHealAmount = 0.f;
};

}  // namespace qz
