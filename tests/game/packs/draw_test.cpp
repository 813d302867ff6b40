/*
 * Checks pack contents from the draw to the grant. Statistical tests draw thousands of times and
 * compare the shares with the authored rates, while others check guarantees, arena lookups and
 * scripted boxes against shipped content. The last test feeds rewards through the generator,
 * groups the resulting cards and grants them. Generated cards go back through ReleaseCards, so
 * whatever a check needs from them is read before that.
 */
#include "engine/core/math/random.h"
#include "game/items/parts/qz_part_so.h"
#include "game/packs/cards/duplicate_gacha_cards_group.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/model/pack_extension_methods.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/packs/packs_test.h"

namespace qz {
namespace {

class Draw : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    Boot();
    // Seeded after Boot, so draws made while booting cannot shift the sequence that the tolerances
    // below are measured on.
    Random() = RandomSource(20260304);
  }
};

// The scrapyard chest: 14 part cards, one of them a guaranteed epic; the rest 75% common, 22% epic and 3% legendary.
// The scrapyard has no legendary part, so legendary draws fall back to its one epic part.
TEST_F(Draw, HundredThousandCardsMatchTheAuthoredRatesAndGuarantees) {
  const auto pack = Content::Load<QZGachaPack>("packs/packs/scrapyard_chest");
  ASSERT_EQ(pack->TotalCardsCount(), 14);
  std::map<std::string, int> byPart;
  int packs = 0, cards = 0, epics = 0, coinSum = 0, lowestCoins = 1'000'000, highestCoins = 0;
  std::set<int> gemAmounts;
  // Only whole packs are counted, so the loop overshoots: 7,143 packs of 14 make 100,002 cards.
  while (cards < 100'000) {
    const GachaCardList drawn = pack->GenerateCards();
    int partCards = 0, packEpics = 0;
    for (const auto& card : drawn) {
      if (const auto currency = card.As<GachaCard_Currency>()) {
        const int amount = static_cast<int>(currency->amount);
        if (currency->currencyType == CurrencyType::Standard) {
          coinSum += amount;
          lowestCoins = std::min(lowestCoins, amount);
          highestCoins = std::max(highestCoins, amount);
        } else {
          gemAmounts.insert(amount);
        }
        continue;
      }
      const auto part = card.As<GachaCard_Part>()->partSO;
      ASSERT_EQ(part->foundInArena, 1) << part->name();
      ++byPart[part->name()];
      ++partCards;
      if (part->GetRarityType() == RarityType::Epic) ++packEpics;
    }
    ASSERT_EQ(partCards, 14);
    ASSERT_GE(packEpics, 1) << "pack " << packs << " lacks its guaranteed epic";
    ReleaseCards(drawn);
    ++packs;
    cards += partCards;
    epics += packEpics;
  }

  const double drawnFreely = cards - packs;  // Beside the one guaranteed card of each pack.
  // Legendary draws land on the epic, so its free share is 22% + 3% = 25%. Taking one epic per
  // pack off both counts leaves 92,859 free cards to measure it on.
  EXPECT_NEAR((epics - packs) / drawnFreely, 0.25, 0.005);
  // Equality rather than a bound: both ends of the range are inclusive and must really come up.
  EXPECT_EQ(lowestCoins, 120);
  EXPECT_EQ(highestCoins, 180);
  EXPECT_NEAR(static_cast<double>(coinSum) / packs, 150.0, 0.6);
  EXPECT_EQ(gemAmounts, (std::set<int>{2, 3, 4}));
  // Each common part is as likely as the others.
  const std::vector<std::string> commons = {"scrappy",    "pip",     "street",  "knobbly", "pea_shooter", "rattler",
                                            "scattergun", "smasher", "puncher", "shield",  "quarrel"};
  for (const auto& name : commons) {
    // The divisor is the expected number of free commons, about 69,644, so each of the 11 parts
    // should get about 6,331 cards, give or take 418.
    EXPECT_NEAR(byPart[name] / (drawnFreely * 0.75), 1.0 / static_cast<double>(commons.size()), 0.006) << name;
  }
  // The eleven commons and the one epic; a part from outside the list would raise the count.
  EXPECT_EQ(byPart.size(), commons.size() + 1);
}

TEST_F(Draw, GuaranteesFallToLowerRaritiesAndLaterArenasWaitForTheirMedals) {
  const auto vault = Content::Load<QZGachaPack>("packs/packs/harbour_vault");
  const auto count = [&](RarityType rarity) {
    // Each call opens a new vault, so two calls in a row look at different cards.
    const GachaCardList drawn = vault->GenerateCards();
    int found = 0, parts = 0;
    for (const auto& card : drawn) {
      if (const auto part = card.As<GachaCard_Part>()) {
        ++parts;
        if (part->partSO->GetRarityType() == rarity) ++found;
        EXPECT_LE(part->partSO->trophyThreshold, Currency(CurrencyType::Medal)->value());
      }
    }
    ReleaseCards(drawn);
    // The pack's total covers part cards only; currency cards come on top.
    EXPECT_EQ(parts, vault->TotalCardsCount());
    return found;
  };
  // Without medals only the first arena's parts drop: no legendary, so the legendary guarantee gives an epic.
  EXPECT_EQ(count(RarityType::Legendary), 0);
  // The 3 guaranteed epics asserted below, plus the legendary guarantee that fell to epic.
  EXPECT_GE(count(RarityType::Epic), 4);

  Currency(CurrencyType::Medal)->SetValue(1400.f);
  // A guarantee has to hold in every single vault, not on average.
  for (int i = 0; i < 20; ++i) EXPECT_GE(count(RarityType::Legendary), 1);
  EXPECT_EQ(vault->highestDroppableRarity(), RarityType::Legendary);
  EXPECT_EQ(vault->GetGuaranteedCardsCount(RarityType::Epic), 3);
  // The legendary parts it may drop that the player does not have yet, which a card goal names.
  const std::vector<Ref<QZPartSO>> locked = vault->GetAllUnlockablePartByRarity(RarityType::Legendary);
  // Without this an empty list would pass the loop unchecked.
  EXPECT_FALSE(locked.empty());
  for (const Ref<QZPartSO>& part : locked) {
    EXPECT_EQ(part->GetRarityType(), RarityType::Legendary);
    EXPECT_FALSE(part->IsUnlocked());
  }
}

