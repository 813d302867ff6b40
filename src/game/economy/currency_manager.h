#pragma once

#include "game/economy/currency_so.h"
#include "game/foundation/singleton.h"

namespace qz {

/// The service through which features look up, spend and acquire currencies.
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  Ref<CurrencyDictionarySO> GetCurrencyDictionarySO() const { return currencySODictionary; }
  Ref<CurrencySO> GetCurrencySO(CurrencyType type) const { return GetCurrencyDictionarySO()->Get(type); }

  bool IsAffordable(CurrencyType type, float amount) const { return GetCurrencySO(type)->IsAffordable(amount); }
  void Acquire(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
  void AcquireWithoutLogEvent(CurrencyType type, float amount) { GetCurrencySO(type)->AcquireWithoutLogEvent(amount); }
  bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
  bool SpendWithoutLogEvent(CurrencyType type, float amount) {
    return GetCurrencySO(type)->SpendWithoutLogEvent(amount);
  }

 private:
  ENGINE_TYPE(CurrencyManager, Singleton<CurrencyManager>);

  Ref<CurrencyDictionarySO> currencySODictionary;
};

}  // namespace qz
