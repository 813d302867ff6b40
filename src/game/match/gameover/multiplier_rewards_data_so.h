#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/motion/multiply_reward_arc.h"

namespace qz {

class HighestAchievedPPrefFloatTracker;
class PPrefIntVariable;

/// The offer, after a won match, to multiply the coins by watching a video: from which medal count it exists, how
/// often it comes, how often the better zones come, and the zones of duels and of the other modes.
class MultiplierRewardsDataSO : public Asset {
 public:
  /// The zones of one mode: the usual ones and the better ones.
  struct SegmentConfigMode {
    std::vector<MultiplyRewardArc::SegmentInfo> NomalSegments;
    std::vector<MultiplyRewardArc::SegmentInfo> PromotedSegments;

    ENGINE_RECORD(SegmentConfigMode);
  };

  struct Config {
    int m_ShowingTrophyThreshold = 100;  ///< Highest medals ever reached from which the offer exists.
    int m_NormalSetFrequency = 1;        ///< Offered at every N-th eligible victory.
    int m_PromotedSetFrequency = 3;      ///< Declined offers after which the better zones come.
    /// Shared, not copied, by `DeepCopy`: a test group's zones stay the live ones.
    std::shared_ptr<SegmentConfigMode> m_SingleModeSegment = std::make_shared<SegmentConfigMode>();
    std::shared_ptr<SegmentConfigMode> m_BattleModeSegment = std::make_shared<SegmentConfigMode>();

    int showingTrophyThreshold() const { return m_ShowingTrophyThreshold; }
    int normalSetFrequency() const { return m_NormalSetFrequency; }
    int promotedSetFrequency() const { return m_PromotedSetFrequency; }
    const SegmentConfigMode& SingleModeSegment() const { return *m_SingleModeSegment; }
    const SegmentConfigMode& BattleModeSegment() const { return *m_BattleModeSegment; }
    void DeepCopy(const Config& other);

    ENGINE_RECORD(Config);
  };

  Config& config() { return m_Config; }
  const Config& config() const { return m_Config; }
  Ref<PPrefIntVariable> normalSetCountVar() const { return m_NormalSetCountVar; }
  Ref<PPrefIntVariable> promotedSetCountVar() const { return m_PromotedSetCountVar; }

  bool IsEnoughTrophy() const;
  /// The eligible-victory counter stands at 0.
  bool IsAbleToShowMultiplierRewards() const;
  bool IsAbleToShowPromotedRewards() const;

 private:
  ENGINE_TYPE(MultiplierRewardsDataSO, Asset);

  Config m_Config;
  Ref<PPrefIntVariable> m_NormalSetCountVar;
  Ref<PPrefIntVariable> m_PromotedSetCountVar;
  Ref<HighestAchievedPPrefFloatTracker> m_HighestTrophiesVar;
};

}  // namespace qz
