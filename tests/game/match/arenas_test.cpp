/*
 * Checks arenas and the tournaments that hold them: match totals, prizes, fees, places on the
 * ladder, unlocking and the best medal count. A ladder of test assets is written once and the game
 * is started on it with a wallet of medals and coins. Totals and medals are saved in preferences,
 * so several tests start the game a second time and read them again. The fixture also collects the
 * arena carried by each unlock announcement, across restarts as well.
 */
#include "engine/storage/preferences.h"
#include "game/ai/qz_ai_profile.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Only first and second are listed in the ladder. Beyond names the ladder but is not in its list,
// and stray names none, which gives them different places. First has no unlock module and so is
// open from the start.
constexpr std::string_view kLadder = R"(
assets:
  medals: {is: CurrencySO, m_Key: Medals, currencyType: Medal}
  coins: {is: CurrencySO, m_Key: Coins}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals, Standard: ./coins}}
  mode: {is: ModeVariable, m_Key: Mode}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./first, ./second], m_CurrentHighestArenaVar: ./highest}
  first:
    is: QZPvPArenaSO
    m_guid: first
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_ModeConfigs: {Normal: {m_MatchTime: 90, m_NumOfContestant: 2}, Battle: {m_MatchTime: 120, m_NumOfContestant: 6}}
    m_RewardItems:
      - CurrencyRewardModule: {currencyType: Standard, amount: 40}
      - CurrencyRewardModule: {currencyType: Medal, amount: 30}
    m_Punishments: [{CurrencyPunishmentModule: {m_CurrencyType: Medal, m_Amount: 2.5}}]
    m_EntryRequirementTree: {Requirement_Currency: {m_RequiredAmountOfCurrency: 50}}
    m_PricePoolDistribute: [150, 90, 40]
  second:
    is: QZPvPArenaSO
    m_guid: second
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_Punishments: [{CurrencyPunishmentModule: {m_CurrencyType: Medal, m_Amount: 3.5}}]
    m_ItemModules:
      UnlockableItemModule:
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 150}}
  beyond:
    is: QZEmptyPvPArenaSO
    m_guid: beyond
    m_Tournament: ./ladder
    m_ItemModules:
      UnlockableItemModule:
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 99999}}
  stray: {is: QZEmptyPvPArenaSO, m_guid: stray}
  total: {is: TotalNumOfMatchesVariable, m_TournamentSOs: [./ladder]}
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: BestMedals, toBeTrackedVariable: ./medals}
  bracket: {is: PvPTournamentSO, m_NumOfContestant: 8}
  six: {is: PvPTournamentSO, m_NumOfContestant: 6})";

template <class T>
Ref<T> Load(const std::string& name) {
  return Content::Load<T>("ladder/" + name);
}

class Arenas : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/ladder.yaml", kLadder);
    StartGame();
  }

  // Loads the assets again after each restart and subscribes on the new medals object. References
  // a test took before the restart are not renewed here.
  void StartGame() {
    Restart();
    Spawn("components: [{CurrencyManager: {currencySODictionary: ladder/wallet}}]");
    first = Load<QZPvPArenaSO>("first");
    second = Load<QZPvPArenaSO>("second");
    medals = Load<CurrencySO>("medals");
    best = Load<HighestAchievedPPrefFloatTracker>("best");  // The game loads all data at start; tests on demand.
    GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, medals.get(), [this](const EventParams& p) {
      announced.push_back(p.Get<Ref<QZPvPArenaSO>>(0));
    });
  }

  void SetMode(Mode mode) { Load<ModeVariable>("mode")->SetValue(mode); }

  Ref<QZPvPArenaSO> first, second;
  Ref<CurrencySO> medals;
  Ref<HighestAchievedPPrefFloatTracker> best;
  std::vector<Ref<QZPvPArenaSO>> announced;
};

