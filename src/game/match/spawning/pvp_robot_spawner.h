#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ItemSOVariable;
class PlayerInfoVariable;
class QZRobot;

/// Puts the robots of the player's match onto the arena's spawn points when its level starts: the player first, then
/// one computer robot for each other contestant, the first half of the list on the player's team.
class PvPRobotSpawner : public Component {
 public:
  /// Shuffled by the arena's map on first use, then kept.
  const std::vector<Ref<SceneObject>>& SpawnPoints();
  void SpawnPlayerRobot();
  void SpawnAllBotRobots();
  /// Tells every robot the highest stats score among them.
  void CalcHighestOverallScore();
  /// The first fight's single bots, each on its own layer counting down from 30.
  void SpawnBotRobotFTUE(Ref<PlayerInfoVariable> infoVariable, Ref<ItemSOVariable> chassisSOVariable, int index);

  const std::vector<Ref<QZRobot>>& Robots() const { return robots; }

 private:
  ENGINE_TYPE(PvPRobotSpawner, Component);
  void OnStart() override;
  Ref<QZRobot> SpawnAt(Ref<QZRobot> prefab, int index);

  Ref<QZRobot> playerRobotPrefab;
  Ref<QZRobot> botRobotPrefab;
  bool isRandomPoint = true;  ///< Kept for authored data; spawn points are always the map's shuffled ones.
  int spawnIndex = 1;
  std::vector<Ref<QZRobot>> robots;
  std::optional<std::vector<Ref<SceneObject>>> spawnPoints;
};

}  // namespace qz
