/*
 * On creation, puts a new contestant with the player's shared identity into the seat variable.
 */
#include "game/progression/identity/local_player_seat.h"

#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/local_player_personal_info.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(LocalPlayerSeat) {
  REQUIRED(m_Seat);
  REQUIRED(m_PlayerDatabaseSO);
  FIELD(m_RobotStatsSO);
}

void LocalPlayerSeat::OnCreate() {
  // If nothing has asked for the identity before, this call also stores a random name for a player
  // without one.
  m_Seat->SetValue(std::make_shared<QZPlayerInfo>(m_PlayerDatabaseSO->localPlayerPersonalInfo(), m_RobotStatsSO));
}

}  // namespace qz
