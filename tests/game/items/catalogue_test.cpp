/*
 * Runs the game's own data through its item, pack and stat code and checks prices, draws and
 * availability. The fixture adds two small content files, starts the engine and records each coin
 * payment the event bus reports. The tests then load assets by path, act on them and compare the
 * outcome with numbers worked out by hand. A restart invalidates what the fixture holds, so
 * Start() has to follow each Restart() to load the references and subscribe again.
 */
#include <set>

#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_variables.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so_importer.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/items/requirements.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/packs_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The shipped catalogue, as a new player meets it.
class Catalogue : public EngineTest {
 protected:
  // Both files are written before the engine starts, so that its content loading can find them.
  // The prize belongs to the pack reward test and the importer to the random part test.
  void SetUp() override {
    WriteContent("data/parts/importer.yaml", "is: QZPartSOImporter");
    WriteContent("data/prize.yaml", R"(
      is: ItemSO
      m_guid: prize
      m_ItemModules: {RandomGachaPackRewardModule: {m_GachaPackCollection: packs/collections/scrapyard}})");
    EngineTest::SetUp();
    Start();
  }
  // Called again after a restart. It spawns the currency services before asking CurrencyManager
  // for the coins, since Instance() is what those services provide.
  void Start() {
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    scattergun = Content::Load<QZPartSO>("parts/guns/scattergun");
    // The listener is registered under the coins object and keeps only ConsumeResource events, so
    // payments holds one entry for each successful spend and none for a refusal.
    GameEventHandler::OnInvoke().Add(coins.get(), [this](EnumValue code, const EventParams& params) {
      if (code == EconomyEventCode::ConsumeResource) payments.push_back(params);
    });
  }
  // Grants the same reward module count times, one card a time. The first card also unlocks a
  // locked part and is still counted, so three grants leave three cards.
  void GiveCards(Ref<QZPartSO> part, int count) {
    GachaItemCardRewardModule card;
    card.gachaItemSO = part;
    for (int i = 0; i < count; ++i) card.GrantReward();
  }

  Ref<CurrencySO> coins;
  Ref<QZPartSO> scattergun;
  std::vector<EventParams> payments;
};

// The balance runs 100 - 80 = 20, then + 500 = 520 across the restart, then - 150 = 370. The cards
// run 3 - 2 = 1, then + 3 = 4.
TEST_F(Catalogue, CardsUnlockAndUpgradeAPartAndItIsAllThereAfterARestart) {
  EXPECT_EQ(coins->value(), 100.f) << "enough for the first upgrade of a common part";
  EXPECT_FALSE(scattergun->IsUnlocked());
  GiveCards(scattergun, 3);
  EXPECT_TRUE(scattergun->IsUnlocked() && scattergun->IsNew());
  EXPECT_EQ(scattergun->GetNumOfCards(), 3);

  ASSERT_TRUE(scattergun->TryUpgrade());  // 2 cards and 80 coins.
  EXPECT_EQ(scattergun->GetCurrentUpgradeLevel(), 2);
  EXPECT_EQ(scattergun->GetNumOfCards(), 1);
  EXPECT_EQ(coins->value(), 20.f);
  ASSERT_EQ(payments.size(), 1u);
  // Parameter 2 of the payment event is the place the coins went to, and parameter 3 is the part's
  // display name.
  EXPECT_EQ(payments[0].Get<ResourceLocation>(2), ResourceLocation::UpgradePart);
  EXPECT_EQ(payments[0].Get<std::string>(3), "Scattergun");

  GiveCards(scattergun, 3);  // Cards for level 3, but not its 150 coins.
  EXPECT_FALSE(scattergun->TryUpgrade());
  EXPECT_EQ(scattergun->GetNumOfCards(), 4) << "a refused upgrade takes no cards";
  // One coin more than the balance of 20 is refused whole. The balance stays at 20 instead of
  // falling to zero or below.
  EXPECT_FALSE(coins->Spend(21.f, ResourceLocation::Part, "x"));
  EXPECT_EQ(coins->value(), 20.f);
  coins->Acquire(500.f, ResourceLocation::PvP, "duel");

  Restart();
  Start();
  EXPECT_EQ(coins->value(), 520.f);
  EXPECT_TRUE(scattergun->IsUnlocked());
  EXPECT_EQ(scattergun->GetCurrentUpgradeLevel(), 2);
  EXPECT_EQ(scattergun->GetNumOfCards(), 4);
  // The upgrade that was refused at 20 coins goes through at 520. The cards kept by the refusal
  // are the ones that pay for it now.
  EXPECT_TRUE(scattergun->TryUpgrade());
  EXPECT_EQ(coins->value(), 370.f);
}

