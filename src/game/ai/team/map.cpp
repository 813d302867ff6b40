#include "game/ai/team/map.h"

#include <algorithm>

#include "engine/core/sorting.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/ai/team/bot_controller.h"
#include "game/foundation/const.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/framework/helpers/list_ext.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(Map) {
  FIELD(playerSpawnPoints);
  FIELD(patrolPoints);
  FIELD(coverPoints);
  FIELD(coverColliders);
}

namespace {

constexpr float kSightHeight = 1.f;

std::vector<Ref<Material>> MaterialsOf(const Ref<SceneObject>& point) {
  const Ref<Renderer> renderer = point ? point->Get<Renderer>() : nullptr;
  return renderer ? renderer->SharedMaterials() : std::vector<Ref<Material>>{};
}

void Paint(const Ref<SceneObject>& point, const std::vector<Ref<Material>>& materials) {
  if (const Ref<Renderer> renderer = point ? point->Get<Renderer>() : nullptr) renderer->SetSharedMaterials(materials);
}

}  // namespace

Map& Map::Current() {
  const Ref<Map> map = Instance();
  if (!map) throw std::runtime_error("The stage has no Map");
  return *map;
}

void Map::OnStart() {
  SetActiveSpawnPoint(false);
  // Room for every point there is, switched on or not, and for some more that come later.
  constexpr size_t kRoomToSpare = 16;
  size_t points = kRoomToSpare;
  object()->EachInChildren<Component>(
      [&](Component& component) {
        points += dynamic_cast<INavigationPoint*>(&component) != nullptr;
        return true;
      },
      Inactive::Include);
  powerupPoints.reserve(points);
  powerupOwners.reserve(points);
}

std::vector<Ref<SceneObject>>& Map::PlayerSpawnPoints() { return Current().playerSpawnPoints; }

std::vector<Ref<SceneObject>> Map::PlayerTeam1SpawnPoints() {
  const auto& all = PlayerSpawnPoints();
  return {all.begin(), all.begin() + static_cast<long>(all.size() / 2)};
}

std::vector<Ref<SceneObject>> Map::PlayerTeam2SpawnPoints() {
  const auto& all = PlayerSpawnPoints();
  const long half = static_cast<long>(all.size() / 2);
  return {all.begin() + half, all.begin() + 2 * half};
}

std::vector<Ref<SceneObject>>& Map::PatrolPoints() { return Current().patrolPoints; }
std::vector<Vec3>& Map::CoverPoints() { return Current().coverPoints; }

std::vector<INavigationPoint*>& Map::PowerupPoints() {
  Map& map = Current();
  const bool anyGone = std::any_of(map.powerupOwners.begin(), map.powerupOwners.end(),
                                   [](const Ref<Component>& owner) { return !owner; });
  if (anyGone) {
    map.powerupPoints.clear();
    map.powerupOwners.clear();
  }
  // Gathered in the room kept from the start, building no list, as this runs when a bot is hit, in the middle of a
  // physics step.
  if (map.powerupPoints.empty()) {
    map.object()->EachInChildren<Component>([&](Component& component) {
      if (auto* point = dynamic_cast<INavigationPoint*>(&component)) {
        map.powerupPoints.push_back(point);
        map.powerupOwners.push_back(&component);
      }
      return true;
    });
  }
  return map.powerupPoints;
}

void Map::SetActiveSpawnPoint(bool isActive) {
  for (const Ref<SceneObject>& point : PlayerSpawnPoints()) {
    if (point) point->SetActive(isActive);
  }
}

void Map::ShuffleSpawnPoint() {
  auto& all = PlayerSpawnPoints();
  if (all.empty()) return;
  const std::vector<Ref<Material>> team1 = MaterialsOf(all.front());
  const std::vector<Ref<Material>> team2 = MaterialsOf(all.back());
  std::vector<Ref<SceneObject>> first = PlayerTeam1SpawnPoints();
  std::vector<Ref<SceneObject>> second = PlayerTeam2SpawnPoints();
  ListExt::Shuffle(first);
  ListExt::Shuffle(second);
  const bool swap = Random().Value() < 0.5f;
  all = swap ? second : first;
  const auto& back = swap ? first : second;
  all.insert(all.end(), back.begin(), back.end());
  const size_t half = all.size() / 2;
  for (size_t i = 0; i < all.size(); ++i) Paint(all[i], i < half ? team1 : team2);
  SetActiveSpawnPoint(true);
}

bool Map::IsDangerousPoint(BotController& bot, Vec3 point) {
  // An enemy is a danger at the point if it gets there no later than the bot or sees it. Its way there is costly to ask
  // and the line of sight is not, so that is asked first where asking for the way changes nothing: the agent is
  // switched on for the question when it is off, and the navigation brings itself up to date at its first question in
  // a frame, which the bot's own way, asked first, has put behind it.
  const Ref<NavAgent> ownAgent = bot.Agent();
  const float cost = BotControllerExtensions::CalculateTravelCost(bot, point);
  const auto& enemies =
      bot.TeamId() == 1 ? BotController::AllBotControllersTeam2() : BotController::AllBotControllersTeam1();
  const LayerMask sight =
      Physics::kDefaultLayers & ~Const::QZLayerMask::Ground() & ~LayerMask::Of(bot.object()->layer());
  for (const Ref<BotController>& enemy : enemies) {
    if (!enemy || enemy->IsDead()) continue;
    const Ref<NavAgent> agent = enemy->Agent();
    const bool wayFirst = !ownAgent || !agent || !agent->IsEnabled();
    const auto nearer = [&] { return BotControllerExtensions::CalculateTravelCost(*enemy, point) <= cost; };
    if (wayFirst && nearer()) return true;
    // From the enemy's body, which is where it sees from and which the ray must not take for a wall. A body's origin
    // and a point on the floor lie at the foot of a wall, so the ray runs at the height of a gun.
    const Vec3 from = enemy->GetTargetPoint() + kUp * kSightHeight;
    const Vec3 offset = point + kUp * kSightHeight - from;
    const float distance = Length(offset);
    if (distance < 1e-4f) return true;
    const Ref<QZRobot> own = enemy->Robot();
    const bool blocked = Physics::RaycastAny(from, offset, distance, sight, Triggers::Ignore, [&](const CastHit& hit) {
      return !own || hit.collider->object()->GetInParents<QZRobot>() != own;
    });
    if (!blocked) return true;
    if (!wayFirst && nearer()) return true;
  }
  return false;
}

bool Map::TryFindCoverPoint(BotController& bot, Vec3& point) {
  auto& covers = CoverPoints();
  ListExt::Shuffle(covers);
  for (const Vec3& cover : covers) {
    if (!IsDangerousPoint(bot, cover)) {
      point = cover;
      return true;
    }
  }
  point = kZero;
  return false;
}

bool Map::TryFindPowerupPoint(BotController& bot, INavigationPoint*& powerup) {
  auto& points = PowerupPoints();
  const Vec3 here = bot.GetTargetPoint();
  // Nearest first, the equally near in the order they had: sorted in place, as the library's stable sort takes
  // memory and this runs when a bot is hit, in the middle of a physics step. An arena has a handful of them.
  SortInPlace(points, [&](INavigationPoint* point) { return Length(point->GetTargetPoint() - here); });
  for (INavigationPoint* point : points) {
    if (point->IsAvailable() && !IsDangerousPoint(bot, point->GetTargetPoint())) {
      powerup = point;
      return true;
    }
  }
  powerup = nullptr;
  return false;
}

}  // namespace qz
