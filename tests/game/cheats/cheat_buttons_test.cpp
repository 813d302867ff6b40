/*
 * Presses the controls of the shipped cheat panel and checks what they change in currencies,
 * timers, saved data and events. The fixture finds a control by its name and raises its click, so
 * renaming one in the panel's content breaks the test that uses it. Results are read from the
 * loaded assets, from preferences and files, or from events that a test subscribes to before it
 * presses.
 */
#include <fstream>

#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/ui/controls/button.h"
#include "game/cheats/panel/cheat_currency_buttons.h"
#include "game/cheats/panel/cheat_match_buttons.h"
#include "game/cheats/panel/cheat_save_buttons.h"
#include "game/cheats/panel/cheat_timer_buttons.h"
#include "game/economy/currency_so.h"
#include "game/economy/economy_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/framework_events.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/shop/piggy/piggy_bank_manager_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped panel, with its controls found by name.
class CheatButtons : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = Spawn("use: Cheat");
    // Gives the panel a frame to start up before a test presses anything.
    RunFrames(1);
  }
  void Press(std::string_view name) {
    const Ref<SceneObject> control = panel->FindDescendant(name);
    // An unknown name fails the test, but the assertion returns only from this helper, so the test
    // that called it carries on.
    ASSERT_TRUE(control) << name;
    control->Get<Button>()->onClick.Raise();
  }
  static Ref<CurrencySO> Currency(std::string_view name) {
    return Content::Load<CurrencySO>("economy/currencies/" + std::string(name));
  }

  Ref<SceneObject> panel;
};

TEST_F(CheatButtons, EachCurrencyCheatPaysItsAmountThroughTheWalletWithNoEconomyEvent) {
  int reported = 0;
  GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, panel.get(), [&reported] { ++reported; });
  // Empties the ledger so that the count at the end covers this test's presses alone.
  Preferences::SetString(Wallet::kLedgerKey, "");
  const struct {
    const char* control;
    const char* currency;
    float gain;
  } cases[] = {
      {"Coins", "coins", 1000000},
      {"Gems", "gems", 10000},
      {"Medals", "medals", 50},
      {"SkillCards", "skill_cards", 100},
      {"SeasonTokens", "season_tokens", 100},
      {"EventTickets", "event_tickets", 10},
  };
  for (const auto& each : cases) {
    const float before = Currency(each.currency)->value();
    Press(each.control);
    EXPECT_EQ(Currency(each.currency)->value(), before + each.gain) << each.control;
  }
  const float gems = Currency("gems")->value();
  Press("Gems");
  Press("Gems");
  Press("Gems");
  // Quick repeated presses must add up: three times 10000, with none lost or merged.
  EXPECT_EQ(Currency("gems")->value(), gems + 30000);
  EXPECT_EQ(reported, 0);
  // Each press is a commit of the wallet.
  const std::string ledger = Preferences::GetString(Wallet::kLedgerKey);
  // A commit leaves one semicolon in the ledger. Six presses from the table and three more for
  // gems make nine.
  EXPECT_EQ(std::ranges::count(ledger, ';'), 9);
}

TEST_F(CheatButtons, TheBattleTicketStopsAtTheRefillsCap) {
  const Ref<CurrencySO> tickets = Currency("event_tickets");
  // From 3 the first press gives 4, the second 5, and the third changes nothing.
  tickets->SetValue(3);
  Press("BattleTicket");
  EXPECT_EQ(tickets->value(), 4);
  Press("BattleTicket");
  Press("BattleTicket");
  EXPECT_EQ(tickets->value(), 5) << "the cap";
  // A balance already over the cap must stay at 12. Simply taking the smaller of balance and cap
  // would cut it to 5.
  tickets->SetValue(12);
  Press("BattleTicket");
  EXPECT_EQ(tickets->value(), 12) << "above the cap nothing is taken either";
}

TEST_F(CheatButtons, ThePiggyBankCheatNeverOverfillsTheBank) {
  const auto bank = Content::Load<PiggyBankManagerSO>("shop/piggy_bank/bank");
  const int capacity = bank->GetPiggyBankCurrent()->SavedGems();
  // Starts 70 short of full. The first press adds 50 and leaves 20 missing, so the second may add
  // only those 20.
  bank->CurrentGem()->SetValue(capacity - 70);
  Press("PiggyGems");
  EXPECT_EQ(bank->CurrentGem()->value(), capacity - 20);
  Press("PiggyGems");
  EXPECT_EQ(bank->CurrentGem()->value(), capacity);
  EXPECT_TRUE(bank->IsEnoughReward());
}

