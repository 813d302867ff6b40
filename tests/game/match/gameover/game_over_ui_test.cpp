/*
 * Checks what the game-over screen pays and shows after duels, battles and boss fights: medals,
 * coins, the multiplying video and the box for repeated wins. Most tests set balances and counters
 * first, spawn the shipped screen over test data, show it with a result, and compare the stored
 * balances with the texts on the board. The prize is booked when the screen is shown, so several
 * tests then press Continue or repeat a call to prove that nothing is paid twice. Battles also
 * need a running match, since the player's rank decides the prize.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_variable.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"
#include "game/match/gameover/qz_multiply_reward_arc.h"
#include "game/match/gameover/qz_pvp_earn_box_progress_ui.h"
#include "game/match/gameover/qz_pvp_game_over_pack_info_ui.h"
#include "game/match/gameover/qz_pvp_game_over_ui.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "gameover_fixture.h"

namespace qz {
namespace {

class GameOverUITest : public GameOverTest {
 protected:
  /// The shipped screen over the test's arena and counters; `curve` holds the arc's pointer at one place.
  Ref<QZPvPGameOverUI> Screen(std::string_view curve = "0.5") {
    // The curve's text is put into the single {} of the template. A constant curve keeps the arc's
    // pointer still, so the factor it lands on does not depend on when the test stops it. The
    // screen and the arc share one multiplier asset and one mode, so both work from the same
    // settings.
    return Spawn(fmt::format(R"(
use: match/game_over
set:
  QZPvPGameOverUI.m_MultiplierRewardsDataSO: test/game_over/multiplier
  QZPvPGameOverUI.cumulatedWinMatch: test/game_over/wins
  QZPvPGameOverUI.numberOfWinToGrantReward: test/game_over/needed
  QZPvPGameOverUI._currentChosenModeVariable: test/game_over/mode
  BoxProgress:QZPvPEarnBoxProgressUI.cumulatedWinMatch: test/game_over/wins
  Arc:QZMultiplyRewardArc.m_DataSO: test/game_over/multiplier
  Arc:QZMultiplyRewardArc.m_CurrentMode: test/game_over/mode
  Arc:QZMultiplyRewardArc.runCurve: {}
)",
                             curve))
        ->Get<QZPvPGameOverUI>();
  }

  void ShowDuel(const Ref<QZPvPGameOverUI>& screen, bool win, bool offer = false) {
    screen->Show(arena, win, offer, false, screen.get(), false);
    // Gives the board's animations time to finish, so that texts and node sizes have reached their
    // final values.
    RunSeconds(3.f);
  }

  // Goes through the real button, unlike the tests that call OnContinueBtnClicked directly.
  static void Continue(const Ref<QZPvPGameOverUI>& screen) {
    screen->object()->FindChild("Board/ContinueButton")->Get<Button>()->Click();
  }
  static std::string Text(const Ref<QZPvPGameOverUI>& screen, std::string_view path) {
    return screen->object()->FindChild(path)->Get<engine::Text>()->text();
  }
};

TEST(GameOverPrizeFactors, DuelsPayInFullAndOtherModesByRank) {
  struct Case {
    Mode mode;
    int rank;
    float medals, coins, loss;
  };
  // The factors scale the arena's base amounts. A duel ignores rank, so ranks 1 and 5 are equal.
  // In a battle the first rank doubles medals and coins, the third gets half the coins and no
  // medals, the fourth loses half the medals of a lost duel and the sixth loses all of them. In a
  // boss fight a low rank costs nothing.
  for (const Case& c :
       {Case{Mode::Normal, 1, 1, 1, 1}, Case{Mode::Normal, 5, 1, 1, 1}, Case{Mode::Battle, 1, 2, 2, 0},
        Case{Mode::Battle, 2, 1, 1, 0}, Case{Mode::Battle, 3, 0, 0.5f, 0}, Case{Mode::Battle, 4, 0, 0, 0.5f},
        Case{Mode::Battle, 6, 0, 0, 1}, Case{Mode::Boss, 7, 0, 0, 0}, Case{Mode::Boss, 1, 2, 2, 0}}) {
    SCOPED_TRACE(fmt::format("{} rank {}", EnumName(c.mode), c.rank));
    EXPECT_EQ(QZPvPGameOverUI::GetRewardMultiplier(c.mode, CurrencyType::Medal, c.rank), c.medals);
    EXPECT_EQ(QZPvPGameOverUI::GetRewardMultiplier(c.mode, CurrencyType::Standard, c.rank), c.coins);
    EXPECT_EQ(QZPvPGameOverUI::GetLoseTrophyMultiplier(c.mode, c.rank), c.loss);
  }
}

TEST_F(GameOverUITest, AWonDuelPaysItsMedalsAndCoinsTogetherWhenShownAndContinuePaysNothingMore) {
  const auto screen = Screen();
  ShowDuel(screen, true);
  EXPECT_EQ(Balance(CurrencyType::Medal), 30.f);
  EXPECT_EQ(Balance(CurrencyType::Standard), 80.f) << "a kill on this screen must not lose the coins";
  EXPECT_EQ(Text(screen, "Board/Body/Rewards/Coins/Amount"), "+80");
  EXPECT_EQ(Text(screen, "Board/Body/Rewards/Medals/Gain"), "+30");
  // Two clicks and one direct call: the direct call does not pass through the button, so the
  // handler itself must not pay again either.
  Continue(screen);
  Continue(screen);
  screen->OnContinueBtnClicked();
  EXPECT_EQ(Balance(CurrencyType::Standard), 80.f);
  EXPECT_EQ(Balance(CurrencyType::Medal), 30.f);
}

TEST_F(GameOverUITest, TheMultiplyingVideoBooksTheBaseAndTheExtraOnceAndContinueAddsNothing) {
  const auto screen = Screen("0.5");  // the middle zone of weights 1, 2, 1: x3
  ShowDuel(screen, true, true);
  ASSERT_TRUE(screen->MultiplyRewardArc()->IsSwinging());
  // Starting the video stops the arc, which fixes the factor before the reward arrives.
  screen->OnMultiplyRVStartWatchAds();
  EXPECT_FALSE(screen->MultiplyRewardArc()->IsSwinging());
  // The reward is granted twice on purpose. The base of 80 and an extra of 160 make 240, that is
  // 80 x 3; a second booking would raise it further.
  screen->OnMultiplyRVRewardGranted({});
  screen->OnMultiplyRVRewardGranted({});
  EXPECT_EQ(Balance(CurrencyType::Standard), 240.f);
  RunSeconds(1.f);
  EXPECT_EQ(Text(screen, "Board/Body/Rewards/Coins/Amount"), "+240");
  Continue(screen);
  EXPECT_EQ(Balance(CurrencyType::Standard), 240.f);
  EXPECT_EQ(Load<PPrefIntVariable>("game_over/promoted_count")->value(), 0) << "an accepted offer is no refusal";
}

TEST_F(GameOverUITest, ADeclinedOfferCountsTowardsTheBetterZones) {
  const auto screen = Screen();
  ShowDuel(screen, true, true);
  // Leaving while the multiplier is on offer counts as a refusal: the coins stay at the base 80
  // and the count goes up by one.
  Continue(screen);
  EXPECT_EQ(Balance(CurrencyType::Standard), 80.f);
  EXPECT_EQ(Load<PPrefIntVariable>("game_over/promoted_count")->value(), 1);
}

TEST_F(GameOverUITest, ALostDuelTakesNoMoreMedalsThanThePlayerHasAndPaysNoCoins) {
  // The balance is set below the loss, so the amount taken and the text must both stop at 5 and
  // not show the full 8.
  Give(CurrencyType::Medal, 5.f);
  const auto screen = Screen();
  ShowDuel(screen, false);
  EXPECT_EQ(Balance(CurrencyType::Medal), 0.f) << "a loss of 8 from 5 takes the 5";
  EXPECT_EQ(Text(screen, "Board/Body/Rewards/Medals/Loss"), "-5");
  Continue(screen);
  EXPECT_EQ(Balance(CurrencyType::Standard), 0.f);
}

TEST_F(GameOverUITest, EachWinFillsOneNodeAndTheThirdDocksTheBoxAndRestartsTheCountAtOnce) {
  // Each round uses a new screen over a counter set by hand: 0 becomes 1, 1 becomes 2, and 2
  // reaches the third win, which docks a box and puts the counter back to 0.
  for (int before : {0, 1, 2}) {
    SCOPED_TRACE(before);
    Wins()->SetValue(before);
    const auto screen = Screen();
    screen->Show(arena, true, false, false, screen.get(), false);
    // The count is kept as soon as the board is made, before the strip's animation, so that leaving at once loses
    // nothing and grants nothing twice.
    EXPECT_EQ(Wins()->value(), before == 2 ? 0 : before + 1);
    EXPECT_EQ(DockedPacks(), before == 2 ? 1 : 0);
    const auto nodes = screen->object()->FindChild("Board/Body/BoxProgress")->Get<QZPvPEarnBoxProgressUI>();
    // The strip still holds the count from before this win, although the counter has moved on. It
    // needs the old value to animate from, so for the third win it starts at 2 while the counter
    // reads 0.
    EXPECT_EQ(nodes->currentNodeAmount(), before);
    RunSeconds(3.f);
    int filled = 0;
    // A node grows as it fills, so a scale close to 1 counts as filled.
    for (const auto& node : nodes->progressNodes()) filled += node->object()->LocalScale().x > 0.99f ? 1 : 0;
    EXPECT_EQ(filled, before + 1);
    EXPECT_EQ(screen->object()->FindChild("Board/Body/BoxProgress/BoxHolder")->IsActiveSelf(), before == 2);
    // The old screen goes before the next one is made, so two never react to the same counters and
    // events.
    DestroyNow(screen->object());
  }
  EXPECT_TRUE(Content::Load<PPrefBoolVariable>("match/game_over/first_box_earned")->value());
}

TEST_F(GameOverUITest, ADefeatNeverGrantsTheBoxEvenWithAFullCountLeftFromBefore) {
  // 3 is already a full count, so a check of the count alone would grant a box here; the result of
  // the duel has to be considered too.
  Wins()->SetValue(3);
  const auto screen = Screen();
  ShowDuel(screen, false);
  EXPECT_EQ(DockedPacks(), 0);
  EXPECT_EQ(Wins()->value(), 3);
}

TEST_F(GameOverUITest, TheMultiplierIsOfferedAtEveryNthVictoryFromTheMedalThreshold) {
  // With a frequency of 2, every second victory makes the offer, which gives the true, false, true
  // at the end.
  Load<MultiplierRewardsDataSO>("game_over/multiplier")->config().m_NormalSetFrequency = 2;
  const auto seats = std::vector<Ref<PlayerInfoVariable>>{CreateAsset<PlayerInfoVariable>()};
  seats[0]->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("me", true), nullptr));
  // The screen is opened by the final round's event, not by a direct call to Show, so it decides
  // by itself whether to make the offer. The answer is read before the screen is destroyed, and
  // the screen is destroyed so that the next call has a single listener.
  const auto offered = [&] {
    const auto screen = Screen();
    // A battle goes to the board at once; it is won at 0 kills to 0, where a boss fight would not be.
    const auto match = QZPvPMatch::CreateMatch(arena, Mode::Battle, seats);
    match->EndRound(PvPMatch::CreateEndgameData(match, seats[0]->value(), false));
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, match);
    RunSeconds(1.f);
    const bool shown = screen->IsShowMultiplyRewards();
    DestroyNow(screen->object());
    return shown;
  };
  Give(CurrencyType::Medal, 99.f);
  EXPECT_FALSE(offered()) << "below the highest medals of 100";
  Give(CurrencyType::Medal, 51.f);
  // Spending brings the balance back below 100, yet the next victory makes the offer: the
  // threshold looks at the highest medals ever held, not at the current ones.
  CurrencyManager::Instance()->SpendWithoutLogEvent(CurrencyType::Medal, 100.f);  // once 150, now 80
  EXPECT_TRUE(offered());
  EXPECT_FALSE(offered());
  EXPECT_TRUE(offered());
}

TEST_F(GameOverUITest, ABoxWonIntoAFullDockOpensAtOnceForAVideoAndTheScriptMovesOn) {
  arena->SetScriptedGachaBoxes(Content::Load<QZScriptedGachaPacks>("packs/scripted/scrapyard_script"));
  const auto dock = PackDockManager::Instance();
  // Every slot is filled, so the box won below cannot be docked and has to be opened or left.
  for (int i = 0; i < dock->slotCount(); ++i) dock->TryToAddPack(Content::Load<GachaPack>("packs/packs/crate"));
  ASSERT_TRUE(dock->IsFull());
  Wins()->SetValue(2);
  const auto screen = Screen();
  ShowDuel(screen, true);
  const auto footer = screen->object()->FindChild("Board/Body/BoxProgress/Footer");
  const auto popup = screen->object()->FindChild("PackInfo")->Get<QZPvPGameOverPackInfoUI>();
  EXPECT_TRUE(popup->IsPopup()) << "the won box found no room";
  // The script stays at its first box while the won one is undecided; it moves to index 1 once the
  // video opens the box.
  EXPECT_EQ(Content::Load<QZScriptedGachaPacks>("packs/scripted/scrapyard_script")->index(), 0);
  footer->FindChild("OpenByVideo")->Get<RVButtonBehavior>()->GrantReward();
  RunSeconds(1.f);
  EXPECT_FALSE(popup->IsPopup());
  EXPECT_EQ(footer->Get<engine::UiGroup>()->alpha(), 0.f);
  EXPECT_EQ(Content::Load<QZScriptedGachaPacks>("packs/scripted/scrapyard_script")->index(), 1);
}

TEST_F(GameOverUITest, ABattlePaysByRankAndOnlyItsWinnerGetsTheBoxLeavingTheDuelCountAlone) {
  struct Case {
    int rank;
    bool win;
    float medals;  // the change from 100
  };
  // Show receives the arena and the result but no rank, so each case runs its match through this
  // manager before the screen is made.
  const auto manager = Spawn("components: [QZPvPMatchManager]")->Get<QZPvPMatchManager>();
  // With a base of 30 medals and a loss of 8, the factors give 30 x 2 = 60, 30 x 1 = 30, 30 x 0 =
  // 0 and 8 x 0.5 = 4 lost.
  for (const Case& c : {Case{1, true, 60}, Case{2, true, 30}, Case{3, true, 0}, Case{4, false, -4}}) {
    SCOPED_TRACE(c.rank);
    Load<ModeVariable>("game_over/mode")->SetGameMode(Mode::Battle);
    CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal)->SetValue(100.f);
    CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->SetValue(0.f);
    // One win short of a box, so a battle wrongly counted as a duel win would show up as a changed
    // counter.
    Wins()->SetValue(2);
    std::vector<Ref<PlayerInfoVariable>> seats;
    for (int i = 0; i < 4; ++i) {
      seats.push_back(CreateAsset<PlayerInfoVariable>());
      seats.back()->SetValue(
          std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(fmt::format("s{}", i), i == 0), nullptr));
    }
    const auto match = QZPvPMatch::CreateMatch(arena, Mode::Battle, seats);
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    // Those that drop out after the player rank above it.
    for (int out = 4; out > c.rank; --out) match->AddSurvivor(seats[out - 1]->value());
    // For rank 2, seats 3 and 2 have dropped out by now; the player goes third and one seat is
    // left, so the rank is 2. For rank 4 the loop adds no one and the player goes first.
    match->AddSurvivor(seats[0]->value());
    ASSERT_EQ(match->rankOfMine(), c.rank);
    const int docked = DockedPacks();
    const auto screen = Screen();
    ShowDuel(screen, c.win);
    EXPECT_EQ(Balance(CurrencyType::Medal), 100.f + c.medals);
    EXPECT_EQ(DockedPacks() - docked, c.rank == 1 ? 1 : 0);
    EXPECT_EQ(Wins()->value(), 2) << "a battle's box is no duel win";
    screen->OnContinueBtnClicked();
    // Coins are expected from the arena's own amount for the rank, and a lost battle pays none.
    EXPECT_EQ(Balance(CurrencyType::Standard), c.win ? arena->GetBattleRoyaleCoinReward(c.rank) : 0.f);
    manager->EndMatch(match);
    DestroyNow(screen->object());
  }
}

}  // namespace
}  // namespace qz
