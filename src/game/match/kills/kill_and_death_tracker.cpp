#include "game/match/kills/kill_and_death_tracker.h"

#include "engine/core/time.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(KillAndDeathTracker) { FIELD(maxThresholdToCountKill); }

void KillAndDeathTracker::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &KillAndDeathTracker::HandleAnyPlayerDied);
}

void KillAndDeathTracker::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this); }

void KillAndDeathTracker::HandleAnyPlayerDied(const EventParams& parameters) {
  const Ref<QZRobot> victim = parameters.Find<QZRobot>(0);
  if (!victim) return;
  Ref<QZRobot> killer;
  // The robot's own last hit counts, not the last damage of any kind: a floor that burns the victim long after a
  // robot touched it would otherwise hand that robot the kill.
  if (Time::Now() - victim->LastTimeRobotCauseDamageToMe < maxThresholdToCountKill &&
      victim->LastRobotCauseDamageToMe()) {
    killer = victim->LastRobotCauseDamageToMe();
    ++robotKillDeathInfos[killer].kills;
  }
  ++robotKillDeathInfos[victim].deaths;
  GameEventHandler::Invoke(KillingSystemEvent::OnKillDeathInfosUpdated, Ref<KillAndDeathTracker>(this), killer, victim);
}

}  // namespace qz
