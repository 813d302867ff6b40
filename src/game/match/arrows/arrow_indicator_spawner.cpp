/*
 * Reacts to each spawned robot model by giving an opponent an arrow or by moving the existing
 * arrows to the local player's new body. arrowList and arrowRobots are parallel, so an entry must
 * be added to or removed from both together. Models may arrive in either order: arrows made before
 * the player's robot follow playerTransform, and FollowPlayer() moves them over later.
 */
#include "game/match/arrows/arrow_indicator_spawner.h"

#include "engine/camera/camera_director.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/match/arrows/arrow_indicator.h"
#include "game/match/arrows/notify_on_visible.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(ArrowIndicatorSpawner) {
  REQUIRED(arrowIndicatorPrefab);
  FIELD(playerTransform);
}

void ArrowIndicatorSpawner::OnCreate() {
  if (const Ref<CameraDirector> brain = ObjectFindCache<CameraDirector>::Get()) {
    _mainCamera = brain->object()->Get<Camera>();
  }
  // Covers both a scene without a camera director and a director whose object has no camera.
  if (!_mainCamera) _mainCamera = MainCameraFindCache::Get();
  // Every robot of the level announces its model; the spawner hears them itself.
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this,
                                   &ArrowIndicatorSpawner::HandleBotModelSpawned);
}

void ArrowIndicatorSpawner::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
}

// Prefers the first child of the chassis's first child and falls back to the chassis itself. The
// result is null while the robot has no chassis, so callers check it or pass on an empty follow
// object.
Ref<SceneObject> ArrowIndicatorSpawner::BodyPoint(const Ref<QZRobot>& robot) {
  const Ref<SceneObject> body = robot->ChassisInstanceTransform();
  if (!body) return nullptr;
  if (body->ChildCount() > 0 && body->Child(0)->ChildCount() > 0) return body->Child(0)->Child(0);
  return body;
}

bool ArrowIndicatorSpawner::IsOpponent(const Ref<QZRobot>& robot) const {
  // Arrows point at opponents only: a teammate is no threat to look for. The side is known from the layer, which is
  // set before the first build, when the team may not be.
  return LayerName(robot->object()->layer()).starts_with("EnemyPart");
}

void ArrowIndicatorSpawner::HandleBotModelSpawned(const EventParams& parameters) {
  // The subscription lasts until OnDestroy(), so events can still arrive while the object is
  // inactive.
  if (!object()->IsActive()) return;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  if (!robot) return;
  const auto info = robot->PersonalInfo();
  if (info && info->isLocal()) {
    // Compared before playerRobot is overwritten; afterwards it would always be true. The same
    // robot spawning a model again means that the player is back.
    const bool returning = playerRobot == robot;
    playerRobot = robot;
    Start(FollowPlayer());
    if (returning) {
      for (size_t i = 0; i < arrowList.size(); ++i) {
        // Opponents that are dead at this moment are left out; their arrows return when their own
        // model spawns again.
        if (arrowList[i] && arrowRobots[i] && !arrowRobots[i]->IsDead()) arrowList[i]->Revive();
      }
    }
    return;
  }
  if (!IsOpponent(robot)) return;
  const Ref<SceneObject> point = BodyPoint(robot);
  if (!point) return;
  // The arrow later finds its dead opponent through this component, so it has to sit on the very
  // point passed to Init().
  point->GetOrAdd<NotifyOnVisible>();
  const auto known = std::ranges::find(arrowRobots, robot);
  if (known != arrowRobots.end()) {
    // A respawned opponent gets its arrow back, aimed at its new body.
    const Ref<ArrowIndicator> arrow = arrowList[known - arrowRobots.begin()];
    if (arrow) {
      arrow->Init(playerRobot ? BodyPoint(playerRobot) : playerTransform, point);
      arrow->Revive();
      return;
    }
    // Reached when the robot is known but its arrow is gone. The arrowList entry goes first
    // because erasing from arrowRobots invalidates known, which supplies the index.
    arrowList.erase(arrowList.begin() + (known - arrowRobots.begin()));
    arrowRobots.erase(known);
  }
  const Ref<ArrowIndicator> arrow = Instantiate(arrowIndicatorPrefab);
  if (_mainCamera) arrow->SetCamera(_mainCamera);
  arrowList.push_back(arrow);
  arrowRobots.push_back(robot);
  arrow->Init(playerRobot ? BodyPoint(playerRobot) : playerTransform, point);
}

Routine ArrowIndicatorSpawner::FollowPlayer() {
  // The player's model can spawn before any opponent's, when there is no arrow to move yet.
  co_await Until([this] { return !arrowList.empty(); });
  if (!playerRobot) co_return;
  const Ref<SceneObject> point = BodyPoint(playerRobot);
  if (!point) co_return;
  for (const Ref<ArrowIndicator>& arrow : arrowList) {
    if (!arrow) break;
    // Puts the arrow on the new body at once; following alone would cover at most 3 units per
    // frame.
    arrow->object()->SetPosition(point->Position());
    arrow->SetFollowObject(point);
  }
}

}  // namespace qz
