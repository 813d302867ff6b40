// Values that another program, a bad disk or an old build left in the preferences read as something the game can
// show and pay with, and the same value written back is stored the same.

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/items/item_so.h"
#include "game/items/modules/card_item_module.h"
#include "game/items/modules/upgradable_item_module.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class StoredValuesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    part = Content::Load<ItemSO>("parts/guns/rattler");
  }
  int Warnings(std::string_view key) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(key) != std::string::npos; }));
  }

  Ref<CurrencySO> coins;
  Ref<ItemSO> part;
  std::vector<std::string> log;
  LogListener listener{[this](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) log.push_back(entry.message);
  }};
};

// Before, NaN and -1e30 coins reached the screens as such, text read as the default without a word, 2^40 cards as 0,
// and a level of 9999 as the first.
TEST_F(StoredValuesTest, ReadAsTheirDefaultOrBoundWithOneWarningNamingTheKey) {
  const std::string balance = coins->key();
  const float initial = coins->initialValue();
  for (const auto& [stored, read] :
       std::vector<std::pair<Preferences::Value, float>>{{std::nanf(""), initial},
                                                         {-1e30f, 0.f},
                                                         {-1.f, 0.f},
                                                         {std::string("lots"), initial},
                                                         {std::numeric_limits<float>::infinity(), initial},
                                                         {2147483647.f, 2147483647.f}}) {
    std::visit(
        [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) Preferences::SetFloat(balance, value);
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            Preferences::SetString(balance, value);
        },
        stored);
    EXPECT_EQ(coins->value(), read);
    EXPECT_EQ(coins->value(), read);
    EXPECT_TRUE(coins->IsAffordable(read));
  }
  EXPECT_EQ(Warnings(balance), 1) << "once a run";

  const auto cards = part->GetModule<CardItemModule>();
  const auto levels = part->GetModule<UpgradableItemModule>();
  for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{-5, 0}, {INT_MAX, INT_MAX}, {7, 7}}) {
    cards->SetNumOfCards(stored);
    EXPECT_EQ(cards->numOfCards(), read) << stored;
  }
  cards->UpdateNumOfCards(cards->numOfCards(), false);
  EXPECT_EQ(Preferences::GetInt(cards->saveKey()), 7);
  for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{9999, 10}, {-3, 1}, {0, 1}, {4, 4}}) {
    levels->SetUpgradeLevel(stored);
    EXPECT_EQ(levels->upgradeLevel(), read) << stored;
  }
  EXPECT_EQ(Warnings(cards->saveKey()), 1);
  EXPECT_EQ(Warnings(levels->saveKey()), 1);

  // The most cards there can be, read and written back through a transaction, stay exact.
  cards->SetNumOfCards(INT_MAX - 5);
  Wallet::Transaction prize(ResourceLocation::None, "");
  EXPECT_TRUE(prize.AddCards(part, 5).Commit());
  Restart();
  EXPECT_EQ(Preferences::GetInt(Content::Load<ItemSO>("parts/guns/rattler")->GetModule<CardItemModule>()->saveKey()),
            INT_MAX);
}

}  // namespace
}  // namespace qz
