#include "game/match/boss/nerf_boss.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(NerfBoss) {
  FIELD(atkCoef);
  FIELD(hpCoef);
  FIELD(numOfBossesToNerf);
  REQUIRED(currentBossIndexVar);
}

void NerfBoss::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &NerfBoss::OnModelSpawned);
}

void NerfBoss::OnModelSpawned(Ref<QZRobot> robot, Ref<SceneObject>, bool isInit) {
  if (currentBossIndexVar->value() > numOfBossesToNerf - 1) return;
  // Only the boss's first build in the match; a rebuilt boss keeps what it was given, and the player is never touched.
  if (!robot || !isInit) return;
  if (const auto info = robot->PersonalInfo(); info && info->isLocal()) return;
  robot->SetMaxHealth(robot->MaxHealth() * hpCoef);
  robot->SetAtkMultiplier(robot->AtkMultiplier() * atkCoef);
}

}  // namespace qz
