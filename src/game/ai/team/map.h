#pragma once

#include "game/foundation/singleton.h"
#include "game/stage/navigation/navigation_point.h"

namespace qz {

class BotController;

/// The team arena's layout for its bots and its spawner: the spawn points of both sides, where to patrol, where to
/// hide and which power-ups lie about.
class Map : public Singleton<Map> {
 public:
  static std::vector<Ref<SceneObject>>& PlayerSpawnPoints();
  /// The first half of the spawn points.
  static std::vector<Ref<SceneObject>> PlayerTeam1SpawnPoints();
  /// The half that follows the first.
  static std::vector<Ref<SceneObject>> PlayerTeam2SpawnPoints();
  static std::vector<Ref<SceneObject>>& PatrolPoints();
  static std::vector<Vec3>& CoverPoints();
  /// Gathered from the map's object and its active children whenever the list is empty.
  static std::vector<INavigationPoint*>& PowerupPoints();

  static void SetActiveSpawnPoint(bool isActive);
  /// Shuffles each team's points, lets the teams swap sides half of the time and colours the points by side.
  static void ShuffleSpawnPoint();
  /// A cover point that no enemy reaches first or sees; the zero vector and false when there is none.
  static bool TryFindCoverPoint(BotController& bot, Vec3& point);
  /// Whether an enemy of the bot gets to `point` no later than the bot, or can see it.
  static bool IsDangerousPoint(BotController& bot, Vec3 point);
  /// The nearest available power-up that is not dangerous.
  static bool TryFindPowerupPoint(BotController& bot, INavigationPoint*& powerup);

  std::vector<Ref<SceneObject>> playerSpawnPoints;
  std::vector<Ref<SceneObject>> patrolPoints;
  std::vector<Vec3> coverPoints;
  std::vector<Ref<Collider>> coverColliders;

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(Map, Singleton<Map>);

  static Map& Current();

  std::vector<INavigationPoint*> powerupPoints;
  std::vector<Ref<Component>> powerupOwners;  ///< Each point's component: a point whose owner is gone is let go.
};

}  // namespace qz