TEST_F(CheatButtons, TheStreakCheatsEndItsPeriodAndAddAWin) {
  const auto streak = Content::Load<WinStreakManagerSO>("progression/win_streak/manager");
  streak->ResetReward();
  // Makes sure that the period is still running, so that the press below is what ends it.
  ASSERT_FALSE(streak->IsResetReward());
  Press("StreakEnds");
  EXPECT_TRUE(streak->IsResetReward());
  // Read after the period was ended, so the win is counted from whatever that press left behind.
  const int wins = streak->CurrentStreak()->value();
  Press("StreakWin");
  EXPECT_EQ(streak->CurrentStreak()->value(), wins + 1);
}

TEST_F(CheatButtons, TheFreeBoxFieldTakesWholeSecondsOnly) {
  const auto timer = Content::Load<TimeBasedRewardSO>("shop/free_box");
  const auto field = panel->FindDescendant("FreeBoxSeconds")->Get<TextField>();
  // Makes the box due at once, which lets the next checks tell a rejected text, still due, from an
  // accepted one, which starts a new wait.
  timer->ResetTime();
  field->SetText("x");
  EXPECT_TRUE(timer->canGetReward()) << "a letter changes nothing";
  field->SetText("30");
  EXPECT_EQ(timer->CoolDownInterval(), 30);
  EXPECT_FALSE(timer->canGetReward());
  // The half second allows for the real time that passes between the typing and the check.
  EXPECT_NEAR(timer->RemainingSpan().TotalSeconds(), 30, 0.5) << "the next box, 30 seconds from the typing";

  // The whole text must be one integer that fits an int. A minus sign is accepted, "3a" and "1.5"
  // are refused although they begin with a digit, and eleven nines overflow and give no value
  // instead of a wrapped one.
  for (const auto& [text, seconds] :
       std::vector<std::pair<std::string, std::optional<int>>>{{"30", 30},
                                                               {"0", 0},
                                                               {"-5", -5},
                                                               {"", std::nullopt},
                                                               {"3a", std::nullopt},
                                                               {"1.5", std::nullopt},
                                                               {"99999999999", std::nullopt}}) {
    EXPECT_EQ(ParseCheatSeconds(text), seconds) << text;
  }
}

TEST_F(CheatButtons, TheOfferCheatsEndTheirPeriodsAndTheStarterPackFieldMakesItDue) {
  const auto hot = Content::Load<TimeBasedRewardSO>("shop/hot_offers/period");
  const auto link = Content::Load<TimeBasedRewardSO>("shop/link_rewards/period");
  // Claiming both rewards starts both waits. With neither due, ending one shows that the other is
  // left alone.
  hot->GetReward();
  link->GetReward();
  Press("HotOffersEnd");
  EXPECT_TRUE(hot->canGetReward());
  EXPECT_FALSE(link->canGetReward());
  Press("LinkRewardsEnd");
  EXPECT_TRUE(link->canGetReward());

  const auto wins = Content::Load<PPrefIntVariable>("matchmaking/matchmaking/matches_won");
  const auto matches = Content::Load<PPrefIntVariable>("matchmaking/matchmaking/matches_started");
  const auto onOffer = Content::Load<TimeBasedRewardSO>("shop/starter_pack/on_offer");
  const auto appear = Content::Load<TimeBasedRewardSO>("shop/starter_pack/appear");
  const auto bought = Content::Load<PPrefBoolVariable>("shop/starter_pack/bought");
  const int shipped = onOffer->CoolDownInterval();
  // Marked as bought so that there is something to clear: a rejected text must keep the mark, and
  // a valid one must remove it.
  bought->SetValue(true);
  const Ref<SceneObject> field = panel->FindDescendant("StarterPackSeconds");
  field->Get<CheatResetTimeStarterPack>()->OnTextChanged("x");  // The field itself takes digits only.
  EXPECT_EQ(wins->value(), 10);
  EXPECT_EQ(matches->value(), 15);
  EXPECT_EQ(onOffer->CoolDownInterval(), shipped) << "a letter stops after the counters";
  EXPECT_TRUE(bought->value());
  // A whole number goes all the way through: both timers take 40 seconds and the purchase is
  // forgotten.
  field->Get<TextField>()->SetText("40");
  EXPECT_EQ(onOffer->CoolDownInterval(), 40);
  EXPECT_EQ(appear->CoolDownInterval(), 40);
  EXPECT_FALSE(bought->value());
  EXPECT_NEAR(onOffer->RemainingSpan().TotalSeconds(), 40, 0.5) << "on offer for 40 seconds from the typing";
}

