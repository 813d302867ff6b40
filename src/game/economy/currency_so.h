#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/resource_location.h"
#include "game/foundation/variables/dictionary_variable.h"
#include "game/foundation/variables/ppref_variables.h"

namespace engine {
class Sprite;
}

namespace qz {

/// The stored balance of one currency. Every change goes through a wallet transaction (wallet.h); `Spend` and `Acquire`
/// make one of a single change.
class CurrencySO : public PPrefFloatVariable {
 public:
  /// A valid amount (`Wallet::IsValidAmount`) that the balance covers.
  bool IsAffordable(float amount) const;
  /// Changes nothing and answers false, with a warning, when the amount is not valid or the balance is short.
  bool Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent = true);
  bool SpendWithoutLogEvent(float amount) { return Spend(amount, ResourceLocation::None, "", false); }
  /// Changes nothing, with a warning, when the amount is not valid.
  void Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent = true);
  void AcquireWithoutLogEvent(float amount) { Acquire(amount, ResourceLocation::None, "", false); }

  /// The part of the balance that counters hold back while its icons fly.
  float HiddenValue() const { return hiddenValue; }
  void SetHiddenValue(float amount);
  float ShowingValue() const { return value() - hiddenValue; }
  /// A balance is never negative: a stored one below 0 reads as 0.
  float lowestValue() const override { return 0; }
  /// The tag that shows the currency's picture inside a text.
  std::string InlineSprite() const { return "<sprite name=" + spriteAssetID + ">"; }

  Event<> OnHiddenValueChange;
  Ref<Sprite> icon;
  Ref<Sprite> emittedIcon;
  CurrencyType currencyType = CurrencyType::Standard;
  std::string spriteAssetID;
  bool countsInUnits = true;  ///< Only whole amounts are paid or spent.

 private:
  ENGINE_TYPE(CurrencySO, PPrefFloatVariable);

  float hiddenValue = 0;
};

/// The balances by currency.
class CurrencyDictionarySO : public DictionaryVariable<CurrencyType, Ref<CurrencySO>> {
  ENGINE_TYPE(CurrencyDictionarySO, DictionaryVariable<CurrencyType, Ref<CurrencySO>>);
};

}  // namespace qz