TEST_F(Arenas, ATotalThatIsSetLandsOnTheChosenModeAndSurvivesARestart) {
  EXPECT_EQ(first->totalNumOfPlayedMatches(), 0);
  SetMode(Mode::Boss);
  // The getter sums over all modes, and the setter adds the difference to the mode chosen at that
  // moment.
  first->SetTotalNumOfWonMatches(first->totalNumOfWonMatches() + 1);
  SetMode(Mode::Normal);
  // The sum reads 1 from the Boss win, so 2 is passed in. Only the difference of 1 is stored under
  // Normal, which the preference check below confirms.
  first->SetTotalNumOfWonMatches(first->totalNumOfWonMatches() + 1);
  first->SetTotalNumOfLostMatches(first->totalNumOfLostMatches() + 1);
  SetMode(Mode::Battle);
  first->SetTotalNumOfAbandonedMatches(first->totalNumOfAbandonedMatches() + 1);
  // Boss has no key of its own and is stored under Others.
  EXPECT_EQ(Preferences::GetInt("first_TotalNumOfWonMatches_Others"), 1);
  EXPECT_EQ(Preferences::GetInt("first_TotalNumOfWonMatches_Normal"), 1);
  EXPECT_FALSE(Preferences::HasKey("first_TotalNumOfWonMatches_Battle"));
  EXPECT_FALSE(Preferences::HasKey("first_TotalNumOfWonMatches"));

  StartGame();
  EXPECT_EQ(Load<ModeVariable>("mode")->value(), Mode::Battle);
  EXPECT_EQ(first->totalNumOfWonMatches(), 2);
  // Two wins, one loss and one abandoned match make four. Two of them are Normal, one is Battle,
  // and the Boss win appears only in the overall total.
  EXPECT_EQ(first->totalNumOfPlayedMatches(), 4);
  EXPECT_EQ(first->totalNumOfPlayedMatches_Normal(), 2);
  EXPECT_EQ(first->totalNumOfPlayedMatches_Battle(), 1);
  EXPECT_EQ(Load<TotalNumOfMatchesVariable>("total")->value(), 4);
  // The total is worked out from the arenas, so setting it changes nothing.
  Load<TotalNumOfMatchesVariable>("total")->SetValue(0);
  EXPECT_EQ(Load<TotalNumOfMatchesVariable>("total")->value(), 4);
}

TEST_F(Arenas, CurrencyValuesComeFromTheModulesAndRoundHalfToEven) {
  EXPECT_EQ(first->WonNumOfCoins(), 40);
  EXPECT_EQ(first->WonNumOfTrophies(), 30);
  // 2.5 goes to the even 2 and 3.5 to the even 4. The points getter below gives the unrounded 3.5.
  EXPECT_EQ(first->LostNumOfTrophies(), 2);
  EXPECT_EQ(second->LostNumOfTrophies(), 4);
  EXPECT_EQ(second->lostNumOfPoints(), 3.5f);
  EXPECT_EQ(second->RequiredNumOfTrophiesToUnlock(), 150);
  // An arena without an unlock requirement asks for 0 medals.
  EXPECT_EQ(first->RequiredNumOfTrophiesToUnlock(), 0);

  second->SetWonNumOfCoins(99);  // No module to write into.
  EXPECT_EQ(second->WonNumOfCoins(), 0);
  // Writes into the existing medal reward, so the points getter, which reads the same module,
  // gives 35 too.
  first->SetWonNumOfTrophies(35);
  EXPECT_EQ(first->wonNumOfPoints(), 35.f);
  EXPECT_EQ(Load<QZEmptyPvPArenaSO>("beyond")->RequiredNumOfTrophiesToUnlock(), 99999);
}

