/*
 * Exercises the A/B test sets, which hold alternative values in numbered groups and write one
 * group into the live game assets when InjectData is called. A set first needs its groups filled
 * and, for some sets, its target assets assigned. The tests keep hold of those same assets and
 * read the result back from them, not from the set. Several also ask for a group past the end of
 * the list, which has to throw and, where that is checked, leave the assets as they were.
 */
#include "game/cheats/ab_tests/ab_test_sets.h"
#include "game/ai/qz_ai_profile.h"
#include "game/boss/map/boss_info_node.h"
#include "game/cheats/ab_tests/ab_test_arena_sets.h"
#include "game/cheats/ab_tests/ab_test_gacha_so.h"
#include "game/cheats/ab_tests/ab_test_part_sets.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/packs/opening/bonus_card_data_so.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/shop/offers/hooks/hot_offers.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Each test captures the shipped assets' values into group 1 of a set, spoils the live assets, injects group 1 and
// expects every value back. Group 0 stays empty, so that an injection of the wrong group would show.
using ABTestSets = EngineTest;

TEST_F(ABTestSets, TheShippedBuildListsNoneAndTheGameAppliesNone) {
  const auto manager = Content::Load<SceneObject>("GameManager")->Get<QZRemoteConfigManager>();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->groupBasedABTestSOs.empty());
  EXPECT_TRUE(manager->featureBasedABTestSOs.empty());
}

TEST_F(ABTestSets, BotProfilesComeBackAndAGroupOutsideTheListChangesNothing) {
  const std::vector profiles = {Content::Load<QZ_AIProfile>("ai/profiles/noob"),
                                Content::Load<QZ_AIProfile>("ai/profiles/easy")};
  const auto set = CreateAsset<ABTestAIProfileSO>();
  set->aiProfileGroups.resize(2);
  set->RetrieveData(profiles, 1);
  // Reads the live profiles afresh on each call and flattens them into one list, so the states
  // before, during and after can be compared as a whole.
  const auto values = [&profiles] {
    std::vector<float> all;
    for (const auto& each : profiles) {
      all.insert(all.end(), {each->MovingSpeed(), each->SteeringSpeed(), each->MovingSpeedWhenAttack(),
                             each->SteeringSpeedWhenAttack(), each->CollectBoosterProbability(),
                             each->LowerOverallscoreCollectBoosterProbability()});
    }
    return all;
  };
  const std::vector<float> captured = values();
  for (const auto& each : profiles) {
    each->SetMovingSpeed(9);
    each->SetSteeringSpeed(9);
    each->SetMovingSpeedWhenAttack(9);
    each->SetSteeringSpeedWhenAttack(9);
    // Probabilities are spoiled with 0.9 and not 9, which keeps them between 0 and 1.
    each->SetCollectBoosterProbability(0.9f);
    each->SetLowerOverallscoreCollectBoosterProbability(0.9f);
  }
  const std::vector<float> spoiled = values();
  // There are two groups, 0 and 1, so 2 is the first index outside. The range has to be checked
  // before the first profile is written, or the comparison with the spoiled values would find a
  // partly changed one.
  EXPECT_THROW(set->InjectData(2), std::out_of_range);
  EXPECT_EQ(values(), spoiled);
  set->InjectData(1);
  EXPECT_EQ(values(), captured);
}

