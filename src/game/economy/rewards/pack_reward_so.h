#pragma once

#include "engine/core/date_time.h"
#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace qz {

class CurrencySO;
class ItemSO;

namespace PackReward {

/// What a pack grants.
ENGINE_ENUM(PackType, Currency, Item);
/// What a pack costs.
ENGINE_ENUM(RequirementsPack, Ads, Coin, Gem);
ENGINE_ENUM(PackRewardState, Ready, Waiting);

struct CurrencyPackReward {
  qz::CurrencyType CurrencyType = qz::CurrencyType::Standard;  ///< Coins or gems.
  float Value = 0;

  ENGINE_RECORD(CurrencyPackReward);
};

struct ItemPackReward {
  Ref<qz::ItemSO> ItemSO;
  int Value = 0;  ///< Cards.

  ENGINE_RECORD(ItemPackReward);
};

struct ReducedValue {
  PackReward::RequirementsPack RequirementsPack = PackReward::RequirementsPack::Ads;
  float Value = 0;  ///< Videos to watch, or the price.

  ENGINE_RECORD(ReducedValue);
};

}  // namespace PackReward

/// A small reward that comes back after a wait: coins, gems or cards of an item, for videos, coins or gems. Its
/// last claim and its videos watched are saved under keys made from `m_Key`; the claim is paid in the same
/// transaction that records it.
class PackRewardSO : public Asset {
 public:
  virtual std::string RemainingTime() const;
  virtual std::string RemainingTimeInMinute() const;
  virtual std::string lastRewardTime() const;
  virtual void SetLastRewardTimeText(const std::string& ticks);
  /// An absent or unreadable time counts as the beginning of time: the pack is claimable.
  virtual DateTime LastRewardTime() const;
  void SetLastRewardTime(DateTime time) { SetLastRewardTimeText(std::to_string(time.ticks())); }
  virtual bool IsGetReward() const;
  virtual std::string AdsKey() const;
  virtual void ResetWatchedAds();
  virtual void SetAdsValue(int value);
  virtual bool IsClaim() const;
  virtual void ResetReward();
  virtual void ResetNow();
  /// Pays the price and the reward, and starts the wait, all at once; refused whole when the pack is not claimable.
  virtual bool Claim(const ResourceLocationProvider* provider);
  virtual void ActivePack();

  bool m_IsShowingCurrency() const { return PackType == PackReward::PackType::Currency; }
  int GetTotalAdsWatched() const;
  bool IsEnoughAds() const;
  /// Seconds until the pack can be claimed again; at most zero once it can.
  double RemainingSeconds() const;

  Ref<Sprite> icon;
  std::string m_Key;
  Ref<CurrencySO> CurrencySO_Stand;
  Ref<CurrencySO> CurrencySO_Premium;
  PackReward::PackType PackType = PackReward::PackType::Currency;
  int TimeWaitingForReward = 0;  ///< Seconds between two claims.
  PackReward::ReducedValue ReducedValue;
  PackReward::CurrencyPackReward CurrencyPack;
  PackReward::ItemPackReward ItemPack;

 private:
  ENGINE_TYPE(PackRewardSO, Asset);
  std::string TimeKey() const { return "Time-" + m_Key; }
};

}  // namespace qz
