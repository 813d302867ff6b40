/*
 * Checks the strip on the game-over screen that counts wins towards a box, reveals the box and
 * offers ways to open it when the dock has no room. The fixture spawns the shipped screen with a
 * test win counter and records the start and end of the box animation as words in a trace. Each
 * test calls Setup with a pack first, then starts an animation or shows the pack, and lets time
 * run before it looks at the result. What is visible is read from the scene by path, so the tests
 * depend on the names in the shipped template.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/gameover/qz_pvp_earn_box_progress_ui.h"
#include "game/match/gameover/qz_pvp_game_over_pack_info_ui.h"
#include "game/packs/dock/pack_dock_open_by_gem_button.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "gameover_fixture.h"

namespace qz {
namespace {

class EarnBoxProgressTest : public GameOverTest {
 protected:
  void SetUp() override {
    GameOverTest::SetUp();
    // The strip and the screen are pointed at the same counter, so a change made by one is seen by
    // the other.
    screen = Spawn(R"(
use: match/game_over
set:
  BoxProgress:QZPvPEarnBoxProgressUI.cumulatedWinMatch: test/game_over/wins
  QZPvPGameOverUI.cumulatedWinMatch: test/game_over/wins
)");
    strip = screen->FindChild("Board/Body/BoxProgress")->Get<QZPvPEarnBoxProgressUI>();
    // The words are appended in the order the events fire, so "start end " proves both that each
    // fired once and that they came in that order.
    strip->OnStartAnimBox.Add(this, [this] { trace += "start "; });
    strip->OnEndAnimBox.Add(this, [this] { trace += "end "; });
  }

  static Ref<GachaPack> Pack(const std::string& name) { return Content::Load<GachaPack>("packs/packs/" + name); }
  bool Active(std::string_view path) const { return screen->FindChild(path)->IsActive(); }

  Ref<SceneObject> screen;
  Ref<QZPvPEarnBoxProgressUI> strip;
};

TEST_F(EarnBoxProgressTest, AFullStripRevealsTheBoxAndAShortOneRevealsNothing) {
  Wins()->SetValue(2);
  strip->Setup(2, Pack("scrapyard_crate"), false, false);
  strip->PlayIncreaseAnimation(2);
  RunSeconds(2.f);
  EXPECT_EQ(TakeTrace(), "") << "a target of 2 of 3 fills nothing and reveals nothing";
  // The third win completes the strip: the box is revealed and the counter goes back to 0, ready
  // for the next box.
  strip->PlayIncreaseAnimation(3);
  RunSeconds(2.f);
  EXPECT_EQ(TakeTrace(), "start end ");
  EXPECT_EQ(Wins()->value(), 0);
  EXPECT_EQ(screen->FindChild("Board/Body/BoxProgress/BoxHolder/BoxName")->Get<engine::Text>()->text(),
            "Scrapyard Crate");
}

TEST_F(EarnBoxProgressTest, ABattlesPrizeLeavesTheDuelsCountAlone) {
  Wins()->SetValue(2);
  // The third argument marks a prize that does not come from counted wins: the strip is hidden,
  // and revealing the box leaves the counter at 2.
  strip->Setup(0, Pack("scrapyard_crate"), true, false);
  EXPECT_FALSE(Active("Board/Body/BoxProgress/Strip"));
  strip->PlayShowingBoxAnim();
  RunSeconds(2.f);
  EXPECT_EQ(TakeTrace(), "start end ");
  EXPECT_EQ(Wins()->value(), 2);
}

TEST_F(EarnBoxProgressTest, WithTheDockFullAShortUnlockIsOfferedForAVideoAndALongOneForGems) {
  // The two packs sit on either side of the limit. 7200 seconds, exactly two hours, is still
  // offered for a video; 7201 is offered for gems.
  WriteContent("data/test/unlocks.yaml", R"(
is: QZGachaPack
m_PartManagers: [parts/managers/body]
assets:
  two_hours: {m_guid: test-two-hours, m_UnlockedDuration: 7200}
  a_second_more: {m_guid: test-a-second-more, m_UnlockedDuration: 7201}
)");
  const auto check = [&](const std::string& name, bool video) {
    SCOPED_TRACE(name);
    strip->Setup(0, Load<GachaPack>("unlocks/" + name), false, false);
    // Passing true shows the pack as one without a free slot, which brings up the NoSlot notice
    // and an opening offer.
    strip->ShowGachaPack(true);
    RunSeconds(1.f);
    EXPECT_TRUE(Active("Board/Body/BoxProgress/NoSlot"));
    EXPECT_EQ(Active("Board/Body/BoxProgress/Footer/OpenByVideo"), video);
    EXPECT_EQ(Active("Board/Body/BoxProgress/Footer/OpenByGems"), !video);
    EXPECT_TRUE(screen->FindChild("PackInfo")->Get<QZPvPGameOverPackInfoUI>()->IsPopup());
  };
  check("two_hours", true);
  check("a_second_more", false);
}

// While the shop's open-now offer runs, a box with no room opens through the offer: neither gems nor a video are
// offered, and the pack's popup does not open.
TEST_F(EarnBoxProgressTest, WhileTheOpenNowOfferRunsNeitherGemsNorAVideoAreOffered) {
  const auto limited = Content::Load<PPrefBoolVariable>("shop/open_now_offer/limited");
  limited->SetValue(true);
  strip->Setup(0, Pack("scrapyard_crate"), false, false);
  strip->ShowGachaPack(true);
  RunSeconds(1.f);
  EXPECT_FALSE(Active("Board/Body/BoxProgress/Footer/OpenByVideo"));
  EXPECT_FALSE(Active("Board/Body/BoxProgress/Footer/OpenByGems"));
  EXPECT_FALSE(screen->FindChild("PackInfo")->Get<QZPvPGameOverPackInfoUI>()->IsPopup());
  // The flag is a loaded asset that other code reads too, so it is put back. The checks above are
  // EXPECTs, which let the test go on after a failure; an ASSERT there could return before this
  // line.
  limited->SetValue(false);
}

TEST_F(EarnBoxProgressTest, OpeningAtOnceForAVideoOpensThePackAndTellsTheScreen) {
  int unboxed = 0;
  strip->OnEndUnbox = [&unboxed] { ++unboxed; };
  int opened = 0;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, [&opened] { ++opened; });
  strip->Setup(0, Pack("scrapyard_crate"), false, false);
  // Calling the reward handler directly plays a finished video without showing one.
  strip->OnRewardGranted({});
  EXPECT_EQ(unboxed, 1);
  EXPECT_EQ(opened, 1);
  // The handler holds a reference to the local variable opened, so it must be removed before the
  // test returns.
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this);
}

// Too few gems to open a box with no room at once: the gems' popup opens over the board.
TEST_F(EarnBoxProgressTest, TooFewGemsToOpenAtOnceOpenTheGemsPopup) {
  const Ref<SceneObject> gems = Spawn("{canvas: 50, rect: fill, children: [{use: shop/gem_pack_popup}]}");
  const Ref<UiGroup> popup = gems->FindDescendant("Popup")->Get<UiGroup>();
  strip->Setup(0, Pack("scrapyard_crate"), false, false);
  strip->ShowGachaPack(true);
  RunSeconds(1.f);
  ASSERT_TRUE(Active("Board/Body/BoxProgress/Footer/OpenByGems"));
  // The popup starts invisible, so its alpha near 1 later can be put down to the button's event
  // and not to its initial state.
  EXPECT_LT(popup->alpha(), 0.01f);
  // The gem button finds the gems short (its own tests show when) and says so.
  screen->FindChild("Board/Body/BoxProgress/Footer/OpenByGems")
      ->Get<PackDockOpenByGemButton>()
      ->OnNotEnoughGemClicked.Raise();
  RunSeconds(0.5f);
  EXPECT_GT(popup->alpha(), 0.99f);
}

}  // namespace
}  // namespace qz
