/*
 * On creation, combines the local player's personal info from the database with the robot stats in
 * a new player info and stores it in the shared variable. Each creation makes a fresh object
 * rather than updating an earlier one.
 */
#include "game/match/hud/local_player_info_setter.h"

#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/local_player_personal_info.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(LocalPlayerInfoSetter) {
  REQUIRED(m_PlayerDatabaseSO);
  REQUIRED(m_RobotStatsOfLocalPlayer);
  REQUIRED(m_PlayerInfoOfLocalPlayer);
  ORDER(-10);  // Before the robots that build from the variable.
}

void LocalPlayerInfoSetter::OnCreate() {
  m_PlayerInfoOfLocalPlayer->SetValue(
      std::make_shared<QZPlayerInfo>(m_PlayerDatabaseSO->localPlayerPersonalInfo(), m_RobotStatsOfLocalPlayer));
}

}  // namespace qz
