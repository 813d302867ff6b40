#include "game/ai/team/map.h"

#include "game/framework/helpers/list_ext.h"

namespace qz {

ENGINE_DESCRIBE(Map) {
  FIELD(playerSpawnPoints);
  FIELD(patrolPoints);
  FIELD(coverPoints);
}

namespace {
const std::vector<Ref<SceneObject>> kNoPoints;
const std::vector<Vec3> kNoCover;
}  // namespace

void Map::OnStart() { SetActiveSpawnPoint(false); }

const std::vector<Ref<SceneObject>>& Map::PlayerSpawnPoints() {
  const auto map = Instance();
  return map ? map->playerSpawnPoints : kNoPoints;
}

std::vector<Ref<SceneObject>> Map::PlayerTeam1SpawnPoints() {
  const auto& points = PlayerSpawnPoints();
  const size_t half = points.size() / 2;
  return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(half)};
}

std::vector<Ref<SceneObject>> Map::PlayerTeam2SpawnPoints() {
  const auto& points = PlayerSpawnPoints();
  const size_t half = points.size() / 2;
  return {points.begin() + static_cast<std::ptrdiff_t>(half), points.begin() + static_cast<std::ptrdiff_t>(2 * half)};
}

const std::vector<Ref<SceneObject>>& Map::PatrolPoints() {
  const auto map = Instance();
  return map ? map->patrolPoints : kNoPoints;
}

const std::vector<Vec3>& Map::CoverPoints() {
  const auto map = Instance();
  return map ? map->coverPoints : kNoCover;
}

void Map::SetActiveSpawnPoint(bool isActive) {
  for (const auto& point : PlayerSpawnPoints()) {
    if (point) point->SetActive(isActive);
  }
}

void Map::ShuffleSpawnPoint() {
  const auto map = Instance();
  if (!map) return;
  auto first = PlayerTeam1SpawnPoints();
  auto second = PlayerTeam2SpawnPoints();
  ListExt::Shuffle(first);
  ListExt::Shuffle(second);
  // The teams swap ends of the arena half of the time; an odd last point belongs to neither and drops out.
  auto& points = map->playerSpawnPoints;
  points.clear();
  if (Random().Value() < 0.5f) {
    points.insert(points.end(), second.begin(), second.end());
    points.insert(points.end(), first.begin(), first.end());
  } else {
    points.insert(points.end(), first.begin(), first.end());
    points.insert(points.end(), second.begin(), second.end());
  }
  SetActiveSpawnPoint(true);
}

}  // namespace qz
