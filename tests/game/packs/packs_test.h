#pragma once

#include "game/economy/currency_manager.h"
#include "game/foundation/prelude.h"
#include "support/engine_test.h"

namespace qz {

/// The shipped packs and parts, with a wallet of coins, gems and medals.
class PacksTest : public EngineTest, public Object {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/test/wallet.yaml", R"(
assets:
  coins: {is: CurrencySO, m_Key: TestCoins}
  gems: {is: CurrencySO, m_Key: TestGems}
  medals: {is: CurrencySO, m_Key: TestMedals}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Standard: ./coins, Premium: ./gems, Medal: ./medals}})");
  }

  /// Starts the game again on the same data, with the services that packs need and `more` components.
  void Boot(std::string_view more = "") {
    Restart();
    Spawn(std::string("components:\n  - CurrencyManager: {currencySODictionary: test/wallet/wallet}\n") +
          std::string(more));
  }

  static Ref<CurrencySO> Currency(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type); }
};

}  // namespace qz