TEST_F(Arenas, BattlePrizesAndFees) {
  EXPECT_EQ(first->BattleRoyaleEntryFee(), 50.f);
  // The pool is the entry fee for every contestant of the Battle setup: 50 * 6 = 300. Battle is
  // not yet the chosen mode here.
  EXPECT_EQ(first->BattleRoyaleCoinBetPool(), 300.f);
  EXPECT_EQ(first->GetBattleRoyaleCoinReward(1), 150.f);
  EXPECT_EQ(first->GetBattleRoyaleCoinReward(3), 40.f);
  // Ranks count from 1, and the price list has three entries. Ranks below 1 or past the list win
  // nothing instead of reading outside it.
  for (int rank : {0, -1, 4}) EXPECT_EQ(first->GetBattleRoyaleCoinReward(rank), 0.f) << rank;

  SetMode(Mode::Battle);
  EXPECT_EQ(first->matchTime(), 120.f);
  EXPECT_EQ(first->numOfContestant(), 6);
  SetMode(Mode::Boss);
  // The arena is set up for Normal and Battle only, so its match time cannot be read in Boss mode.
  EXPECT_THROW(first->matchTime(), std::exception);
}

TEST_F(Arenas, RewardsAreFoundAndGrantedByPredicateInOrder) {
  using Coins = CurrencyRewardModule;
  std::shared_ptr<Coins> found;
  // No reward matches Premium, so the call returns false and leaves found empty, as the next check
  // needs.
  EXPECT_FALSE(first->TryGetReward<Coins>(
      found, [](const Coins& reward) { return reward.currencyType == CurrencyType::Premium; }));
  EXPECT_FALSE(found);
  // Without a predicate the first reward of the type is returned, here the 40 coins listed before
  // the medals.
  EXPECT_TRUE(first->TryGetReward<Coins>(found));
  EXPECT_EQ(found->amount, 40);
  EXPECT_FALSE(first->IsMeetEntryRequirements());
  first->GrantRewards([](const RewardModule& reward) {
    // The cast to a reference throws for any other kind of reward. It holds here because both
    // rewards of this arena are currency modules.
    return dynamic_cast<const Coins&>(reward).currencyType == CurrencyType::Medal;
  });
  EXPECT_EQ(medals->value(), 30.f);
  EXPECT_EQ(Load<CurrencySO>("coins")->value(), 0.f);
  first->GrantRewards();
  // The second grant gives both rewards, so the medals reach 30 + 30 = 60 and the coins 40.
  EXPECT_EQ(medals->value(), 60.f);
  EXPECT_EQ(Load<CurrencySO>("coins")->value(), 40.f);
  EXPECT_FALSE(first->IsMeetEntryRequirements());  // The fee is in coins: 40 of 50.
}

TEST_F(Arenas, PlacesOnTheLadder) {
  EXPECT_EQ(first->index(), 0);
  EXPECT_EQ(second->index(), 1);
  // Beyond belongs to a ladder that does not list it, so it is placed right after the two listed
  // arenas. Stray has no ladder and gives -1.
  EXPECT_EQ(Load<QZEmptyPvPArenaSO>("beyond")->index(), 2);
  EXPECT_EQ(Load<QZEmptyPvPArenaSO>("stray")->index(), -1);

  const struct {
    const char* name;
    PvPTournamentMode mode;
    int rounds, matches;
  } ladders[] = {{"ladder", PvPTournamentMode::SingleMatch, 1, 1},
                 {"bracket", PvPTournamentMode::Tournament, 3, 7},
                 {"six", PvPTournamentMode::Tournament, 3, 7}};
  for (const auto& each : ladders) {
    const auto ladder = Load<PvPTournamentSO>(each.name);
    EXPECT_EQ(ladder->mode(), each.mode) << each.name;
    EXPECT_EQ(ladder->totalOfRounds(), each.rounds) << each.name;
    EXPECT_EQ(ladder->totalOfMatches(), each.matches) << each.name;
  }
  EXPECT_FALSE(first->isTournament());
  EXPECT_FALSE(first->gachaPackCollection());
}

