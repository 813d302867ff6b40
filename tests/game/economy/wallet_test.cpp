/*
 * Checks that a wallet transaction changes coins, gems and cards together or not at all, and that
 * claims and balances reach the disk. A transaction is built by chained calls and takes effect at
 * Commit, which refuses the whole of it if one part is invalid or cannot be paid. The fixture
 * records the consume and acquire events in reports and counts the logged warnings, so a test can
 * tell a silent result from an announced one. Later tests restart the game or open the preference
 * file a second time to see what was really stored.
 */
#include "game/economy/wallet.h"

#include <cmath>
#include <limits>

#include "engine/storage/preference_store.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// NaN compares false with every number, so a check such as amount < 0 does not catch it by itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Coins 100, gems 20 and a part with 4 cards.
class WalletTest : public EngineTest {
 protected:
  void SetUp() override {
    // The bolt has a card module and the plain item has none, which lets a case ask for cards that
    // an item cannot hold.
    WriteContent("data/bolt.yaml", "{is: ItemSO, m_guid: bolt, m_ItemModules: {CardItemModule: {}}}");
    WriteContent("data/plain.yaml", "{is: ItemSO, m_guid: plain}");
    EngineTest::SetUp();
    Start();
    part->UpdateNumOfCards(4, false);
  }
  // Kept apart from SetUp because a test calls it again after Restart to fetch the new objects and
  // listen anew. It sets no balance or card count, as that would overwrite the stored values such
  // a test wants to read.
  void Start() {
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    gems = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    part = Content::Load<ItemSO>("bolt");
    GameEventHandler::OnInvoke().Add(coins.get(), [this](EnumValue code, const EventParams& params) {
      // Other codes are passed over, so an empty reports list means that no money movement was
      // announced.
      if (code == EconomyEventCode::ConsumeResource || code == EconomyEventCode::AcquireResource)
        reports.push_back(params);
    });
  }
  int Warnings() const { return warnings; }

  Ref<CurrencySO> coins, gems;
  Ref<ItemSO> part;
  std::vector<EventParams> reports;
  int warnings = 0;
  // Declared after warnings, so the count is initialized before the listener can add to it and
  // outlives the listener. The comparison adds 1 for a warning and 0 for other levels.
  LogListener listener{[this](const LogEntry& entry) { warnings += entry.level == LogLevel::Warning; }};
};

// One row of the table: how to build the transaction, whether it should be paid, and the balances
// expected afterwards. The defaults equal the starting balances, so a refused row names none, and
// a paid row names those that change.
struct Case {
  const char* name;
  std::function<void(Wallet::Transaction&, Ref<ItemSO>)> build;
  bool paid;
  float coins = 100, gems = 20;
  int cards = 4;
};