TEST_F(Draw, ManagerFindsEachArenasPacksAndCollectionsDrawByWeight) {
  const auto manager = QZGachaPackManagerSO::Instance();
  // Index 1 is the desert, though the scrapyard's parts carry foundInArena 1, so the two numbers
  // are not interchangeable.
  EXPECT_EQ(manager->GetGachaPackByArenaIndex(GachaPackRarity::Classic, 1)->GetDisplayName(), "Desert Crate");
  // An index as far out as 99 still yields a pack instead of null.
  EXPECT_EQ(manager->GetGachaPackByArenaIndex(GachaPackRarity::Ultra, 99)->guid(), "pack-neon-vault");
  EXPECT_EQ(manager->GetGachaPackRarity(manager->GetGachaPackCurrentArena(GachaPackRarity::Great)),
            GachaPackRarity::Great);
  // Null reads as Classic, so the result alone cannot tell a missing pack from a classic one.
  EXPECT_EQ(manager->GetGachaPackRarity(nullptr), GachaPackRarity::Classic);
  const auto scripted = QZGachaPackManagerSO::FindPackByGuid("pack-scrapyard-first-2");
  EXPECT_EQ(scripted->name(), "scrapyard_first_2");
  // A written-out box tells of the crate it stands for.
  EXPECT_EQ(QZExtensionMethods::GetOriginalPackName(scripted), "Scrapyard Crate");
  EXPECT_EQ(QZExtensionMethods::GetOriginalPackCardCount(scripted), 6);
  EXPECT_EQ(QZExtensionMethods::GetOriginalPackMoneyAmountRange(scripted), (std::pair{40.f, 60.f}));
  // The box's own count, which differs from the 6 of the crate it stands for.
  EXPECT_EQ(scripted->TotalCardsCount(), 7);

  const auto collection = Content::Load<GachaPacksCollection>("packs/collections/scrapyard");
  std::map<std::string, int> drawn;
  for (int i = 0; i < 10'000; ++i) ++drawn[collection->GetRandom()->name()];
  // Of 10,000 draws, 7,850 to 8,150 may be crates and 240 to 360 vaults.
  EXPECT_NEAR(drawn["scrapyard_crate"] / 10'000.0, 0.80, 0.015);
  EXPECT_NEAR(drawn["scrapyard_vault"] / 10'000.0, 0.03, 0.006);
}

TEST_F(Draw, RewardsBecomeCardsGroupedInOrderWithWhatTheyMeanToTheCollection) {
  const auto generator = Spawn("components: [QZGachaCardGenerator]")->Get<QZGachaCardGenerator>();
  const auto part = [](std::string_view name) { return Content::Load<QZPartSO>(name); };
  const auto scattergun = part("parts/guns/scattergun");   // Locked at the start.
  const auto peaShooter = part("parts/guns/pea_shooter");  // Owned from the start.
  // Being equipped puts the pea shooter in InUsed; the street wheels, not equipped here, come out
  // as Duplicate.
  peaShooter->IsEquipped = true;
  RewardGroupInfo first, second;
  first.currencyItems[CurrencyType::Standard] = {50, 50};
  first.generalItems[scattergun] = {2, 2};
  // A box among the items is not turned into a card: it comes back in the separate pack list.
  first.generalItems[Content::Load<ItemSO>("packs/packs/desert_chest")] = {1, 1};
  second.currencyItems[CurrencyType::Standard] = {25, 25};
  second.generalItems[peaShooter] = {3, 3};
  second.generalItems[part("parts/wheels/street")] = {1, 1};

  GachaCardList cards;
  GachaPackList packs;
  generator->GenerateRewards({first, second}, cards, packs);
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0]->name(), "desert_chest");
  const auto groups = GachaSystemExtension::GroupDuplicate(cards);
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].card.As<GachaCard_Currency>()->amount, 75.f);  // Summed into one card.
  struct Expected {
    Ref<QZPartSO> part;
    int count;
    DrawCardGroupType type;
  };
  const std::vector<Expected> expected = {{scattergun, 2, DrawCardGroupType::NewAvailable},
                                          {peaShooter, 3, DrawCardGroupType::InUsed},
                                          {part("parts/wheels/street"), 1, DrawCardGroupType::Duplicate}};
  // Group 0 holds the coins, so part groups start at index 1, in the order the rewards listed
  // them.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(groups[i + 1].card->TargetItem(), expected[i].part) << i;
    EXPECT_EQ(groups[i + 1].count, expected[i].count) << i;
    EXPECT_EQ(groups[i + 1].groupType, expected[i].type) << i;
  }
  // Granting waits until the groups are checked, since it unlocks the scattergun, which was
  // grouped as new while still locked.
  for (const auto& card : cards) card->GrantReward();
  EXPECT_EQ(scattergun->GetNumOfCards(), 2);
  EXPECT_TRUE(scattergun->IsUnlocked());
  ReleaseCards(cards);
  // The list keeps its entries after the release, but they no longer refer to a live card.
  EXPECT_FALSE(cards[0]);
}

}  // namespace
}  // namespace qz