// Walks the four part managers, so a part that is listed in none of them is not covered here.
TEST_F(Catalogue, EveryPartHasTenPricedLevelsAndItsLooks) {
  int parts = 0;
  std::map<RarityType, int> rarities;
  for (const std::string manager : {"body", "upper", "front", "wheels"}) {
    for (const Ref<QZPartSO>& part : Content::Load<QZPartManagerSO>("parts/managers/" + manager)->Parts()) {
      ++parts;
      ++rarities[part->GetRarityType()];
      EXPECT_GE(part->GetMaxUpgradeLevel(), 10) << part->name();
      EXPECT_NE(part->GetDisplayName(), part->name()) << "a name of its own";
      EXPECT_TRUE(part->GetThumbnailImage() && part->GetModelTemplateAsSceneObject()) << part->name();
      // A part starts at level 1 without paying, so level 2 is the first that needs a price. A
      // part with ten levels is checked nine times.
      for (int level = 2; level <= part->GetMaxUpgradeLevel(); ++level) {
        const auto coins = part->TryGetUpgradeRequirementOfLevel<Requirement_Currency>(level);
        const auto cards = part->TryGetUpgradeRequirementOfLevel<Requirement_GachaCard>(level);
        // Stops the test when either requirement is missing, because the next two lines
        // dereference both.
        ASSERT_TRUE(coins && cards);
        EXPECT_GT(coins->requiredAmountOfCurrency, 0.f);
        EXPECT_GT(cards->requiredNumOfCards, 0);
      }
    }
  }
  EXPECT_GE(parts, 24);
  // Indexing the map with a rarity that was not met inserts a zero, so a missing rarity fails the
  // expectation instead of throwing.
  EXPECT_GT(rarities[RarityType::Common], 0);
  EXPECT_GT(rarities[RarityType::Epic], 0);
  EXPECT_GT(rarities[RarityType::Legendary], 0);

  const auto body = Content::Load<QZPartManagerSO>("parts/managers/body");
  // The set folds equal counts together. The chassis must therefore cover one, two and three
  // weapon slots between them, with no other count.
  std::set<int> weapons;
  for (const Ref<QZPartSO>& part : body->Parts()) weapons.insert(part.As<QZChassisSO>()->GetUpperAndFrontSlotAmount());
  EXPECT_EQ(weapons, (std::set<int>{1, 2, 3}));
  const auto starter = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  EXPECT_EQ(std::ranges::count(starter->slots, QZPartType::Upper, &BotPartSlot::PartType), 2);
}

// The expected figures are built from the first steps of the parts' lists: 24 for the chassis
// health, 1 for each street wheel and 45 for the pea shooter's attack. A change to those data
// values has to be repeated here.
TEST_F(Catalogue, TheRobotsStatsFollowTheFormulas) {
  const auto stats = Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats");
  const auto scrappy = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  const auto peaShooter = Content::Load<QZPartSO>("parts/guns/pea_shooter");
  const auto street = Content::Load<QZPartSO>("parts/wheels/street");
  // The weapon is put straight into the loadout variable and the stats are then recomputed
  // explicitly, before anything is read from them.
  Content::Load<ItemSOVariable>("parts/loadout/upper_1")->SetValue(peaShooter);
  stats->ForceUpdateStats();

  // Level 1 reads the first step of each list: health is a tenth of 350 a step, attack a tenth of 10.
  const float hp = 24 * 0.1f * 350.f + 2 * (1 * 0.1f * 350.f);  // The chassis, and street wheels in two slots.
  const float attack = 45 * 0.1f * 10.f;
  EXPECT_FLOAT_EQ(stats->stats()->GetHealth().value, hp);
  EXPECT_FLOAT_EQ(stats->stats()->GetAttack().value, attack);
  // With 840 + 70 = 910 health and 45 attack, the score is (45 + 5) * 910 * 0.1 = 4550.
  EXPECT_EQ(stats->value(), std::nearbyint((attack + 5.f) * hp * 0.1f));
  // Power is a plain sum over the filled slots, so the street wheels count twice, once for each
  // slot they fill.
  EXPECT_EQ(stats->stats()->GetPower().value, scrappy->stats.power + peaShooter->stats.power + 2 * street->stats.power);
}