TEST_F(CheatButtons, SkipAllMarksEveryLessonDoneAndStartsAgain) {
  Spawn("components: [{SceneManager: {m_KeepAlive: true}}]");
  std::vector<std::string> loads;
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnStartLoadScene, panel.get(),
                                   [&loads](std::string destination) { loads.push_back(destination); });
  const auto bought = Content::Load<PPrefBoolVariable>("home/play_modes/ftue_pvp");  // Authored as done.
  const auto fight = Content::Load<PPrefBoolVariable>("tutorial/main_scene/bc_fight");
  // One lesson is done by its initial value and the other is not. The press has to complete the
  // second without undoing the first.
  ASSERT_TRUE(bought->initialValue());
  ASSERT_FALSE(fight->value());
  Press("SkipLessons");
  EXPECT_TRUE(bought->value());
  EXPECT_TRUE(fight->value());
  EXPECT_EQ(loads, std::vector<std::string>{"InitializationScene"});
}

TEST_F(CheatButtons, TheWipeForgetsOnlyWhatTheGameStoredAndQuits) {
  // Sets up both sides of the wipe: a preference and a save file written through the game's
  // storage, which must go, and two plain files in the same data folder, which must stay.
  Preferences::SetInt("Currency_Premium", 500);
  SaveFile("missions.json").Save("missions", 3);
  std::filesystem::create_directories(dataDir() / "Log");
  std::ofstream(dataDir() / "notes.txt") << "mine";
  std::ofstream(dataDir() / "Log" / "run.log") << "a log";
  Press("WipeData");
  // Quitting is a request that the application records, so the test goes on running and can
  // inspect what is left.
  EXPECT_TRUE(App::QuitRequested());
  EXPECT_TRUE(Preferences::All().empty());
  EXPECT_FALSE(SaveFile("missions.json").Exists());
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "Log" / "run.log"));
  EXPECT_TRUE(panel) << "the panel itself stays till the end";
}

TEST_F(CheatButtons, WinRatesShowEachArenaByModeRoundedUp) {
  const auto ladder = Content::Load<QZPvPTournamentSO>("arenas/ladder/ladder");
  const auto first = ladder->arenas()[0].As<QZPvPArenaSO>();
  const auto second = ladder->arenas()[1].As<QZPvPArenaSO>();
  // The rate is wins over matches played: 3 of 3 gives 100%. The first arena's battle mode gets no
  // results here and shows 0%.
  first->SetTotalNumOfWonMatches(Mode::Normal, 3);
  first->SetTotalNumOfLostMatches(Mode::Normal, 0);
  second->SetTotalNumOfWonMatches(Mode::Normal, 1);
  // One win in three matches is 33.333...%, which is rounded up at the second decimal to 33.34%.
  second->SetTotalNumOfLostMatches(Mode::Normal, 2);
  second->SetTotalNumOfWonMatches(Mode::Battle, 1);
  const auto rates = panel->FindDescendant("WinRates");
  // The first name is the scene that was loaded, and it decides whether the rates are shown.
  // Swapping the two names gives the case below.
  GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, "PvP", "MainScene", nullptr);
  EXPECT_EQ(rates->Get<Text>()->text(), "") << "only the main screen's load shows them";
  GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, "MainScene", "PvP", nullptr);
  const std::string text = rates->Get<Text>()->text();
  // The inner search finds the first line break and the outer one the second, so the substring is
  // exactly the first two lines, with their line breaks.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "Arena 1: 100% - 0%\nArena 2: 33.34% - 100%\n");
  EXPECT_EQ(std::ranges::count(text, '\n'), static_cast<long>(ladder->arenas().size()));
}

TEST_F(CheatButtons, WinningOffAMatchRaisesNothing) {
  int left = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, panel.get(), [&left] { ++left; });
  // No match is running here, so both buttons have nothing to act on and must return quietly.
  Press("WinMatch");
  Press("FlipRobot");
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace qz
