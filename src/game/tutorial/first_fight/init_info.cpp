/*
 * Builds one bot info from a random personal info, the configured stats and the configured
 * profile, and puts it in the enemy info variable as the component is created, for whoever reads
 * that variable afterwards.
 */
#include "game/tutorial/first_fight/init_info.h"

#include "game/ai/qz_ai_profile.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(InitInfo) {
  REQUIRED(enemyInfo);
  REQUIRED(personalInfos);
  FIELD(enemyStatSO);
  FIELD(profile);
}

void InitInfo::OnCreate() {
  enemyInfo->SetValue(std::make_shared<QZBotInfo>(GetRandomPersonalInfo(), enemyStatSO, profile));
}

std::shared_ptr<PersonalInfo> InitInfo::GetRandomPersonalInfo() {
  return personalInfos->GetRandomAnonymousBotInfo(DifficultyType::Medium);
}

}  // namespace qz
