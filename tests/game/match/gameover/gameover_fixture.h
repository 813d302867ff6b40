/*
 * Gives the end-of-match tests one set of assets and the managers that work on them. The YAML text
 * is written out as a content file, and its assets name one another with ./ paths, so the arena,
 * the multiplier data and the wallet all share the same counters. SetUp then spawns the currency
 * manager over that wallet and the pack dock beside it, and loads the arena. The static helpers go
 * through those managers' instances, so they need SetUp to have run.
 */
#pragma once

#include "engine/text/text.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/dock/pack_dock_manager.h"

namespace qz {

/// A wallet of medals and coins, the box dock, an arena of a duel's prizes (80 coins, 30 medals, a loss of 8, a crate
/// for the prize) and the end screen's counters. The arena's guid keeps its counters apart from the shipped ones.
constexpr std::string_view kGameOverContent = R"(
assets:
  medals: {is: CurrencySO, m_Key: GameOverMedals, currencyType: Medal}
  coins: {is: CurrencySO, m_Key: GameOverCoins}
  gems: {is: CurrencySO, m_Key: GameOverGems, currencyType: Premium}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals, Standard: ./coins, Premium: ./gems}}
  mode: {is: ModeVariable, m_Key: GameOverMode}
  crates: {is: GachaPacksCollection, m_PackRngInfos: [{pack: packs/packs/scrapyard_crate, weight: 1}]}
  arena:
    is: QZPvPArenaSO
    m_guid: game-over-arena
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Normal: {m_MatchTime: 60, m_NumOfContestant: 2}, Battle: {m_MatchTime: 60, m_NumOfContestant: 8}}
    m_RewardItems:
      - CurrencyRewardModule: {currencyType: Standard, amount: 80}
      - CurrencyRewardModule: {currencyType: Medal, amount: 30}
      - RandomGachaPackRewardModule: {m_GachaPackCollection: ./crates}
    m_Punishments: [{CurrencyPunishmentModule: {m_CurrencyType: Medal, m_Amount: 8}}]
    m_PricePoolDistribute: [150, 90, 50, 25]
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: GameOverBest, toBeTrackedVariable: ./medals}
  wins: {is: PPrefIntVariable, m_Key: GameOverWins}
  needed: {is: IntVariable, m_InitialValue: 3}
  normal_count: {is: PPrefIntVariable, m_Key: GameOverNormalCount}
  promoted_count: {is: PPrefIntVariable, m_Key: GameOverPromotedCount}
  multiplier:
    is: MultiplierRewardsDataSO
    m_NormalSetCountVar: ./normal_count
    m_PromotedSetCountVar: ./promoted_count
    m_HighestTrophiesVar: ./best
    m_Config:
      m_ShowingTrophyThreshold: 100
      m_NormalSetFrequency: 1
      m_PromotedSetFrequency: 3
      m_SingleModeSegment:
        NomalSegments: [{weight: 1, multiplier: 2}, {weight: 2, multiplier: 3}, {weight: 1, multiplier: 5}]
        PromotedSegments: [{weight: 1, multiplier: 4}]
      m_BattleModeSegment:
        NomalSegments: [{weight: 1, multiplier: 6}]
        PromotedSegments: [{weight: 1, multiplier: 7}]
)";

class GameOverTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Written before the spawn and the loads, because both name its assets: the component by
    // test/game_over/wallet, Load by game_over/arena.
    WriteContent("data/test/game_over.yaml", kGameOverContent);
    Spawn("components: [{CurrencyManager: {currencySODictionary: test/game_over/wallet}}, PackDockManager]");
    arena = Load<QZPvPArenaSO>("game_over/arena");
    // The arena and the multiplier data's arc read this same mode asset, so a test that wants
    // another mode sets it here after SetUp.
    Load<ModeVariable>("game_over/mode")->SetGameMode(Mode::Normal);
  }

  static float Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type)->value(); }
  static void Give(CurrencyType type, float amount) {
    CurrencyManager::Instance()->AcquireWithoutLogEvent(type, amount);
  }
  // Kept as a saved integer that a test can also hand to a component by path, as the upgrade
  // reminder's test does for its count of scripted boxes.
  static Ref<PPrefIntVariable> Wins() { return Load<PPrefIntVariable>("game_over/wins"); }
  // Counts the slots that hold something, wherever they lie: a dock of crate, empty, crate gives
  // 2. A test can thus compare the number before and after a prize without knowing which slot it
  // took.
  static int DockedPacks() {
    const auto dock = PackDockManager::Instance();
    int packs = 0;
    for (int i = 0; i < dock->slotCount(); ++i) packs += dock->GetSlot(i).IsEmpty() ? 0 : 1;
    return packs;
  }

  Ref<QZPvPArenaSO> arena;
};

}  // namespace qz
