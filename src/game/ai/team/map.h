#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"

namespace qz {

/// The team arena's places: the spawn points split into the two teams' halves, patrol and cover points.
class Map : public Singleton<Map> {
 public:
  static const std::vector<Ref<SceneObject>>& PlayerSpawnPoints();
  static std::vector<Ref<SceneObject>> PlayerTeam1SpawnPoints();
  static std::vector<Ref<SceneObject>> PlayerTeam2SpawnPoints();
  static const std::vector<Ref<SceneObject>>& PatrolPoints();
  static const std::vector<Vec3>& CoverPoints();
  static void SetActiveSpawnPoint(bool isActive);
  /// Shuffles each team's half in place and, half of the time, swaps the halves; markers take their team's colour.
  static void ShuffleSpawnPoint();

 private:
  ENGINE_TYPE(Map, Singleton<Map>);
  void OnStart() override;

  std::vector<Ref<SceneObject>> playerSpawnPoints;  ///< First half team 1's, second half team 2's; even count.
  std::vector<Ref<SceneObject>> patrolPoints;
  std::vector<Vec3> coverPoints;
};

}  // namespace qz