TEST_F(Arenas, TheHighestArenaFollowsUnlocksAndIsAnnouncedOnce) {
  const auto highest = Load<CurrentHighestArenaVariable>("highest");
  EXPECT_EQ(highest->value(), first);
  // 200 medals cover the 150 that second asks for. The unlock changes the highest arena before the
  // announcement is checked.
  medals->SetValue(200);
  EXPECT_TRUE(second->TryUnlockItem());
  EXPECT_EQ(highest->value(), second);
  EXPECT_EQ(announced, std::vector{second});
  // A second try finds the arena already open, returns false and announces nothing.
  EXPECT_FALSE(second->TryUnlockItem());
  EXPECT_EQ(announced.size(), 1u);

  StartGame();
  EXPECT_EQ(Load<CurrentHighestArenaVariable>("highest")->value(), second);
}

TEST_F(Arenas, TheHighestArenaIsEmptyWhenNothingIsUnlockedAndAnnouncedAsEmpty) {
  // The fixture has already started with the first ladder, so the new file is written and the game
  // started once more.
  WriteContent("data/ladder2.yaml", R"(
assets:
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./beyond], m_CurrentHighestArenaVar: ./highest}
  beyond:
    is: QZEmptyPvPArenaSO
    m_guid: beyond2
    m_ItemModules: {UnlockableItemModule: {m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 10}}}}
)");
  StartGame();
  const auto highest = Content::Load<CurrentHighestArenaVariable>("ladder2/highest");
  EXPECT_FALSE(highest->value());
  medals->SetValue(10);
  EXPECT_TRUE(Content::Load<QZEmptyPvPArenaSO>("ladder2/beyond")->TryUnlockItem());
  ASSERT_EQ(announced.size(), 1u);
  // The unlock is still announced, but with an empty reference, so a listener must check the arena
  // before using it.
  EXPECT_FALSE(announced[0]);
}

TEST_F(Arenas, TheBestMedalCountNeverFalls) {
  medals->SetValue(120);
  medals->SetValue(40);
  EXPECT_EQ(best->value(), 120.f);
  // Written straight into the preferences, so no change of the currency is raised. The tracker has
  // to compare its saved best with the current count when it is loaded.
  Preferences::SetFloat("Medals", 300);  // Raised while the game was not looking.
  StartGame();
  EXPECT_EQ(best->value(), 300.f);
}

TEST_F(Arenas, ProfileTablesKeepWhatIsNotReplacedAndScriptedBotsNeedAChassis) {
  MatchmakingProfileTable table;
  const std::vector<StatsScoreDiffRngInfo> diffs{{1.f, 0.8f, 0.8f}};
  // A null pointer means leave that list as it is. The two calls fill one list each, and the first
  // must survive the second.
  table.SetData(&diffs, nullptr);
  const std::vector<AIProfileRngInfo> profiles{{1.f, CreateAsset<QZ_AIProfile>()}};
  table.SetData(nullptr, &profiles);
  EXPECT_EQ(table.statsScoreDiffRngInfos().size(), 1u);
  EXPECT_EQ(table.GetRandomAIProfile(), profiles[0].m_AIProfile);
  // The only entry carries 0.8 in both of its last two fields, so the random difference can be
  // compared with a fixed number.
  EXPECT_FLOAT_EQ(table.GetRandomScoreDiff(), 0.8f);
  // A table without profiles gives an empty reference instead of failing.
  EXPECT_FALSE(MatchmakingProfileTable().GetRandomAIProfile());

  // A bot without a chassis fails the check even for the body slot.
  EXPECT_FALSE(ScriptedBot().Check(QZPartSlot::Body));
  const ScriptedBot bot{.chassisSO = Content::Load<QZChassisSO>("parts/chassis/pip")};
  EXPECT_TRUE(bot.Check(QZPartSlot::Upper_1));
  // The bot names only a chassis. Pip passes for the first upper slot but not for the second.
  EXPECT_FALSE(bot.Check(QZPartSlot::Upper_2));
  EXPECT_EQ(BattleScriptedBot().bots.size(), 5u);
}

}  // namespace
}  // namespace qz