TEST_F(ABTestSets, PacksAndTheirCollectionsComeBack) {
  const std::vector packs = {Content::Load<QZGachaPack>("packs/packs/scrapyard_crate"),
                             Content::Load<QZGachaPack>("packs/packs/ice_vault")};
  const std::vector collections = {Content::Load<GachaPacksCollection>("packs/collections/desert")};
  const auto set = CreateAsset<ABTestGachaSO>();
  set->groups.resize(2);
  // The group comes first here, while the bot profile set takes it last.
  set->RetrieveData(1, collections, packs);
  // Counts are cast to float so that they fit in one list with the rates. The list's length
  // depends on how many gear rates and pack weights the assets hold.
  const auto values = [&] {
    std::vector<float> all;
    for (const auto& pack : packs) {
      all.insert(all.end(), {float(pack->TotalCardsCount()), pack->moneyAmountRange().first,
                             pack->moneyAmountRange().second, pack->gemAmountRange().first,
                             pack->gemAmountRange().second, float(pack->GetGuaranteedCardsCount(RarityType::Epic)),
                             float(pack->GetGuaranteedCardsCount(RarityType::Legendary)),
                             pack->GetDropRateByRarity(RarityType::Common), pack->GetDropRateByRarity(RarityType::Epic),
                             pack->GetDropRateByRarity(RarityType::Legendary)});
      for (const GearDropRate& rate : pack->GetGearDropRates()) all.push_back(rate.probability);
    }
    for (const auto& collection : collections) {
      for (const PackRngInfo& info : collection->PackRngInfos()) all.push_back(info.weight);
    }
    return all;
  };
  const std::vector<float> captured = values();
  for (const auto& pack : packs) {
    pack->SetTotalCards(99);
    pack->SetMoneyRange(1, 2);
    pack->SetGemRange(3, 4);
    pack->SetGuaranteeAmount(5, 6);
    // Three equal rates of 1 end up as a third each, because the pack divides them by their sum.
    pack->SetGearRarityDropRate(1, 1, 1);
  }
  // The accessor hands out the collection's own list, so this empties the asset itself. The
  // injection has to restore the entries and not merely their weights.
  collections[0]->PackRngInfos().clear();
  ASSERT_NE(values(), captured);
  set->InjectData(1);
  const std::vector<float> back = values();
  // The loop below runs over the new list and indexes the captured one, so equal lengths must be
  // certain first.
  ASSERT_EQ(back.size(), captured.size());
  // Rates are stored as shares of their sum, which may differ from 1 in the last bit.
  for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], captured[i], 1e-6f) << i;
}

TEST_F(ABTestSets, PartsAndArenasComeBack) {
  const auto part = Content::Load<QZPartSO>("parts/guns/scattergun");
  const auto parts = CreateAsset<ABTestPartSO>();
  // The second entry is built without a part, so the injection has to get past an empty entry. The
  // groups are not resized here: the set must come with at least two of them.
  parts->partDataGroups[1].dataOfParts = {ABTestPartData(part), ABTestPartData()};
  // The lambda returns a copy of the list, so the card counts saved below do not change when the
  // part's own list is overwritten.
  const auto cards = [&part] {
    return part->GetModule<QZUpgradableItemModule>()->GetUpgradeRequirementData().requiredNumOfCardsLevels;
  };
  // A separate snapshot to compare with, taken before the lines below spoil the part.
  const ABTestPartData before(part);
  const std::vector<int> cardsBefore = cards();
  part->foundInArena = 7;
  part->trophyThreshold = 7;
  // One list is cut to a single step and the next is emptied, so the injection must bring back the
  // lengths as well as the numbers.
  part->upgradePath.attackUpgradeSteps = {7};
  part->upgradePath.hpUpgradeSteps.clear();
  part->GetModule<QZUpgradableItemModule>()->MutableUpgradeRequirementData().requiredNumOfCardsLevels = {7};
  parts->InjectData(1);
  EXPECT_EQ(part->foundInArena, before.foundInArena);
  EXPECT_EQ(part->trophyThreshold, before.trophyThreshold);
  EXPECT_EQ(part->upgradePath.attackUpgradeSteps, before.attackUpgradeSteps);
  EXPECT_EQ(part->upgradePath.hpUpgradeSteps, before.hpUpgradeSteps);
  EXPECT_EQ(cards(), cardsBefore);

  const auto ladder = Content::Load<QZPvPTournamentSO>("arenas/ladder/ladder");
  const auto beyond = Content::Load<QZEmptyPvPArenaSO>("arenas/beyond");
  const auto arenas = CreateAsset<ABTestArenaSO>();
  arenas->tournamentSO = ladder;
  arenas->emptyArenaSO = beyond;
  std::vector<Ref<PvPArenaSO>> all = ladder->arenas();
  all.push_back(beyond);
  // The arena beyond the ladder was appended last, so tier group i belongs to all[i]. Index 1 of
  // its tiers is the group injected later.
  arenas->arenaDataTierGroups.resize(all.size());
  for (size_t i = 0; i < all.size(); ++i) arenas->arenaDataTierGroups[i].tiers[1].RetrieveDataFromArena(all[i]);
  // Reads each arena through a fresh ArenaData. Part and bot lists are compared by their sizes,
  // and the flag for scripted boxes becomes 1 or 0.
  const auto values = [&all] {
    std::vector<int> numbers;
    for (const Ref<PvPArenaSO>& arena : all) {
      ArenaData data;
      data.RetrieveDataFromArena(arena);
      numbers.insert(
          numbers.end(),
          {data.NumOfRounds, data.WonNumOfTrophies, data.LostNumOfTrophies, data.RequiredNumOfTrophiesToUnlock,
           int(data.ChassisParts.size()), int(data.UpperParts.size()), int(data.FrontParts.size()),
           int(data.WheelParts.size()), int(data.SpecialBots.size()), data.ScriptedGachaBoxes ? 1 : 0});
    }
    return numbers;
  };
  const std::vector<int> captured = values();
  ArenaData spoiled;
  // A default-constructed ArenaData is injected to spoil the arenas. The assertion after it makes
  // sure that this changed something, since otherwise the restore would prove nothing.
  for (const Ref<PvPArenaSO>& arena : all) spoiled.InjectInto(arena);
  ASSERT_NE(values(), captured);
  arenas->InjectData(1);
  EXPECT_EQ(values(), captured);
}

