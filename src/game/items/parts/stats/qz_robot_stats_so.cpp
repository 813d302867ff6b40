/*
 * Finds a robot's parts through its chassis variable and keeps two results: the stats by slot and
 * their total. Reads fill them when they are empty. In an asset with Player in its name, a card
 * event raises the general stat event, and that event's handler rebuilds both. The preview type
 * rebuilds the total on every read instead.
 */
#include "game/items/parts/stats/qz_robot_stats_so.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(QZRobotStatsSO) {
  FIELD_AS(chassisInUse, "m_ChassisInUseVariableSO");
  FIELD_AS(skillInUse, "m_SkillInUseVariableSO");
}

void QZRobotStatsSO::OnEnable() {
  if (name().find("Player") == std::string::npos) return;
  using enum CharacterUIEventCode;
  for (const auto change : {OnGearCardEquip, OnGearCardUnEquip, OnGearCardUpgrade}) {
    GameEventHandler::AddActionEvent(EnumValue(change), this,
                                     [] { GameEventHandler::Invoke(QZGeneralEventCode::OnAnyStatChanged); });
  }
  GameEventHandler::AddActionEvent(QZGeneralEventCode::OnAnyStatChanged, this, &QZRobotStatsSO::ForceUpdateStats);
}

void QZRobotStatsSO::OnDisable() {
  // Comes before the name test, so that a one-match loadout gives up its variables whatever its
  // name.
  if (isMadeForOneMatch) {
    DestroyAsset(chassisInUse);
    DestroyAsset(skillInUse);
  }
  if (name().find("Player") == std::string::npos) return;
  using enum CharacterUIEventCode;
  for (const auto change : {OnGearCardEquip, OnGearCardUnEquip, OnGearCardUpgrade}) {
    GameEventHandler::RemoveActionEvent(change, this);
  }
  GameEventHandler::RemoveActionEvent(QZGeneralEventCode::OnAnyStatChanged, this);
}

std::shared_ptr<IPartStats> QZRobotStatsSO::stats() const {
  if (!m_CombinationRobotStats) m_CombinationRobotStats = std::make_shared<CompoundRobotStats>(statsOfRobot());
  return m_CombinationRobotStats;
}

ENGINE_DESCRIBE(QZRobotStatsSO_Preview) {}

std::shared_ptr<IPartStats> QZRobotStatsSO_Preview::stats() const {
  // Goes to the chassis directly, past the kept map, so that a swapped part counts at once.
  const auto combined = std::make_shared<CompoundRobotStats>(GetRobotPartStats());
  const_cast<QZRobotStatsSO_Preview*>(this)->SetStats(combined);
  return combined;
}

const PartStatsBySlot& QZRobotStatsSO::statsOfRobot() const {
  if (!m_StatsOfRobot) m_StatsOfRobot = GetRobotPartStats();
  return *m_StatsOfRobot;
}

void QZRobotStatsSO::SetStatsOfRobot(OrderedMap<QZPartSlot, std::shared_ptr<IPartStats>> parts) {
  // Ownership moves in first, because the slot map below takes plain pointers from here.
  givenStats = std::move(parts);
  m_StatsOfRobot.emplace();
  for (const auto& [slot, part] : givenStats) (*m_StatsOfRobot)[slot] = part.get();
}

PartStatsBySlot QZRobotStatsSO::GetRobotPartStats() const {
  const auto chassis = chassisInUse ? chassisInUse->value().As<QZChassisSO>() : nullptr;
  // Without a chassis the map is empty, and its total scores (0 + 5) * 0 * 0.1 = 0.
  return chassis ? chassis->GetRobotPartStats() : PartStatsBySlot();
}

void QZRobotStatsSO::ForceUpdateStats() {
  // Replaces given stats too, and must precede the total, which is built from this map.
  m_StatsOfRobot = GetRobotPartStats();
  m_CombinationRobotStats = std::make_shared<CompoundRobotStats>(*m_StatsOfRobot);
}

}  // namespace qz
