/*
 * Runs the part of a skill that its casters share, as a state machine driven by the remaining
 * cooldown. PerformSkill sets Active and spends a card; the derived caster later passes the full
 * cooldown to SetRemainingCooldown, which sets OnCooldown, and the ticks count it down to 0. From
 * then on each tick chooses again between Ready and Unavailable. InitializeBase comes first, since
 * without m_Robot no cast is allowed.
 */
#include "game/skills/active_skill_caster.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/wallet.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/modules/card_item_module.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillSO) {
  FIELD(m_Cooldown);
  FIELD(m_SkillBlockingEffectStatuses);
}

ENGINE_DESCRIBE(ActiveSkillCaster) {}

Ref<SceneObject> SkillRobotObject(const Ref<QZRobot>& robot) { return robot->object(); }

void ActiveSkillCaster::OnCreate() {
  ObjectFindCache<ActiveSkillCaster>::Add(this);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &ActiveSkillCaster::OnRobotSpawned);
}

void ActiveSkillCaster::OnDestroy() {
  if (subscribedCards) subscribedCards->onNumOfCardsChanged.Remove(this, &ActiveSkillCaster::OnNumOfCardsChanged);
  ObjectFindCache<ActiveSkillCaster>::Remove(this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
}

void ActiveSkillCaster::InitializeBase(Ref<QZRobot> robot) {
  m_Robot = robot;
  // Needs m_Robot and the skill asset already set, or the answer is Unavailable;
  // ActiveSkillCasterOf::Initialize stores the asset first for this reason.
  m_SkillState = IsAbleToPerformSkill() ? SkillState::Ready : SkillState::Unavailable;
  const Ref<ActiveSkillSO> skill = GetActiveSkillSO();
  if (const Ref<CardItemModule> cards = skill ? skill->GetModule<CardItemModule>() : nullptr) {
    subscribedCards = cards;
    cards->onNumOfCardsChanged.Add(this, &ActiveSkillCaster::OnNumOfCardsChanged);
  }
}

void ActiveSkillCaster::OnRobotSpawned(const EventParams& parameters) {
  if (parameters.empty() || !m_Robot) return;
  // The event can tell of another robot's model, so the caster reacts only to its own.
  if (parameters.Find<QZRobot>(0) == m_Robot) SetupRobot();
}

void ActiveSkillCaster::OnNumOfCardsChanged(Ref<CardItemModule> cardModule, int changedAmount) {
  const int count = cardModule->numOfCards();
  // The event carries the count before and after: 4 cards now with a change of -1 gives {5, 4}.
  onCardQuantityChanged.Raise({count - changedAmount, count});
}

void ActiveSkillCaster::SetSkillState(SkillState state) {
  const SkillState old = std::exchange(m_SkillState, state);
  if (old != state) onSkillStateChanged.Raise({old, state});
}

void ActiveSkillCaster::SetRemainingCooldown(float value) {
  const float stored = value < 0.f ? 0.f : value;
  const float old = std::exchange(m_RemainingCooldown, stored);
  if (old != stored) onRemainingCooldownChanged.Raise({old, stored});
  const Ref<ActiveSkillSO> skill = GetActiveSkillSO();
  // Only the exact full value starts the cooldown, so callers pass cooldown() itself. With a
  // cooldown of 2, passing 2 sets OnCooldown, and a tick to 1.9 leaves the state alone.
  if (skill && stored == skill->cooldown()) {
    SetSkillState(SkillState::OnCooldown);
    return;
  }
  // Ticks go on at 0 during a cast, so Active is left out here; otherwise the next frame would end
  // the cast.
  if (stored <= 0.f && skillState() != SkillState::Active) {
    SetSkillState(IsAbleToPerformSkill() ? SkillState::Ready : SkillState::Unavailable);
  }
}

bool ActiveSkillCaster::IsAbleToPerformSkill() const {
  const Ref<ActiveSkillSO> skill = GetActiveSkillSO();
  if (!m_Robot || m_Robot->IsDead()) return false;
  if (!skill || skill->GetNumOfCards() < 1) return false;
  if (IsCurrentlyActive() || IsOnCooldown()) return false;
  // One shared bit is enough to block: with the default mask a robot that is only Stunned cannot
  // cast.
  return (m_Robot->CombatEffectStatuses() & static_cast<int>(skill->skillBlockingEffectStatuses())) == 0;
}

void ActiveSkillCaster::PerformSkill() {
  SetSkillState(SkillState::Active);
  SetTotalSkillCastCount(totalSkillCastCount() + 1);
  const Ref<ActiveSkillSO> skill = GetActiveSkillSO();
  if (!skill) return;
  if (skill->GetNumOfCards() > 0)
    Wallet::Transaction(ResourceLocation::None, skill->GetItemID()).SpendCards(skill, 1).Commit();
  RaiseAnalytics(DesignEvent::SkillUsage_Duel_Used, m_Robot, skill);
  RaiseAnalytics(DesignEvent::SkillUsage_Battle_Used, m_Robot, skill);
}

Ref<CarPhysics> ActiveSkillCaster::OwnCar() const {
  const Ref<QZChassis> chassis = m_Robot ? m_Robot->ChassisInstance() : nullptr;
  return chassis ? chassis->CarPhysics() : nullptr;
}

bool ActiveSkillCaster::IsEnemy(const QZRobot& robot) const {
  return m_Robot && &robot != m_Robot.get() && robot.TeamId() != m_Robot->TeamId();
}

}  // namespace qz
