/*
 * Collects changes of currencies and cards and carries them out together or not at all. The
 * building calls only record what is wanted; `Commit` asks `Refusal` to check the whole list
 * against the present balances, and only then applies it, reports it and runs the follow-up steps.
 * A nesting count shared by all transactions of the run delays the save until the outermost one
 * ends, so a purchase and the transactions made by its follow-ups are stored together.
 */
#include "game/economy/wallet.h"

#include <climits>
#include <cmath>
#include <map>

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_so.h"
#include "game/items/modules/card_item_module.h"

namespace qz {
namespace {

// Transactions committed inside another's `Then` reach the disk with it, so that what the outer one pays for is
// paid in the same commit.
struct Nesting {
  // Number of transactions now inside `Commit`; the save happens when it returns to zero.
  int depth = 0;
  std::string entry;  ///< The ledger's entry for the outermost transaction and all inside it.
};

class Nested {
 public:
  Nested() : nesting_(PerRun<Nesting>()) { ++nesting_.depth; }
  ~Nested() {
    // An inner transaction stops here and leaves its notes for the outer one. With one nested in
    // another, the count goes 1, 2, 1, 0 and there is a single save.
    if (--nesting_.depth > 0) return;
    // The ledger is extended only if its key already exists. Each outermost transaction adds one
    // record closed by a semicolon, and the notes are dropped either way, so they cannot leak into
    // the next record.
    if (Preferences::HasKey(Wallet::kLedgerKey) && !nesting_.entry.empty()) {
      Preferences::SetString(Wallet::kLedgerKey, Preferences::GetString(Wallet::kLedgerKey) + nesting_.entry + ";");
    }
    nesting_.entry.clear();
    Preferences::Commit();
  }
  void Note(std::string_view token) {
    if (!nesting_.entry.empty()) nesting_.entry += ' ';
    nesting_.entry += token;
  }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;

