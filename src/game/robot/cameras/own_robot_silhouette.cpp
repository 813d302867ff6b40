/*
 * Waits for robot models to spawn and, for the local player's, writes the silhouette colour into
 * the meshes under its chassis. The colour is applied at that moment only, so a later change of it
 * shows from the next spawn.
 */
#include "game/robot/cameras/own_robot_silhouette.h"

#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(OwnRobotSilhouette) { FIELD(color); }

void OwnRobotSilhouette::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &OwnRobotSilhouette::OnModelSpawned);
}

void OwnRobotSilhouette::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
}

void OwnRobotSilhouette::OnModelSpawned(const EventParams& params) {
  const Ref<QZRobot> robot = params.Find<QZRobot>(0);
  if (!robot || !IsLocalPlayer(*robot)) return;
  // The chassis carries the weapons, so one walk over it marks the whole robot.
  if (!robot->ChassisInstance()) return;
  // Inactive meshes are marked too, so parts that are hidden at spawn have the colour when they
  // appear.
  for (const Ref<Mesh>& mesh : robot->ChassisInstance()->object()->GetAllInChildren<Mesh>(Inactive::Include)) {
    mesh->showsThrough = color;
  }
}

}  // namespace qz