TEST_F(ABTestSets, MatchmakingTrophyRoadBonusCardsAndMultipliersComeBack) {
  const auto matchmaking = Content::Load<QZPvPMatchMakingSO>("matchmaking/matchmaking/matchmaking");
  const auto clamps = CreateAsset<ABTestMatchmakingSO>();
  clamps->matchmakingSO = matchmaking;
  clamps->SetOverallScoreClampOfGroup(1, matchmaking->OverallScoreClamps());
  const size_t clampCount = matchmaking->OverallScoreClamps().size();
  // The shipped list may be empty, so its first entry is read only when there is one. The same
  // condition guards the check after the injection.
  const float firstTrophy = clampCount ? matchmaking->OverallScoreClamps()[0].triggeredTrophy : 0;
  matchmaking->SetOverallScoreClamps({});
  clamps->InjectData(1);
  ASSERT_EQ(matchmaking->OverallScoreClamps().size(), clampCount);
  if (clampCount) EXPECT_EQ(matchmaking->OverallScoreClamps()[0].triggeredTrophy, firstTrophy);

  const auto road = Content::Load<QZTrophyRoadSO>("trophy_road/road");
  const auto sections = CreateAsset<ABTestTrophyRoadSO>();
  sections->trophyRoadSO = road;
  sections->groups.resize(2);
  sections->groups[1].arenaSections = road->ArenaSections();
  // The count is taken before the road is emptied on the next line. Read later, it would be 0.
  const size_t sectionCount = road->ArenaSections().size();
  road->SetArenaSections({});
  sections->InjectData(1);
  ASSERT_EQ(road->ArenaSections().size(), sectionCount);
  EXPECT_EQ(road->ArenaSections()[0].milestones.size(), sections->groups[1].arenaSections[0].milestones.size());

  const auto bonus = Content::Load<BonusCardDataSO>("packs/bonus_cards");
  const auto cards = CreateAsset<ABTestBonusCard>();
  cards->m_DataSO = bonus;
  // Group 1 takes the shipped range, so it has to be filled before the asset's range is replaced
  // by 7 to 9.
  cards->m_DataGroups = {ABTestBonusCard::Data{}, ABTestBonusCard::Data{bonus->m_Config.m_NumOfCardsRandomRange}};
  const auto range = bonus->m_Config.m_NumOfCardsRandomRange;
  bonus->m_Config.m_NumOfCardsRandomRange = {7, 9};
  cards->InjectData(1);
  EXPECT_EQ(bonus->m_Config.m_NumOfCardsRandomRange.minValue(), range.minValue());
  EXPECT_EQ(bonus->m_Config.m_NumOfCardsRandomRange.maxValue(), range.maxValue());

  const auto multiplier = Content::Load<MultiplierRewardsDataSO>("match/game_over/multiplier");
  const auto rewards = CreateAsset<ABTestMultiplierRewards>();
  rewards->m_MultiplierRewardsDataSO = multiplier;
  rewards->m_DataGroups = {MultiplierRewardsDataSO::Config{}, multiplier->config()};
  // Declared as a value to get a copy: config() gives access to the live settings, and a reference
  // would follow the sevens written below.
  const MultiplierRewardsDataSO::Config config = multiplier->config();
  multiplier->config().m_ShowingTrophyThreshold = 7;
  multiplier->config().m_NormalSetFrequency = 7;
  multiplier->config().m_PromotedSetFrequency = 7;
  rewards->InjectData(1);
  EXPECT_EQ(multiplier->config().m_ShowingTrophyThreshold, config.m_ShowingTrophyThreshold);
  EXPECT_EQ(multiplier->config().m_NormalSetFrequency, config.m_NormalSetFrequency);
  EXPECT_EQ(multiplier->config().m_PromotedSetFrequency, config.m_PromotedSetFrequency);
}

