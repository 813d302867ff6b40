/*
 * Spawns the player's robot on point 0 and the match's bots on later points, collecting them in
 * one list. Every spawn goes through `SpawnAt`, which gives null when a point is missing, and the
 * callers then leave that robot out. Once the list is filled, each robot is handed the whole of it
 * to work out the highest score.
 */
#include "game/match/spawning/pvp_robot_spawner.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "game/ai/team/map.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(PvPRobotSpawner) {
  REQUIRED(playerRobotPrefab);
  REQUIRED(botRobotPrefab);
  FIELD(isRandomPoint);
  FIELD(spawnIndex);
}

void PvPRobotSpawner::OnStart() {
  robots.clear();
  SpawnPlayerRobot();
  SpawnAllBotRobots();
  CalcHighestOverallScore();
}

const std::vector<Ref<SceneObject>>& PvPRobotSpawner::SpawnPoints() {
  // The optional tells "not asked yet" from an empty list, so the shuffle happens once even when
  // the map has no points.
  if (!spawnPoints) {
    Map::ShuffleSpawnPoint();
    spawnPoints = Map::PlayerSpawnPoints();
  }
  return *spawnPoints;
}

Ref<QZRobot> PvPRobotSpawner::SpawnAt(Ref<QZRobot> prefab, int index) {
  const auto& points = SpawnPoints();
  if (index < 0 || index >= static_cast<int>(points.size()) || !points[index]) {
    LogError("The arena has no spawn point {} of the {} its match needs", index, points.size());
    return nullptr;
  }
  const auto& point = points[index];
  return Instantiate(prefab, point->Position(), point->Rotation(), object());
}

void PvPRobotSpawner::SpawnPlayerRobot() {
  const auto robot = SpawnAt(playerRobotPrefab, 0);
  if (!robot) return;
  robot->BuildRobot(true);
  robot->SetTeamId(1);
  robots.push_back(robot);
}

void PvPRobotSpawner::SpawnAllBotRobots() {
  const auto manager = ObjectFindCache<QZPvPMatchManager>::Get();
  if (!manager) return;
  const auto match = std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer());
  if (!match) return;
  const auto& contestants = match->Contestants();
  const int count = static_cast<int>(contestants.size());
  const int playerSide = LayerOf("PlayerPart");
  const int enemySide = LayerOf("EnemyPart");
  for (int i = 0; i < count; ++i) {
    const auto& seat = contestants[i];
    if (seat && seat->value() && seat->value()->isLocal()) continue;
    // Point 0 is the player's, so contestant i takes point i + 1, and a skipped seat leaves its
    // point unused.
    const auto robot = SpawnAt(botRobotPrefab, i + 1);
    if (!robot) continue;
    // With six contestants, 6 / 2 = 3, so seats 0 and 1 join team 1, the player's, and the later
    // ones team 0.
    const bool ally = i + 1 < count / 2;
    robot->object()->SetLayer(ally ? playerSide : enemySide);
    robot->SetTeamId(ally ? 1 : 0);
    robot->SetInfo(seat);
    robot->BuildRobot(true);
    robots.push_back(robot);
  }
}

void PvPRobotSpawner::CalcHighestOverallScore() {
  for (const auto& robot : robots) {
    if (robot) robot->CalcHighestOverallScore(robots);
  }
}

void PvPRobotSpawner::SpawnBotRobotFTUE(Ref<PlayerInfoVariable> infoVariable, Ref<ItemSOVariable> chassisSOVariable,
                                        int index) {
  const auto robot = SpawnAt(botRobotPrefab, index);
  if (!robot) return;
  robot->object()->SetLayer(31 - spawnIndex);
  ++spawnIndex;
  robot->SetInfo(infoVariable, chassisSOVariable);
  robot->BuildRobot(true);
  robots.push_back(robot);
  // The newcomer may hold a new highest score, so robots spawned earlier are told again as well.
  CalcHighestOverallScore();
}

}  // namespace qz
