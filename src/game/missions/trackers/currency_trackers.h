/*
 * Declares goals that follow a currency balance, and one that counts rewarded videos. The shared
 * base does the listening and the sign test, while the small classes stamped out by the macro
 * supply a currency and a direction. Both kinds hold their balance from InitTracker to
 * ClearTracker.
 */
#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/variables/variable.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class CurrencySO;
class EventParams;

/// Hears one balance and reports what it gained (`isEarning`) or lost.
class Currency_MissionProgressTracker : public MissionProgressTracker {
 public:
  /// The currency service must exist.
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  // Read once, in InitTracker, to choose the balance to follow.
  virtual CurrencyType currency() const = 0;
  // Read again on every balance change to decide which sign counts.
  virtual bool isEarning() const = 0;

 private:
  ENGINE_TYPE(Currency_MissionProgressTracker, MissionProgressTracker);
  void OnBalanceChanged(const ValueDataChanged<float>& change);

  // Null before InitTracker and again after ClearTracker.
  Ref<CurrencySO> balance_;
};

// `Currency` is the bare name of a CurrencyType enumerator. The body ends without a semicolon, so
// each use supplies its own.
#define QZ_CURRENCY_TRACKER(Name, Currency, Earning)                          \
  class Name final : public Currency_MissionProgressTracker {                 \
   protected:                                                                 \
    CurrencyType currency() const override { return CurrencyType::Currency; } \
    bool isEarning() const override { return Earning; }                       \
                                                                              \
   private:                                                                   \
    ENGINE_TYPE(Name, Currency_MissionProgressTracker);                       \
  }

QZ_CURRENCY_TRACKER(EarnCurrency_Count_Trophies_ProgressTracker, Medal, true);
QZ_CURRENCY_TRACKER(EarnCurrency_Count_Coins_ProgressTracker, Standard, true);
QZ_CURRENCY_TRACKER(EarnCurrency_Count_Gems_ProgressTracker, Premium, true);
// Follows the same balance as the coin-earning goal, but counts the drops.
QZ_CURRENCY_TRACKER(SpendCurrency_Count_Coins_ProgressTracker, Standard, false);
QZ_CURRENCY_TRACKER(SpendCurrency_Count_Gems_ProgressTracker, Premium, false);

#undef QZ_CURRENCY_TRACKER

/// Rewarded videos watched to their end, and video tickets spent in their place.
class WatchRVs_Count_Any_ProgressTracker final : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(WatchRVs_Count_Any_ProgressTracker, MissionProgressTracker);
  void OnCloseAd(const EventParams& parameters);
  void OnTicketsChanged(const ValueDataChanged<float>& change);

  Ref<CurrencySO> tickets_;
};

}  // namespace qz