TEST_F(ABTestSets, TheFreeCoinsAndGemsTakeTheirGroupsWaitsAndACopyOfItsMultipliers) {
  const auto coins = Content::Load<HotOffersFreeCoinsSO>("shop/hot_offers/free_coins");
  const auto gems = Content::Load<HotOffersFreeGemsSO>("shop/hot_offers/free_gems");
  const auto set = CreateAsset<ABTestFreeCoinsAndGems>();
  set->m_FreeCoinsSO = coins;
  set->m_FreeGemsSO = gems;
  // Group 0 keeps the shipped values, so injecting it at the end can undo group 1, whose numbers
  // are chosen to be recognised.
  set->m_DataGroups = {
      {coins->TimeWaitingForReward, gems->TimeWaitingForReward, coins->m_MultipWinArenas, gems->m_MultipWinArenas},
      {600, 1200, {2, 4}, {1.5f}}};
  set->InjectData(1);
  EXPECT_EQ(coins->TimeWaitingForReward, 600);
  EXPECT_EQ(gems->TimeWaitingForReward, 1200);
  EXPECT_EQ(coins->m_MultipWinArenas, (std::vector<int>{2, 4}));
  EXPECT_EQ(gems->m_MultipWinArenas, (std::vector<float>{1.5f}));
  // The group's list now has three entries. If the asset shared it, its size would be 3 as well.
  set->m_DataGroups[1].coinsArenaMultipliers.push_back(9);
  EXPECT_EQ(coins->m_MultipWinArenas.size(), 2u) << "a copy, not the group's list";
  set->InjectData(0);
  EXPECT_EQ(coins->TimeWaitingForReward, 14400) << "back to the shipped wait";
  EXPECT_THROW(set->InjectData(2), std::out_of_range);
}

TEST_F(ABTestSets, TheTrophyBypassOpensBossesOnlyWhenItsGroupIsInjected) {
  EXPECT_TRUE(BossInfoNode::IS_CHALLENGEABLE()) << "the running game applies no group";
  const auto set = CreateAsset<ABTestTrophyBypass>();
  // The group's value is the answer itself: group 0 allows the challenge and group 1 forbids it.
  set->m_DataGroups = {true, false};
  set->InjectData(1);
  EXPECT_FALSE(BossInfoNode::IS_CHALLENGEABLE());
  // The failed injection must leave the flag as group 1 set it.
  EXPECT_THROW(set->InjectData(2), std::out_of_range);
  EXPECT_FALSE(BossInfoNode::IS_CHALLENGEABLE());
  // The flag is static and outlives this set, so ending on group 0 also puts back the value the
  // test began with.
  set->InjectData(0);
  EXPECT_TRUE(BossInfoNode::IS_CHALLENGEABLE());
}

TEST_F(ABTestSets, ABossGroupSetsOnlyAttackAndHealth) {
  const auto part = Content::Load<QZPartSO>("parts/guns/scattergun");
  part->upgradePath.attackUpgradeSteps = {1, 2};
  part->upgradePath.hpUpgradeSteps = {3, 4};
  const auto set = CreateAsset<ABTestBossSO>();
  set->groups.resize(1);
  // The first entry carries a stat that is neither attack nor health and must write nothing. The
  // second replaces only the first step of each list: {1, 2} becomes {60, 2} and {3, 4} becomes
  // {70, 4}.
  set->groups[0].bossesData = {ABTestBossData{{{part, 50, QZStatID::Power}}},
                               ABTestBossData{{{part, 60, QZStatID::Attack}, {part, 70, QZStatID::Health}}}};
  set->InjectData(0);
  EXPECT_EQ(part->upgradePath.attackUpgradeSteps, (std::vector<int>{60, 2}));
  EXPECT_EQ(part->upgradePath.hpUpgradeSteps, (std::vector<int>{70, 4}));
  EXPECT_FALSE(set->groups[0].bossesData[1].bodySO()) << "a gun is no body";
  EXPECT_THROW(set->InjectData(1), std::out_of_range);
}

}  // namespace
}  // namespace qz
