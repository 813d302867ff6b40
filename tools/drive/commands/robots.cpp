// The fighting robots as matchmaking made them.
#include "drive/command.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"

namespace qz::drive {

DRIVE_COMMAND("robots", "prints each fighting robot: team, stats score, health, whether it is the player's, name") {
  driver.Game();
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    const Ref<QZRobotStatsSO> stats = robot->RobotStatsSO();
    // A robot without stats prints a score of 0 rather than stopping the list. The name comes last
    // because it may hold spaces; the fields before it can then still be split by position.
    fmt::print("robot team {} score {:.0f} health {:.0f}/{:.0f} player {} {}\n", robot->TeamId(),
               stats ? stats->value() : 0.f, robot->Health(), robot->MaxHealth(), IsLocalPlayer(*robot) ? 1 : 0,
               robot->object()->name());
  }
}

}  // namespace qz::drive
