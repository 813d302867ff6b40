#pragma once

#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class BossMapSO;
class BossSO;
class EventParams;

/// The ladder of the boss fights: the boss fight manager's, none while there is none.
Ref<BossMapSO> BossMapOfFights();

/// A goal about one boss of the ladder, named by the boss and stored by its key.
class RequireBoss_MissionProgressTracker : public MissionProgressTracker {
 public:
  Ref<BossSO> requiredBoss() const { return _requiredBoss; }
  /// The boss's name, which its robot carries.
  std::string condition1() const override;
  std::vector<std::string> Serialize() const override;

 protected:
  RequireBoss_MissionProgressTracker() = default;
  explicit RequireBoss_MissionProgressTracker(Ref<BossSO> boss) : _requiredBoss(boss) {}

  Ref<BossSO> _requiredBoss;

 private:
  ENGINE_TYPE(RequireBoss_MissionProgressTracker, MissionProgressTracker);
};

/// Beat this boss: a won boss fight against it while it is the ladder's current boss; done at once when its map
/// reward was already claimed.
class BossDefeats_Specific_ProgressTracker final : public RequireBoss_MissionProgressTracker {
 public:
  BossDefeats_Specific_ProgressTracker() = default;
  explicit BossDefeats_Specific_ProgressTracker(Ref<BossSO> boss) : RequireBoss_MissionProgressTracker(boss) {}
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(BossDefeats_Specific_ProgressTracker, RequireBoss_MissionProgressTracker);
  void OnStart(const EventParams& parameters);
  void OnFinalRound(const EventParams& parameters);

  bool _isValidMatch = false;
};

/// Claim this boss's robot: done when its robot is claimed, at the start or on any claim of a boss robot.
class BossClaim_Specific_ProgressTracker final : public RequireBoss_MissionProgressTracker {
 public:
  BossClaim_Specific_ProgressTracker() = default;
  explicit BossClaim_Specific_ProgressTracker(Ref<BossSO> boss) : RequireBoss_MissionProgressTracker(boss) {}
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(BossClaim_Specific_ProgressTracker, RequireBoss_MissionProgressTracker);
  bool IsClaimed() const;
  void OnClaimBossComplete();
};

}  // namespace qz
