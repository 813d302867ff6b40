/*
 * Builds the bet screen over a five-arena ladder written as YAML and checks its pages, the price
 * of an entry, closing, the page it opens on and the arena that supplies opponents. The fixture
 * writes the assets, the page template and the main scene before it loads them, and the tests that
 * need the screen spawn it themselves. The screen makes its pages over several frames, so a test
 * must run frames before it reaches for a page. Results are read back from shared assets, from
 * widgets and from events.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/boss/battle_bet/battle_bet_select_arena_ui.h"
#include "game/boss/battle_bet/battle_bet_ui.h"
#include "game/boss/boss_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Arenas a1 to a3 extend a0, so they too start open, ask 50 coins and reward 30 medals. Only a4
// starts locked, behind a requirement of 900 medals. The coins asset names no currency type of its
// own; the wallet lists it under Standard, the type that the entry requirement asks for.
constexpr std::string_view kArenas = R"(
assets:
  medals: {is: CurrencySO, m_Key: Medals, currencyType: Medal}
  coins: {is: CurrencySO, m_Key: Coins}
  tickets: {is: CurrencySO, m_Key: Tickets, currencyType: EventTicket}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals, Standard: ./coins, EventTicket: ./tickets}}
  mode: {is: ModeVariable, m_Key: Mode}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  chosen: {is: BattleBetArenaVariable, _highestArenaVar: ./highest, _pvpTournamentSO: ./ladder}
  done: {is: PPrefBoolVariable, m_Key: BattleDone}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./a0, ./a1, ./a2, ./a3, ./a4]}
  # Says that battles take no ticket; nothing reads it, and every entry below still takes one.
  config: {is: BattleRoyaleConfigSO, IsUseTicket: false}
  a0:
    is: QZPvPArenaSO
    m_guid: a0
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_ItemModules: {NameItemModule: Yard, UnlockableItemModule: {m_DefaultIsUnlocked: true}}
    m_RewardItems: [{CurrencyRewardModule: {currencyType: Medal, amount: 30}}]
    m_EntryRequirementTree: {Requirement_Currency: {m_CurrencyType: Standard, m_RequiredAmountOfCurrency: 50}}
    m_PricePoolDistribute: [150, 90]
  a1: {extends: ./a0, m_guid: a1}
  a2: {extends: ./a0, m_guid: a2}
  a3: {extends: ./a0, m_guid: a3}
  a4:
    extends: ./a0
    m_guid: a4
    m_ItemModules:
      UnlockableItemModule:
        m_DefaultIsUnlocked: false
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 900}}
)";

// The `./` paths name children of this page. Its size equals the pageSize given to the carousel in
// SpawnScreen, so change the two together. The highest arena and the tutorial flag are the same
// assets that the screen uses.
constexpr std::string_view kPage = R"(
name: Page
rect: {size: [700, 1000]}
components:
  - BattleBetSelectArenaUI:
      _arenaName: ./Name
      _rewardCoinAmount: ./Coins
      _rewardTrophyAmount: ./Medals
      _entryFee: ./Fee
      _enterButton: ./Enter
      _unlockGO: ./Lock
      m_CurrentHighestArenaVariable: bet/highest
      _pPrefBoolBattleRoyal: bet/done
children:
  - {name: Name, components: [Text]}
  - {name: Coins, components: [Text]}
  - {name: Medals, components: [Text]}
  - {name: Fee, components: [Text]}
  - {name: Enter, rect: {}, components: [Button]}
  - {name: Lock}
)";

class BattleBetTest : public EngineTest {
 protected:
  // The order matters: the currency manager names bet/wallet and the scene load names MainScene,
  // so both are written first. SpawnScreen in turn needs the loaded scene, because it hangs the
  // screen under MainScreenUI.
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/bet.yaml", kArenas);
    WriteContent("templates/page.yaml", kPage);
    WriteContent("scenes/MainScene.yaml", "children: [{name: MainScreenUI}, {name: Showroom}]");
    Spawn(
        "components: [{SceneManager: {m_KeepAlive: true}}, {CurrencyManager: {currencySODictionary: bet/wallet, "
        "m_KeepAlive: true}}]");
    Scenes::LoadNow("MainScene");
    coins = Content::Load<CurrencySO>("bet/coins");
    tickets = Content::Load<CurrencySO>("bet/tickets");
    done = Content::Load<PPrefBoolVariable>("bet/done");
    chosen = Content::Load<BattleBetArenaVariable>("bet/chosen");
    ears = Spawn("name: Ears");
    Spawn("use: messages/toast");
    GameEventHandler::AddActionEvent(DesignEvent::BattlePvPChooseArena, ears.get(),
                                     [this](const EventParams& p) { chosenNumber = p.Get<int>(0); });
  }
  // Returns while the pages are still unbuilt. Callers run 13 or 14 frames before they use Page.
  void SpawnScreen() {
    screen = Spawn(R"(
      rect: fill
      group: {}
      components:
        - CanvasGroupVisibility: {_CanvasGroup: .}
        - BattleBetUI:
            _mainCanvasGroup: .
            _pageCarousel: ./Pages
            _blockUICanvas: ./Blocker
            _battleBetSelectArenaTemplate: page
            _pvpTournamentSO: bet/ladder
            _currentHighestArenaVar: bet/highest
            _battleBetArenaArenaVar: bet/chosen
            _pPrefBoolBattleRoyal: bet/done
      children:
        - {name: Pages, rect: fill, components: [{Carousel: {content: ./Content, pageSize: [700, 1000]}}], children: [{name: Content, rect: fill}]}
        - {name: Blocker, canvas: 1})",
                   Root("MainScreenUI"));
  }
  // Looks at the roots of MainScene only, not at their children, and gives null for an unknown
  // name. The callers here ask for the two roots that SetUp writes.
  Ref<SceneObject> Root(std::string_view name) const {
    for (const Ref<SceneObject>& root : Scenes::Find("MainScene")->Roots())
      if (root->name() == name) return root;
    return nullptr;
  }
  Ref<BattleBetUI> Screen() const { return screen->Get<BattleBetUI>(); }
  // The index is not checked, so the pages must exist already; 0 to 4 follow the ladder from a0 to
  // a4.
  Ref<BattleBetSelectArenaUI> Page(int index) const {
    return screen->FindChild("Pages")->Get<Carousel>()->Pages()[index]->object()->Get<BattleBetSelectArenaUI>();
  }

  Ref<SceneObject> screen, ears;
  Ref<CurrencySO> coins, tickets;
  Ref<PPrefBoolVariable> done;
  Ref<BattleBetArenaVariable> chosen;
  // The arena number last announced by BattlePvPChooseArena, counted from 1; 0 means that none was
  // heard.
  int chosenNumber = 0;
};

TEST_F(BattleBetTest, PagesFollowTheLadderAndTakeInputOnlyOnceBuilt) {
  SpawnScreen();
  // One frame is too few for five arenas, so the screen must still report itself unfinished.
  RunFrames(1);
  EXPECT_FALSE(Screen()->isInitCompleted());
  RunFrames(12);  // Two frames for each of five arenas, and two more.
  ASSERT_TRUE(Screen()->isInitCompleted());
  const auto pages = screen->FindChild("Pages")->Get<Carousel>()->Pages();
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(Page(0)->object()->FindChild("Name")->Get<Text>()->text(), "Yard");
  // The coin label shows the first share of the pool [150, 90].
  EXPECT_EQ(Page(0)->object()->FindChild("Coins")->Get<Text>()->text(), "+150");
  // What winning the battle pays: the arena's 30 medals at the winner's factor.
  EXPECT_EQ(Page(0)->object()->FindChild("Medals")->Get<Text>()->text(), "+60");
  EXPECT_EQ(Page(0)->object()->FindChild("Fee")->Get<Text>()->text(), "50");
  EXPECT_FALSE(Page(0)->object()->FindChild("Lock")->IsActiveSelf());
  // This test grants no medals, so the 900 that a4 asks for are not met: its lock shows and its
  // button takes no press.
  EXPECT_TRUE(Page(4)->object()->FindChild("Lock")->IsActiveSelf());
  EXPECT_FALSE(Page(4)->object()->FindChild("Enter")->Get<Button>()->interactable());
}

// A refusal opens one popup and takes nothing: 20 coins do not cover the fee of 50, so the coins
// and the one ticket both stay. A paid entry takes the fee and a ticket together, turning 60 coins
// and 2 tickets into 10 and 1. While the tutorial flag is unset the entry is free, even with an
// empty wallet.
TEST_F(BattleBetTest, TheEntryIsPaidOrRefusedByTicketsCoinsAndTheTutorialFlag) {
  struct Case {
    const char* what;
    bool tutorialDone;
    float coins, tickets;
    bool enters;
    float coinsAfter, ticketsAfter;
    const char* popup;  ///< The shop popup that a refusal opens.
  };
  SpawnScreen();
  std::string opened;
  const Ref<SceneObject> listener = Spawn("name: PopupListener");
  GameEventHandler::AddActionEvent(ShopPopupEventCode::ShowEventTicketPopup, listener.get(),
                                   [&opened] { opened += "tickets"; });
  GameEventHandler::AddActionEvent(ShopPopupEventCode::ShowCoinPackPopup, listener.get(),
                                   [&opened] { opened += "coins"; });
  // Pins the flag as off, so that the "no ticket" case proves a ticket is demanded regardless of
  // it.
  ASSERT_FALSE(Content::Load<BattleRoyaleConfigSO>("bet/config")->IsUseTicket);
  // A match already open refuses every further one, so the main scene stays for each case.
  WriteContent("scenes/PvP.yaml", "children: [{name: Arena}]");
  SceneManager::LoadScene("PvP", SceneMode::Additive, false, false);
  // These frames serve twice: the match scene gets time to open, and the screen gets time to build
  // the page that the loop presses.
  RunFrames(14);
  for (const Case& each :
       {Case{"no ticket", true, 500, 0, false, 500, 0, "tickets"},
        Case{"coins short", true, 20, 1, false, 20, 1, "coins"}, Case{"paid", true, 60, 2, true, 10, 1, ""},
        Case{"first battle, nothing to pay with", false, 0, 0, true, 0, 0, ""}}) {
    // The cases share one screen and one set of assets, so each begins by overwriting what the
    // last one left. Without the reset of `chosen`, the free entry would pass on the arena that
    // the paid one had picked.
    done->SetValue(each.tutorialDone);
    coins->SetValue(each.coins);
    tickets->SetValue(each.tickets);
    chosen->SetValue(nullptr);
    chosenNumber = 0;
    opened.clear();
    Page(1)->OnTryEnterBattle();
    EXPECT_EQ(opened, each.popup) << each.what;
    EXPECT_EQ(chosen->value() != nullptr, each.enters) << each.what;
    // Page 1 holds a1, the second arena of the ladder, hence the number 2.
    if (each.enters) EXPECT_EQ(chosenNumber, 2) << each.what;
    EXPECT_FLOAT_EQ(coins->value(), each.coinsAfter) << each.what;
    EXPECT_FLOAT_EQ(tickets->value(), each.ticketsAfter) << each.what;
    // This holds even for the case that began with the flag unset, because entering that first
    // battle sets it.
    EXPECT_TRUE(done->value()) << each.what;
    RunFrames(3);  // The match load is refused: the main scene stays.
    EXPECT_TRUE(Root("Showroom")->IsActiveSelf()) << each.what;
  }
}

TEST_F(BattleBetTest, ACloseControlAnnouncesTheClosingAndTheScreenHides) {
  SpawnScreen();
  RunFrames(14);
  bool closed = false;
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnBattleBetClosed, ears.get(), [&closed] { closed = true; });
  GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetOpened);
  EXPECT_TRUE(Screen()->isShowing());
  // No frame runs between this call and the checks, so the event and the hiding must both happen
  // inside Close.
  Screen()->Close();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Screen()->isShowing());
}

TEST_F(BattleBetTest, TheScreenOpensOnTheHighestArenaAndRestsOneBelowItOnceHidden) {
  SpawnScreen();
  RunFrames(14);
  const Ref<Carousel> carousel = screen->FindChild("Pages")->Get<Carousel>();
  // How far the page stands from the carousel's centre, in pages: 0 when it is the one in view. A page's place on
  // the strip plus the strip's place in the viewport is its place in the viewport.
  const auto offCentre = [&](int index) {
    const auto place = [&](int i) { return Page(i)->object()->Get<UiRect>()->anchoredPosition().x; };
    const float inView = place(index) + carousel->content()->anchoredPosition().x;
    // Dividing by the distance between neighbouring pages turns the offset into pages. With pages
    // 700 apart, one that stands 350 right of the centre gives 0.5, far outside the tolerance of
    // 0.01.
    return (inView - carousel->viewport()->size().x / 2.f) / (place(1) - place(0));
  };
  // a0 to a3 are open and a4 is not, so the highest reached is a3.
  for (int visit = 0; visit < 2; ++visit) {
    // The second visit starts from page 2, where the first one left the carousel. Only one frame
    // follows, so page 3 must be centred at once; a slide would still be on its way.
    GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetOpened);
    RunFrames(1);
    EXPECT_EQ(carousel->page(), 3) << visit;
    EXPECT_NEAR(offCentre(3), 0.f, 0.01f) << "visit " << visit << " slides in from another page";
    Screen()->Close();
    RunSeconds(2);
    EXPECT_EQ(carousel->page(), 2) << visit;
  }
}

// No screen is spawned, since the variable answers from the ladder and the highest arena. With a4
// the highest, choosing a4 gives a4 itself, while choosing a1 gives a3, one below the highest, and
// not a1 or its neighbour a0.
TEST_F(BattleBetTest, OpponentsComeFromTheArenaBelowTheHighestUnlessTheHighestIsChosen) {
  const auto arena = [](int i) { return Content::Load<QZPvPArenaSO>(fmt::format("bet/a{}", i)); };
  Content::Load<CurrencySO>("bet/medals")->SetValue(1000);  // Every arena open: the highest is a4.
  // The medals are set first because a4 can be unlocked only when its 900 are covered.
  arena(4)->TryUnlockItem();
  chosen->SetValue(arena(4));
  EXPECT_EQ(chosen->OpponentProfileArena(), arena(4));
  chosen->SetValue(arena(1));
  EXPECT_EQ(chosen->OpponentProfileArena(), arena(3));
}

}  // namespace
}  // namespace qz
