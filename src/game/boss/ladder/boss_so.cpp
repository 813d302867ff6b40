/*
 * Describes a boss's asset fields and keeps two flags about it in Preferences, under keys that
 * start with m_Key. Both are written as 1 or 0 and read as true for exactly 1.
 */
#include "game/boss/ladder/boss_so.h"

#include "engine/storage/preferences.h"
#include "game/ai/qz_ai_profile.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"

namespace qz {

ENGINE_DESCRIBE(BossSO) {
  REQUIRED(m_Key);
  REQUIRED(botInfo);
  FIELD(stage);
  REQUIRED(chassisSO);
  FIELD(unlockedTrophyAmount);
  FIELD(claimByRVAmount);
  FIELD(AIProfile);
  FIELD(gameOverRewardGroupInfo);
  FIELD(bossMapRewardGroupInfo);
}

bool BossSO::IsClaimed() const { return Preferences::GetInt(IsClaimedPPrefKey()) == 1; }
void BossSO::SetIsClaimed(bool claimed) { Preferences::SetInt(IsClaimedPPrefKey(), claimed ? 1 : 0); }

// BossInfoNode writes true here when a fight is started.
bool BossSO::IsFirstTimeFighting() const { return Preferences::GetInt(IsFirstTimeFightingPPrefKey()) == 1; }
void BossSO::SetIsFirstTimeFighting(bool value) { Preferences::SetInt(IsFirstTimeFightingPPrefKey(), value ? 1 : 0); }

}  // namespace qz