 private:
  Nesting& nesting_;
};

Ref<CurrencySO> Find(CurrencyType type) {
  const Ref<CurrencyManager> manager = CurrencyManager::Instance();
  return manager ? manager->GetCurrencySO(type) : nullptr;
}

// The text is stored with the change and makes `Refusal` fail later, so a chain of calls can go on
// without checking each currency.
std::string NoBalanceFor(CurrencyType type, const Ref<CurrencySO>& currency) {
  return currency ? "" : "no balance holds " + EnumName(type);
}

}  // namespace

Wallet::Transaction::Transaction(ResourceLocation location, std::string itemId)
    : location_(location), itemId_(std::move(itemId)) {}

Wallet::Transaction& Wallet::Transaction::AddCurrency(Ref<CurrencySO> currency, std::string_view missing, float amount,
                                                      bool spend, const IResourceLocationProvider* report,
                                                      bool unreported) {
  // The place is built now into an object of the transaction's own, so the caller's provider need
  // not live until `Commit`.
  std::optional<ResourceLocationProvider> place;
  if (report) place.emplace(*report);
  changes_.push_back({currency, nullptr, amount, spend, std::string(missing), std::move(place), unreported});
  return *this;
}

// In the overloads that take a provider, null means that this change raises no resource event. The
// overloads without that parameter report it at the transaction's own place.
Wallet::Transaction& Wallet::Transaction::Spend(CurrencyType type, float amount,
                                                const IResourceLocationProvider* report) {
  const Ref<CurrencySO> currency = Find(type);
  return AddCurrency(currency, NoBalanceFor(type, currency), amount, true, report, !report);
}

Wallet::Transaction& Wallet::Transaction::Acquire(CurrencyType type, float amount,
                                                  const IResourceLocationProvider* report) {
  const Ref<CurrencySO> currency = Find(type);
  return AddCurrency(currency, NoBalanceFor(type, currency), amount, false, report, !report);
}

Wallet::Transaction& Wallet::Transaction::Spend(Ref<CurrencySO> currency, float amount,
                                                const IResourceLocationProvider* report) {
  return AddCurrency(currency, currency ? "" : "the currency is gone", amount, true, report, !report);
}

Wallet::Transaction& Wallet::Transaction::Acquire(Ref<CurrencySO> currency, float amount,
                                                  const IResourceLocationProvider* report) {
  return AddCurrency(currency, currency ? "" : "the currency is gone", amount, false, report, !report);
}

Wallet::Transaction& Wallet::Transaction::AddItemCards(Ref<ItemSO> item, int count, bool spend) {
  // A null item or one without a card module is still recorded, with a reason that refuses the
  // whole transaction.
  const bool holds = item && item->GetModule<CardItemModule>();
  changes_.push_back({nullptr, item, static_cast<float>(count), spend, holds ? "" : "the item holds no cards"});
  return *this;
}

Wallet::Transaction& Wallet::Transaction::Spend(CurrencyType type, float amount) {
  const Ref<CurrencySO> currency = Find(type);
  return AddCurrency(currency, NoBalanceFor(type, currency), amount, true);
}

Wallet::Transaction& Wallet::Transaction::Spend(Ref<CurrencySO> currency, float amount) {
  return AddCurrency(currency, currency ? "" : "the currency is gone", amount, true);
}

Wallet::Transaction& Wallet::Transaction::Acquire(CurrencyType type, float amount) {
  const Ref<CurrencySO> currency = Find(type);
  return AddCurrency(currency, NoBalanceFor(type, currency), amount, false);
}

Wallet::Transaction& Wallet::Transaction::Acquire(Ref<CurrencySO> currency, float amount) {
  return AddCurrency(currency, currency ? "" : "the currency is gone", amount, false);
}

Wallet::Transaction& Wallet::Transaction::AddCards(Ref<ItemSO> item, int count) {
  return AddItemCards(item, count, false);
}

Wallet::Transaction& Wallet::Transaction::SpendCards(Ref<ItemSO> item, int count) {
  return AddItemCards(item, count, true);
}

// The condition is evaluated at the call, not at `Commit`, and the first failure supplies the
// reason that is logged.
Wallet::Transaction& Wallet::Transaction::RefuseUnless(bool condition, std::string why) {
  if (!condition && refusal_.empty()) refusal_ = std::move(why);
  return *this;
}

// Steps run in the order added, after the balances have changed and before the save. Empty
// functions are dropped.
Wallet::Transaction& Wallet::Transaction::Then(std::function<void()> give) {
  if (give) gives_.push_back(std::move(give));
  return *this;
}

// The key is checked and marked by `Commit`, so the claim and what it pays are saved together, and
// a later transaction with the same key is refused.
Wallet::Transaction& Wallet::Transaction::Claim(std::string key) {
  claims_.push_back(std::move(key));
  return *this;
}

// Silences the resource events of all changes here; the notes for the ledger are still made.
Wallet::Transaction& Wallet::Transaction::Unreported() {
  reported_ = false;
  return *this;
}

std::string Wallet::Transaction::Refusal() const {
  if (committed_) return "it was already committed";
  if (!refusal_.empty()) return refusal_;
  for (const std::string& key : claims_) {
    if (key.empty()) return "its claim has no key";
    if (IsClaimed(key)) return "\"" + key + "\" was already claimed";
  }
  // Every spend is checked against what the balance holds before the transaction: prizes in it pay for nothing.
  std::map<const CurrencySO*, std::pair<double, double>> currencies;  // spent, acquired
  std::map<const CardItemModule*, std::pair<long long, long long>> cards;
  for (const Change& change : changes_) {
    // This test has to come first: a change with a reason may hold a null currency or item, which
    // the lines below would use.
    if (!change.missing.empty()) return change.missing;
    const char* what = change.spend ? "a price" : "a prize";
    if (change.item) {
      // A negative count would turn a price into a gift, so it is refused; zero passes.
      if (change.amount < 0) return fmt::format("{} of {} cards", what, change.amount);
      auto& [spent, acquired] = cards[change.item->GetModule<CardItemModule>().get()];
      (change.spend ? spent : acquired) += static_cast<long long>(change.amount);
      continue;
    }
    const CurrencySO& currency = *change.currency;
    if (!IsValidAmount(currency, change.amount)) {
      return fmt::format("{} of {} {} is not {}", what, change.amount, EnumName(currency.currencyType),
                         std::isfinite(change.amount) && change.amount >= 0 ? "a whole amount" : "an amount");
    }
    // Amounts are summed per balance, because several prices may draw on one: two of 60 each fit a
    // balance of 100, but together they cost 120 and are refused.
    auto& [spent, acquired] = currencies[&currency];
    (change.spend ? spent : acquired) += change.amount;
  }
  for (const auto& [currency, sums] : currencies) {
    const double balance = currency->value();
    // With a balance of 50, a price of 80 is refused even if the same transaction brings 100.
    if (sums.first > balance) {
      return fmt::format("it costs {} {} and the balance is {}", sums.first, EnumName(currency->currencyType), balance);
    }
    // Sums are kept as doubles and narrowed here, since the balance is set as a float and must
    // remain finite.
    if (!std::isfinite(static_cast<float>(balance - sums.first + sums.second))) {
      return fmt::format("the {} balance would overflow", EnumName(currency->currencyType));
    }
  }
  for (const auto& [module, sums] : cards) {
    const long long held = module->numOfCards();
    if (sums.first > held) return fmt::format("it costs {} cards and {} are held", sums.first, held);
    // The sum is made in 64 bits, so it can exceed the int range and be caught before the
    // narrowing in `Apply`.
    if (held - sums.first + sums.second > INT_MAX) return "the card count would overflow";
  }
  return "";
}

// Relies on an empty `Refusal`: modules and currencies are used here without a null check, and no
// limit is tested again.
void Wallet::Transaction::Apply() const {
  for (const Change& change : changes_) {
    const float delta = change.spend ? -change.amount : change.amount;
    if (change.item) {
      const Ref<CardItemModule> module = change.item->GetModule<CardItemModule>();
      module->UpdateNumOfCards(module->numOfCards() + static_cast<int>(delta), true);
    } else {
      change.currency->SetValue(change.currency->value() + delta);
    }
  }
  for (const std::string& key : claims_) Preferences::SetInt(ClaimPreference(key), 1);
}

bool Wallet::Transaction::Commit() {
  // A refusal changes nothing and does not use the transaction up: it may be committed later, once
  // the balance suffices.
  if (const std::string why = Refusal(); !why.empty()) {
    LogWarning("Refused a change of balances at {} \"{}\": {}", EnumName(location_), itemId_, why);
    return false;
  }
  // Set before anything is applied, so code called from here on cannot commit the same transaction
  // twice.
  committed_ = true;
  // Must exist before the first change and live until the return: its destructor saves, so
  // balances, claims and follow-up steps all fall within one save.
  Nested nested;
  Apply();
  nested.Note("at=" + EnumName(location_));
  for (const std::string& key : claims_) nested.Note("claim=" + key);
  for (const Change& change : changes_) {
    const std::string what = change.item ? "card:" + change.item->guid() : EnumName(change.currency->currencyType);
    // The sign comes from the direction and the amount itself is never negative, so a price of 50
    // is noted with a minus and a prize of 50 with a plus.
    nested.Note(fmt::format("{}={}{}", what, change.spend ? '-' : '+', change.amount));
  }
  if (reported_) {
    for (const Change& change : changes_) {
      // Card changes have no currency and raise no resource event.
      if (!change.currency || change.unreported) continue;
      GameEventHandler::Invoke(
          EnumValue(change.spend ? EconomyEventCode::ConsumeResource : EconomyEventCode::AcquireResource),
          change.currency->currencyType, change.amount, change.report ? change.report->GetLocation() : location_,
          change.report ? change.report->GetItemId() : itemId_);
    }
  }
  // Transactions committed in these steps find the nesting count above zero and add their notes
  // after this one's.
  for (const auto& give : gives_) {
    // What was paid stays paid: a failing gift must not leave the price unsaved.
    try {
      give();
    } catch (const std::exception& failure) {
      LogError("A purchase at {} \"{}\" failed after it was paid: {}", EnumName(location_), itemId_, failure.what());
    }
  }
  return true;
}

bool Wallet::IsValidAmount(const CurrencySO& currency, float amount) {
  // Infinity and NaN are turned away here, before they could reach a balance.
  if (!std::isfinite(amount) || amount < 0) return false;
  // A currency that counts in units takes 2 but not 2.5; others take both.
  return !currency.countsInUnits || amount == std::floor(amount);
}

// The presence of the entry decides, not its number, so only deleting it makes the key claimable
// again.
bool Wallet::IsClaimed(std::string_view key) { return Preferences::HasKey(ClaimPreference(key)); }

// `IsClaimed` and `Apply` both build the name here; changing the prefix would make saved claims
// unknown.
std::string Wallet::ClaimPreference(std::string_view key) { return "Claimed_" + std::string(key); }

}  // namespace qz