TEST_F(WalletTest, EachTransactionIsAppliedWholeOrRefusedWholeWithOneWarning) {
  using Tx = Wallet::Transaction;
  // Spending is added up per currency and held against the balance from before the transaction.
  // Two prices of 60 make 120 and fail against 100, though each alone would pass; a prize of 500
  // does not help to pay 200 when 100 are held. Each 3e38 is a finite float, but their sum is
  // beyond the largest float of about 3.4e38 and turns infinite. In the cards and coins row 100 -
  // 80 leaves 20 coins and 4 - 4 leaves no cards.
  const Case cases[] = {
      {"a prize", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 50); }, true, 150},
      {"a price", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, 30); }, true, 70},
      {"the whole balance", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, 100); }, true, 0},
      {"nothing", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 0); }, true},
      {"beyond the balance", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, 101); }, false},
      {"a negative price", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, -50); }, false},
      {"a negative prize", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, -50); }, false},
      {"a NaN price", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, kNaN); }, false},
      {"a NaN prize", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, kNaN); }, false},
      {"an infinite prize", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, kInfinity); }, false},
      {"an infinite price", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, -kInfinity); }, false},
      {"a fractional prize", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 7.5f); }, false},
      {"a fractional price", [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Premium, 0.5f); }, false},
      {"a prize that overflows",
       [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 3e38f).Acquire(CurrencyType::Standard, 3e38f); },
       false},
      {"several currencies",
       [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Premium, 20).Acquire(CurrencyType::Standard, 1000); }, true,
       1100, 0},
      {"several currencies, one short",
       [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 1000).Spend(CurrencyType::Premium, 21); }, false},
      {"two prices of one currency that add up beyond it",
       [](Tx& tx, Ref<ItemSO>) { tx.Spend(CurrencyType::Standard, 60).Spend(CurrencyType::Standard, 60); }, false},
      {"a prize does not pay its own price",
       [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 500).Spend(CurrencyType::Standard, 200); }, false},
      {"cards and coins", [](Tx& tx, Ref<ItemSO> part) { tx.SpendCards(part, 4).Spend(CurrencyType::Standard, 80); },
       true, 20, 20, 0},
      {"cards beyond those held",
       [](Tx& tx, Ref<ItemSO> part) { tx.Spend(CurrencyType::Standard, 80).SpendCards(part, 5); }, false},
      {"a negative card prize", [](Tx& tx, Ref<ItemSO> part) { tx.AddCards(part, -3); }, false},
      {"a negative card price", [](Tx& tx, Ref<ItemSO> part) { tx.SpendCards(part, -3); }, false},
      {"cards of an item without cards",
       [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 5).AddCards(Content::Load<ItemSO>("plain"), 1); },
       false},
      {"a claim without a key", [](Tx& tx, Ref<ItemSO>) { tx.Acquire(CurrencyType::Standard, 5).Claim(""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so each starts again from 100 coins, 20 gems and 4 cards. The
    // reports are cleared after these calls, so nothing raised before the transaction is counted.
    coins->SetValue(100);
    gems->SetValue(20);
    part->UpdateNumOfCards(4, false);
    reports.clear();
    // The counter runs on through all rows, so a row is judged by the difference.
    const int warningsBefore = Warnings();
    bool given = false;

    Wallet::Transaction tx(ResourceLocation::Upgrade, "bolt");
    c.build(tx, part);
    // Added last, after the row has put its parts in, so a refused Commit must also hold back this
    // step.
    tx.Then([&] { given = true; });
    EXPECT_EQ(tx.Commit(), c.paid);

    EXPECT_EQ(given, c.paid) << "what a price buys is given only when it is paid";
    EXPECT_EQ(coins->value(), c.coins);
    EXPECT_EQ(gems->value(), c.gems);
    EXPECT_EQ(part->GetNumOfCards(), c.cards);
    EXPECT_EQ(Warnings() - warningsBefore, c.paid ? 0 : 1);
    // Only silence on refusal is checked here; the content of the reports of a paid transaction is
    // the subject of the next test.
    if (!c.paid) EXPECT_TRUE(reports.empty());
  }
}

TEST_F(WalletTest, APaidTransactionReportsEachChangeWithItsPlaceAfterAllOfThemAreApplied) {
  // Taking both balances at each report shows the order of work: had the reports been mixed with
  // the changes, the first would still see 100 coins.
  std::vector<std::pair<float, float>> seen;  // coins and gems when each report arrives
  GameEventHandler::OnInvoke().Add(
      coins.get(), [&](EnumValue, const EventParams&) { seen.emplace_back(coins->value(), gems->value()); });
  ASSERT_TRUE(Wallet::Transaction(ResourceLocation::TrophyRoad, "milestone_3")
                  .Spend(CurrencyType::Premium, 5)
                  .Acquire(CurrencyType::Standard, 250)
                  .Commit());

  ASSERT_EQ(reports.size(), 2u);
  // The reports follow the order in which the parts were added, the price before the prize. Slot 0
  // holds the currency, 1 the amount, 2 the place and 3 the item id.
  EXPECT_EQ(reports[0].Get<CurrencyType>(0), CurrencyType::Premium);
  EXPECT_EQ(reports[0].GetNumber(1), 5.f);
  EXPECT_EQ(reports[1].Get<CurrencyType>(0), CurrencyType::Standard);
  EXPECT_EQ(reports[1].GetNumber(1), 250.f);
  EXPECT_EQ(reports[1].Get<ResourceLocation>(2), ResourceLocation::TrophyRoad);
  EXPECT_EQ(reports[1].Get<std::string>(3), "milestone_3");
  // Every report already sees 100 + 250 = 350 coins and 20 - 5 = 15 gems.
  for (const auto& balances : seen) EXPECT_EQ(balances, std::make_pair(350.f, 15.f));

  Wallet::Transaction quiet(ResourceLocation::None, "");
  // Unreported withholds the events but not the money: the balance goes from 350 to 351 while the
  // list stays at two.
  EXPECT_TRUE(quiet.Acquire(CurrencyType::Standard, 1).Unreported().Commit());
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(coins->value(), 351.f);
}

TEST_F(WalletTest, AClaimPaysOnceAndIsStillPaidAfterARestart) {
  // Builds a new transaction for each call, so a refusal comes from the stored claim and not from
  // a transaction being used twice. It reads part at the time of the call and so uses the item
  // that Start loads after the restart.
  const auto claim = [&] {
    return Wallet::Transaction(ResourceLocation::TrophyRoad, "milestone_12")
        .Acquire(CurrencyType::Standard, 1000)
        .AddCards(part, 5)
        .Claim("trophy_road/12")
        .Commit();
  };
  EXPECT_FALSE(Wallet::IsClaimed("trophy_road/12"));
  EXPECT_TRUE(claim());
  EXPECT_TRUE(Wallet::IsClaimed("trophy_road/12"));

  const int warningsBefore = Warnings();
  // The second claim leaves 100 + 1000 coins and 4 + 5 cards as they are and logs one warning.
  EXPECT_FALSE(claim());
  EXPECT_EQ(Warnings() - warningsBefore, 1);
  EXPECT_EQ(coins->value(), 1100.f);
  EXPECT_EQ(part->GetNumOfCards(), 9);

  // Start must follow Restart, since the services and the references to currencies and items have
  // to be fetched anew.
  Restart();
  Start();
  EXPECT_TRUE(Wallet::IsClaimed("trophy_road/12"));
  EXPECT_FALSE(claim());
  EXPECT_EQ(coins->value(), 1100.f);
  EXPECT_EQ(part->GetNumOfCards(), 9);
  // A claim holds for its own key; the neighbouring milestone is still open.
  EXPECT_FALSE(Wallet::IsClaimed("trophy_road/13"));
}

TEST_F(WalletTest, CurrencyCallsGoThroughTheSameChecks) {
  EXPECT_FALSE(coins->IsAffordable(-5)) << "a negative price is never affordable";
  EXPECT_FALSE(coins->IsAffordable(kNaN));
  EXPECT_TRUE(coins->IsAffordable(100));
  EXPECT_FALSE(coins->Spend(-50, ResourceLocation::Part, "x")) << "and never adds money";
  EXPECT_EQ(coins->value(), 100.f);
  EXPECT_FALSE(CurrencyManager::Instance()->Spend(CurrencyType::Standard, 101, ResourceLocation::Part, "x"));
  // The manager's Acquire is given an infinite amount and leaves the balance at 100, with nothing
  // reported.
  CurrencyManager::Instance()->Acquire(CurrencyType::Standard, kInfinity, ResourceLocation::Part, "x");
  EXPECT_EQ(coins->value(), 100.f);
  EXPECT_TRUE(reports.empty());
  // This call moves money, 100 - 40 = 60, without a report.
  EXPECT_TRUE(coins->SpendWithoutLogEvent(40));
  EXPECT_EQ(coins->value(), 60.f);
  EXPECT_TRUE(reports.empty());
}

TEST_F(WalletTest, APaymentIsCommittedAtOnceAndAFailingPurchaseKeepsItsPriceSaved) {
  ExpectError("failed after it was paid");
  Wallet::Transaction tx(ResourceLocation::UnlockSkin, "gold");
  // The step throws after the price is taken. Commit still returns true, the exception ends up in
  // the log, and both the price and the claim stay.
  tx.Spend(CurrencyType::Premium, 20).Then([] { throw std::runtime_error("no skin"); }).Claim("skin/gold");
  EXPECT_TRUE(tx.Commit());
  EXPECT_FALSE(tx.Commit()) << "a transaction pays once";
  // What the disk holds now, before the frame ends: a kill here loses nothing.
  const PreferenceStore disk(dataDir() / "preferences.db");
  ASSERT_TRUE(disk.Find("Currency_Premium"));
  EXPECT_EQ(std::get<float>(*disk.Find("Currency_Premium")), 0.f);
  EXPECT_TRUE(disk.Find(Wallet::ClaimPreference("skin/gold")));
}

TEST_F(WalletTest, ATransactionInsideAnothersPurchaseReachesTheDiskWithIt) {
  // Opens the file anew on each call to see its present state. The -1 for a missing key differs
  // from each balance expected below, and the float is copied out before the store that owns it
  // closes.
  const auto onDisk = [&](std::string_view key) {
    const PreferenceStore disk(dataDir() / "preferences.db");
    const auto* value = disk.Find(key);
    return value ? std::get<float>(*value) : -1.f;
  };
  // Puts a known 101 on the disk, so the reading taken inside the purchase can be told from a
  // missing value.
  ASSERT_TRUE(Wallet::Transaction(ResourceLocation::None, "").Acquire(CurrencyType::Standard, 1).Commit());
  float coinsOnDiskInside = 0;
  Wallet::Transaction box(ResourceLocation::Box, "crate");
  box.Spend(CurrencyType::Premium, 10).Then([&] {
    // The inner Commit succeeds at once, but its 50 coins are written along with the outer
    // transaction. If they reached the disk earlier, a kill at that point could leave the prize
    // stored without the price and claim it belongs to.
    EXPECT_TRUE(Wallet::Transaction(ResourceLocation::Box, "card").Acquire(CurrencyType::Standard, 50).Commit());
    coinsOnDiskInside = onDisk("Currency_Standard");
  });
  ASSERT_TRUE(box.Claim("box/1").Commit());
  EXPECT_EQ(coinsOnDiskInside, 101.f) << "the inner prize waits for the outer commit";
  // After the outer Commit both are stored: 101 + 50 = 151 coins and 20 - 10 = 10 gems.
  EXPECT_EQ(onDisk("Currency_Standard"), 151.f);
  EXPECT_EQ(onDisk("Currency_Premium"), 10.f);
}

}  // namespace
}  // namespace qz
