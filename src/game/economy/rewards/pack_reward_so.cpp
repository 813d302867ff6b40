/*
 * Decides when a timed pack can be claimed, and carries out the claim. The time of the last
 * reward, the count of watched ads and the activation mark live in the preferences, under keys of
 * their own. IsClaim joins the price with the wait; Claim checks it, gathers cost and grant in one
 * wallet transaction, and queues the reset that starts the next wait.
 */
#include "game/economy/rewards/pack_reward_so.h"

#include "engine/core/format.h"
#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(PackReward::CurrencyPackReward) {
  FIELD(CurrencyType);
  FIELD(Value);
}

ENGINE_DESCRIBE(PackReward::ItemPackReward) {
  FIELD(ItemSO);
  FIELD(Value);
}

ENGINE_DESCRIBE(PackReward::ReducedValue) {
  FIELD(RequirementsPack);
  FIELD(Value);
}

ENGINE_DESCRIBE(PackRewardSO) {
  FIELD(icon);
  REQUIRED(m_Key);
  FIELD(CurrencySO_Stand);
  FIELD(CurrencySO_Premium);
  FIELD(PackType);
  FIELD(TimeWaitingForReward).Note("Seconds.");
  FIELD(ReducedValue);
  FIELD(CurrencyPack);
  FIELD(ItemPack);
  ACTION(ResetNow);
  ACTION(ResetReward);
}

std::string PackRewardSO::lastRewardTime() const { return Preferences::GetString(TimeKey(), "0"); }
void PackRewardSO::SetLastRewardTimeText(const std::string& ticks) { Preferences::SetString(TimeKey(), ticks); }

// Only this writes the text, but a damaged store can hold anything: then the pack is simply due.
DateTime PackRewardSO::LastRewardTime() const { return ParseTicks(lastRewardTime()).value_or(DateTime::Min()); }

// Falls below 0 once the pack is due: a wait of 3600 s that began 600 s ago gives 3000, and one
// that began 4000 s ago gives -400.
double PackRewardSO::RemainingSeconds() const {
  return TimeWaitingForReward - (DateTime::Now() - LastRewardTime()).TotalSeconds();
}

bool PackRewardSO::IsGetReward() const {
  return (DateTime::Now() - LastRewardTime()).TotalSeconds() > TimeWaitingForReward;
}

std::string PackRewardSO::RemainingTime() const {
  const TimeSpan left = TimeSpan::FromSeconds(RemainingSeconds());
  return FormatText("{0:00}h{1:00}m{2:00}s", left.Hours(), left.Minutes(), left.Seconds());
}

std::string PackRewardSO::RemainingTimeInMinute() const {
  const TimeSpan left = TimeSpan::FromSeconds(RemainingSeconds());
  return FormatText("{0:00}MIN {1:00}s", left.Minutes(), left.Seconds());
}

std::string PackRewardSO::AdsKey() const { return "Ads" + m_Key; }
int PackRewardSO::GetTotalAdsWatched() const { return Preferences::GetInt(AdsKey(), 0); }
// Adds to the count rather than replacing it: with 2 watched, a `value` of 1 stores 3.
void PackRewardSO::SetAdsValue(int value) { Preferences::SetInt(AdsKey(), GetTotalAdsWatched() + value); }
void PackRewardSO::ResetWatchedAds() { Preferences::SetInt(AdsKey(), 0); }
bool PackRewardSO::IsEnoughAds() const { return ReducedValue.Value <= static_cast<float>(GetTotalAdsWatched()); }

// The price and the wait must both be met. A pack priced in a currency whose asset is not set
// cannot be claimed, even at a price of 0.
bool PackRewardSO::IsClaim() const {
  switch (ReducedValue.RequirementsPack) {
    case PackReward::RequirementsPack::Coin:
      return CurrencySO_Stand && CurrencySO_Stand->value() >= ReducedValue.Value && IsGetReward();
    case PackReward::RequirementsPack::Gem:
      return CurrencySO_Premium && CurrencySO_Premium->value() >= ReducedValue.Value && IsGetReward();
    case PackReward::RequirementsPack::Ads:
      return IsEnoughAds() && IsGetReward();
  }
  return false;
}

void PackRewardSO::ResetReward() {
  ResetWatchedAds();
  SetLastRewardTime(DateTime::Now());
}

// Dates the last reward back by one full wait, so the pack falls due as soon as the clock moves
// on. The count of watched ads is untouched.
void PackRewardSO::ResetNow() { SetLastRewardTime(DateTime::Now().AddSeconds(-TimeWaitingForReward)); }

// Takes effect once per stored key. The order matters: ResetReward clears the ads but starts a
// full wait, which ResetNow then cancels; the other way round, the first claim would have to wait.
void PackRewardSO::ActivePack() {
  if (Preferences::HasKey(m_Key)) return;
  Preferences::SetInt(m_Key, 1);
  ResetReward();
  ResetNow();
}

bool PackRewardSO::Claim(const ResourceLocationProvider* provider) {
  if (!IsClaim()) {
    LogWarning("You Can Not Claim! {}", m_Key);
    return false;
  }
  // Without a provider the pack's own key names the item, and the transaction is marked
  // unreported.
  Wallet::Transaction tx(provider ? provider->GetLocation() : ResourceLocation::None,
                         provider ? provider->GetItemId() : m_Key);
  if (!provider) tx.Unreported();
  switch (ReducedValue.RequirementsPack) {
    case PackReward::RequirementsPack::Coin:
      tx.Spend(CurrencySO_Stand, ReducedValue.Value);
      break;
    case PackReward::RequirementsPack::Gem:
      tx.Spend(CurrencySO_Premium, ReducedValue.Value);
      break;
    case PackReward::RequirementsPack::Ads:
      break;  // The videos were counted as they were watched.
  }
  if (PackType == PackReward::PackType::Item) {
    // This return and the one for an unsupported currency leave before Commit, after the cost was
    // added to the transaction.
    if (!ItemPack.ItemSO) return false;
    // The cards first, then the unlock: a locked item that asks for those cards opens with them.
    tx.AddCards(ItemPack.ItemSO, ItemPack.Value).Then([item = ItemPack.ItemSO] { item->TryUnlockItem(true, true); });
  } else if (CurrencyPack.CurrencyType == CurrencyType::Standard) {
    tx.Acquire(CurrencySO_Stand, CurrencyPack.Value);
  } else if (CurrencyPack.CurrencyType == CurrencyType::Premium) {
    tx.Acquire(CurrencySO_Premium, CurrencyPack.Value);
  } else {
    LogError("{} grants {}, which a pack cannot", m_Key, EnumName(CurrencyPack.CurrencyType));
    return false;
  }
  // Queued rather than run here, so a return before Commit keeps the wait and the ad count as they
  // were.
  tx.Then([this] { ResetReward(); });
  return tx.Commit();
}

}  // namespace qz
