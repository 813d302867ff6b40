/*
 * Keeps one health bar per robot in a map keyed by the robot. The model-spawned event makes or
 * reuses the bar, then binds it to the robot and its current body; lookup and removal work on the
 * same map.
 */
#include "game/match/hud/health_bar_spawner.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/match/hud/health_bar.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(HealthBarSpawner) {
  FIELD(isShowFlag);
  REQUIRED(healthBarPrefab);
}

void HealthBarSpawner::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this,
                                   &HealthBarSpawner::HandleRobotModelSpawned);
}

void HealthBarSpawner::OnDestroy() { GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this); }

void HealthBarSpawner::HandleRobotModelSpawned(const EventParams& parameters) {
  if (!object()->IsActive()) return;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  const Ref<SceneObject> body = parameters.Find<SceneObject>(1);
  if (!robot || !body) return;
  // Indexing inserts a null bar for a robot not seen before, which the next test fills; a robot
  // that spawns again finds its old bar and is only rebound.
  Ref<HealthBar>& bar = healthBarBindData[robot];
  if (!bar) {
    bar = Instantiate(healthBarPrefab, object());
    bar->SetSpawner(this);
    if (!isShowFlag) bar->TurnOffFlag();
  }
  bar->SetCompetitor(robot);  // Runs the setup.
  bar->SetRobotTransform(body);
}

void HealthBarSpawner::RemoveHealthBar(const Ref<HealthBar>& bar) {
  // Searches by bar, since the map is keyed by robot, and erases only the entry.
  std::erase_if(healthBarBindData, [&](const auto& entry) { return entry.second == bar; });
}

Ref<HealthBar> HealthBarSpawner::BarOf(const Ref<QZRobot>& robot) const {
  const auto found = healthBarBindData.find(robot);
  return found == healthBarBindData.end() ? nullptr : found->second;
}

}  // namespace qz
