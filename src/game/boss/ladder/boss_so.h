#pragma once

#include <memory>
#include <string>

#include "game/foundation/prelude.h"
#include "game/items/reward_group_info.h"
#include "game/stage/qz_pvp_stage.h"

namespace qz {

class AIBotInfo;
class QZChassisSO;
class QZ_AIProfile;

/// One boss of the ladder: who it is, where and with what it fights, and what beating it pays.
class BossSO : public Asset {
 public:
  const std::string& Key() const { return m_Key; }

  std::string IsClaimedPPrefKey() const { return m_Key + "_IsClaimed"; }
  /// The map reward was claimed: the stored integer is exactly 1.
  bool IsClaimed() const;
  void SetIsClaimed(bool claimed);

  std::string IsFirstTimeFightingPPrefKey() const { return m_Key + "_IsFirstTimeFighting"; }
  bool IsFirstTimeFighting() const;
  void SetIsFirstTimeFighting(bool value);

  /// Where the videos watched towards claiming the robot are counted (`BossClaimByRVSO`).
  std::string ClaimByRVAmountKey() const { return m_Key + "_ClaimByRVAmount"; }

  std::string m_Key;  ///< Unique in the ladder and never changed: saves refer to it.
  std::shared_ptr<AIBotInfo> botInfo;
  QZPvPStage stage;
  Ref<QZChassisSO> chassisSO;
  float unlockedTrophyAmount = 0;  ///< Medals before it can be fought without a video; 0 is none.
  int claimByRVAmount = 1;         ///< Videos that claim its robot.
  Ref<QZ_AIProfile> AIProfile;
  RewardGroupInfo gameOverRewardGroupInfo;  ///< Paid in the unlock scene once it is beaten.
  RewardGroupInfo bossMapRewardGroupInfo;   ///< Claimed on its map node once it is beaten.

 private:
  ENGINE_TYPE(BossSO, Asset);
};

}  // namespace qz
