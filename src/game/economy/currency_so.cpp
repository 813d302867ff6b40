/*
 * Wraps a single gain or cost of a currency in a wallet transaction, and keeps the amount that
 * counters hold back apart from the balance. Spend and Acquire leave the checks to the commit.
 */
#include "game/economy/currency_so.h"

#include "engine/render/texture/sprite.h"
#include "game/economy/wallet.h"

namespace qz {

ENGINE_DESCRIBE(CurrencySO) {
  FIELD(icon);
  FIELD(emittedIcon);
  FIELD(currencyType);
  FIELD(spriteAssetID);
  FIELD(countsInUnits);
}

bool CurrencySO::IsAffordable(float amount) const { return Wallet::IsValidAmount(*this, amount) && amount <= value(); }

bool CurrencySO::Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  Wallet::Transaction change(location, itemId);
  // Must come before the commit, which ends the transaction.
  if (!logEvent) change.Unreported();
  return change.Spend(Ref<CurrencySO>(this), amount).Commit();
}

void CurrencySO::Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  Wallet::Transaction change(location, itemId);
  if (!logEvent) change.Unreported();
  change.Acquire(Ref<CurrencySO>(this), amount).Commit();
}

void CurrencySO::SetHiddenValue(float amount) {
  hiddenValue = amount;
  // Raised after the assignment, so listeners that read ShowingValue get the new figure.
  OnHiddenValueChange.Raise();
}

ENGINE_DESCRIBE(CurrencyDictionarySO) {}

}  // namespace qz
