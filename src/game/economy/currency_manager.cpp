#include "game/economy/currency_manager.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyManager) { REQUIRED(currencySODictionary); }

void CurrencyManager::Acquire(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) {
  GetCurrencySO(type)->Acquire(amount, location, itemId);
}

bool CurrencyManager::Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) {
  return GetCurrencySO(type)->Spend(amount, location, itemId);
}

}  // namespace qz
