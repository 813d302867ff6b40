/*
 * Describes the contestant types and ends the life of stats made for one match.
 */
#include "game/progression/identity/player_info.h"

#include "game/ai/qz_ai_profile.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"

namespace qz {

ENGINE_DESCRIBE(PlayerInfo) { FIELD(personalInfo); }
ENGINE_DESCRIBE(QZPlayerInfo) { FIELD(robotStatsSO); }
ENGINE_DESCRIBE(QZBotInfo) { FIELD(aiProfile); }
ENGINE_DESCRIBE(PlayerInfoVariable) {}

QZPlayerInfo::~QZPlayerInfo() {
  // Flagged stats must belong to one contestant, as the first to go destroys them.
  if (robotStatsSO && robotStatsSO->isMadeForOneMatch) DestroyAsset(robotStatsSO);
}

}  // namespace qz