TEST_F(Catalogue, APackRewardOpensItsOwnDrawEachTime) {
  const auto prize = Content::Load<ItemSO>("prize");
  const auto collection = Content::Load<GachaPacksCollection>("packs/collections/scrapyard");
  // The location is set on the reward module before granting, and the last check of the loop
  // expects to find it on the opened pack.
  prize->GetModule<RandomGachaPackRewardModule>()->resourceLocationProvider.emplace(ResourceLocation::TrophyRoad, "3");
  std::vector<GachaPackList> opened;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, coins.get(), [&](const EventParams& params) {
    // This reward fills only parameter 1, the list of packs. Parameters 0 and 2 must stay empty.
    EXPECT_FALSE(params.Has(0) || params.Has(2));
    opened.push_back(params.Get<GachaPackList>(1));
  });
  prize->GrantReward();
  prize->GrantReward();
  ASSERT_EQ(opened.size(), 2u);
  for (const GachaPackList& packs : opened) {
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_TRUE(
        std::ranges::any_of(collection->PackRngInfos(), [&](const auto& entry) { return entry.pack == packs[0]; }));
    EXPECT_EQ(packs[0]->ResourceLocationProvider()->GetLocation(), ResourceLocation::TrophyRoad);
  }
}

// The road's random part is any epic part that the foundry or an arena before it brings, never a boss's, and the
// draw reaches more than one of them.
TEST_F(Catalogue, ARandomPartRewardDrawsAPartOfItsRarityFoundByItsArena) {
  const auto random = Content::Load<GachaCard_RandomPart>("packs/random_parts/epic_by_foundry");
  std::set<std::string> drawn;
  // PartSO() may draw a new part on each call, so the result is kept and all checks look at one
  // draw. With only two equally likely parts, 60 draws would all agree about once in 2^59 runs, so
  // the final check does not fail by chance.
  for (int i = 0; i < 60; ++i) {
    const Ref<QZPartSO> part = random->PartSO();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetRarityType(), RarityType::Epic) << part->name();
    EXPECT_LE(part->foundInArena, 4) << part->name();
    EXPECT_FALSE(part->isBossPart) << part->name();
    // Parts are told apart by guid, so drawing the same part again does not grow the set.
    drawn.insert(part->guid());
  }
  EXPECT_GT(drawn.size(), 1u);
  EXPECT_TRUE(Content::Load<QZPartSOImporter>("parts/importer")) << "the editor's importer still loads";
}

TEST_F(Catalogue, PacksDropAPartOnceTheBestMedalCountReachesIt) {
  const auto dozer = Content::Load<QZPartSO>("parts/chassis/dozer");
  ASSERT_EQ(dozer->trophyThreshold, 150);
  EXPECT_TRUE(Content::Load<QZPartSO>("parts/chassis/scrappy")->IsAvailable());
  EXPECT_FALSE(dozer->IsAvailable());
  // The count is set to exactly the threshold of 150, which shows that the bound itself is enough.
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal)->SetValue(150.f);
  EXPECT_TRUE(dozer->IsAvailable());
  // The medal count still meets the threshold here, so the boss flag alone turns the answer
  // around.
  dozer->isBossPart = true;
  EXPECT_FALSE(dozer->IsAvailable()) << "a boss's part never drops";
}

}  // namespace
}  // namespace qz
