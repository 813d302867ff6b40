#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace qz {

class PPrefBoolVariable;

/// Whether the open-now offer runs: bought for a limited time or for good. While it runs, a box that has no room in
/// the dock opens through the offer instead of for gems or a video.
class OpenNowOfferManager : public Asset {
 public:
  bool IsApplyingOpenNow() const;

  Event<> OnLimitedStateChanged;
  Event<> OnPermanentStateChanged;

 private:
  ENGINE_TYPE(OpenNowOfferManager, Asset);
  void OnEnable() override;
  void OnDisable() override;
  void OnLimited(const ValueDataChanged<bool>&) { OnLimitedStateChanged.Raise(); }
  void OnPermanent(const ValueDataChanged<bool>&) { OnPermanentStateChanged.Raise(); }

  Ref<PPrefBoolVariable> m_LimitedState;
  Ref<PPrefBoolVariable> m_PermanentState;
};

}  // namespace qz
