#pragma once

#include "game/framework/motion/multiply_reward_arc.h"

namespace engine {
class Text;
}

namespace qz {

class ModeVariable;
class MultiplierRewardsDataSO;

/// The gauge of the coin multiplier on the end screen. Its zones come from the offer's settings for the chosen mode,
/// the better ones once enough offers were declined, and its pointer moves in the space of the pointer's parent.
class QZMultiplyRewardArc : public MultiplyRewardArc {
 public:
  bool IsPromoted() const { return m_IsPromoted; }
  float CurrentWeight() const { return m_CurrentWeight; }
  const std::vector<SegmentInfo>& NomalSegments() const;
  const std::vector<SegmentInfo>& PromotedSegments() const;
  const std::vector<SegmentInfo>& GetSegmentInfos() const {
    return m_IsPromoted ? PromotedSegments() : NomalSegments();
  }

  /// Each step of the swing, with the multiplier under the pointer.
  std::function<void(float)> OnChangeMultiplier;

 protected:
  Routine CR_StartRun() override;

 private:
  ENGINE_TYPE(QZMultiplyRewardArc, MultiplyRewardArc);

  Ref<ModeVariable> m_CurrentMode;
  Ref<MultiplierRewardsDataSO> m_DataSO;
  std::vector<Ref<Text>> m_Texts;  ///< The zones' labels, in zone order.
  float m_CurrentWeight = 0.f;
  bool m_IsPromoted = false;
};

}  // namespace qz
