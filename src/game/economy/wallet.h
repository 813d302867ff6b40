#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"

namespace qz {

class CurrencySO;
class ItemSO;

/// The one door for money, cards and prizes. A change of balances is a `Transaction`: described, checked whole,
/// applied whole and committed to the disk at once, or refused whole with nothing changed and one logged warning.
class Wallet {
 public:
  /// One change of balances and cards, with what it buys and the claim it pays.
  ///
  ///     Wallet::Transaction tx(ResourceLocation::TrophyRoad, "milestone_12");
  ///     tx.Spend(CurrencyType::Premium, 100).Acquire(CurrencyType::Standard, 1000).AddCards(part, 5);
  ///     tx.Then([&] { record.claimed = true; }).Claim("trophy_road/12");
  ///     if (tx.Commit()) ...
  class Transaction {
   public:
    /// `location` and `itemId` are reported with every change.
    Transaction(ResourceLocation location, std::string itemId);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// A price: the whole transaction is refused when the balance is short.
    Transaction& Spend(CurrencyType type, float amount);
    Transaction& Spend(Ref<CurrencySO> currency, float amount);
    /// A prize.
    Transaction& Acquire(CurrencyType type, float amount);
    Transaction& Acquire(Ref<CurrencySO> currency, float amount);
    /// Reported at a place of its own, or not at all when `report` is null.
    Transaction& Spend(CurrencyType type, float amount, const IResourceLocationProvider* report);
    Transaction& Acquire(CurrencyType type, float amount, const IResourceLocationProvider* report);
    Transaction& Spend(Ref<CurrencySO> currency, float amount, const IResourceLocationProvider* report);
    Transaction& Acquire(Ref<CurrencySO> currency, float amount, const IResourceLocationProvider* report);
    /// Cards of an item that holds cards.
    Transaction& AddCards(Ref<ItemSO> item, int count);
    Transaction& SpendCards(Ref<ItemSO> item, int count);
    /// Refuses the transaction when the condition does not hold, for prices that are not money.
    Transaction& RefuseUnless(bool condition, std::string why);
    /// What the price buys. Runs after the balances changed and before the commit, so what it stores in the
    /// preferences reaches the disk with them.
    Transaction& Then(std::function<void()> give);
    /// Pays at most once, ever: a transaction whose key was paid is refused.
    Transaction& Claim(std::string key);
    /// Raises no economy event, for changes that are not the player's (tools, tests, counters that refill).
    Transaction& Unreported();

    /// Checks, applies, reports and commits. False, with nothing changed and one warning, when refused.
    bool Commit();
    /// Why the transaction would be refused now, or empty.
    std::string Refusal() const;

   private:
    struct Change {
      Ref<CurrencySO> currency;  ///< Or
      Ref<ItemSO> item;          ///< cards of this.
      float amount = 0;          ///< As given: a spend that is negative is refused, not turned into a prize.
      bool spend = false;
      std::string missing;                             ///< Why it cannot be applied at all, when it cannot.
      std::optional<ResourceLocationProvider> report;  ///< Where it is reported, when not at the transaction's place.
      bool unreported = false;
    };
    Transaction& AddCurrency(Ref<CurrencySO> currency, std::string_view missing, float amount, bool spend,
                             const IResourceLocationProvider* report = nullptr, bool unreported = false);
    Transaction& AddItemCards(Ref<ItemSO> item, int count, bool spend);
    void Apply() const;

    ResourceLocation location_;
    std::string itemId_;
    std::vector<Change> changes_;
    std::vector<std::function<void()>> gives_;
    std::vector<std::string> claims_;
    std::string refusal_;
    bool reported_ = true;
    bool committed_ = false;
  };

  /// While this preference exists (a test sets it), every commit appends to it what it changed: one entry a commit,
  /// "at=LOCATION" for each transaction in it, then its "claim=KEY" and "WHAT=+N" or "WHAT=-N" tokens, each entry
  /// ended by ";".
  static constexpr std::string_view kLedgerKey = "Wallet_Ledger";

  /// Whether a claim with this key was paid.
  static bool IsClaimed(std::string_view key);
  /// The preference that records a paid claim.
  static std::string ClaimPreference(std::string_view key);
  /// Whether `amount` may be paid or spent of this currency: finite, not negative, and whole where it counts in units.
  static bool IsValidAmount(const CurrencySO& currency, float amount);
};

}  // namespace qz
