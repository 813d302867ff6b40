#pragma once

#include <gtest/gtest.h>

#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"

namespace qz {

/// Brings a balance to `amount` through the wallet, unreported: a test's starting purse.
inline void SetBalance(CurrencyType type, float amount) {
  const float now = CurrencyManager::Instance()->GetCurrencySO(type)->value();
  Wallet::Transaction set(ResourceLocation::None, "test");
  if (amount > now) set.Acquire(type, amount - now);
  if (amount < now) set.Spend(type, now - amount);
  ASSERT_TRUE(set.Unreported().Commit());
}

}  // namespace qz
