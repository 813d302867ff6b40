#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/shop/iap/kv_iap_button.h"

namespace qz {

class DayBasedRewardSO;
class PPrefBoolVariable;
class PPrefDatetimeVariable;
class PackRewardSO;

/// The product's own buy button.
class QZ_IAPButton : public KV_IAPButton {
 private:
  ENGINE_TYPE(QZ_IAPButton, KV_IAPButton);
};

/// The gem packs: the cells of packs that also remove ads wear the mark while ads still show. A renewal strategy on
/// the section's object puts every pack at its doubled value.
class QZGemPacks : public Component {
 public:
  void OnReset();

 private:
  ENGINE_TYPE(QZGemPacks, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnRemoveAdsChanged(const ValueDataChanged<bool>& change) { UpdateRemoveAdsIcons(); }
  void UpdateRemoveAdsIcons();

  Ref<PPrefBoolVariable> removeAds;
  Ref<PPrefBoolVariable> m_IsDoubledValue;  ///< The packs are at their doubled value.
};

/// The coin packs bought with gems. A pack that the gems cannot pay for leads to the gem packs. A renewal strategy on
/// the section's object puts every pack at its doubled value until the next Monday, when it renews again.
class QZCoinPacks : public Component {
 public:
  void OnReset();

 private:
  ENGINE_TYPE(QZCoinPacks, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnUnaffordable(const EventParams& parameters);

  Ref<PPrefBoolVariable> m_IsDoubledValue;     ///< The packs are at their doubled value.
  Ref<PPrefDatetimeVariable> m_NextResetTime;  ///< The weekly strategy's next renewal.
};

/// The free packs: each comes back a while after it is claimed, and every new day brings both back at once. The
/// section's day strategy writes the time to that.
class QZFreePacksSection : public Component {
 private:
  ENGINE_TYPE(QZFreePacksSection, Component);
  void OnCreate() override;
  void OnNewDay();

  std::vector<Ref<PackRewardSO>> packs;
  Ref<DayBasedRewardSO> dayTimer;
};

}  // namespace qz
