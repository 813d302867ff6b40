/*
 * Checks how the main screen and its header give way to popups and tabs, and how the play panel
 * lines up with the box slots. The first fixture spawns a bare screen and feeds it events, each
 * followed by a frame, before visibility is read. The header follows its own rules, so it can be
 * back while the main screen is still hidden. The layout test boots the whole game instead and
 * measures the real scene at several screen sizes.
 */
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/home_events.h"
#include "game/home/shell/main_screen_ui.h"
#include "game/match/match_events.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class MainScreen : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The animation time is 0 so that visibility can be judged after a single frame, not halfway
    // through a fade.
    screen = Spawn(R"(
      group: {}
      components: [{CanvasGroupVisibility: {_CanvasGroup: ., _ShowByDefault: true, _AnimationTime: 0}}, {MainScreenUI: {visibility: .}}]
      children: [{name: Header, components: [HeaderCanvas]}])");
    header = screen->FindChild("Header");
    RunFrames(1);
  }
  /// With every slot that the code needs left empty.
  void Raise(EnumValue code) {
    // The number of slots comes from the payload registered for the code. An event that requires
    // two values, for instance, is sent with two empty boxes, so the tests need not know each
    // signature.
    GameEventHandler::Invoke(code, EventParams(std::vector<Box>(payload::Find(code)->required)));
    RunFrames(1);
  }
  Ref<SceneObject> screen, header;
};

TEST_F(MainScreen, StaysAwayUntilEveryCoveringPopupHasClosedAndTheHeaderOnlyForItsOwn) {
  Raise(TrophyRoadEventCode::OnTrophyRoadOpened);
  // Two popups now overlap. Closing the unpack screen gives back the header but not the main
  // screen, which still waits for the trophy road.
  Raise(UnpackEventCode::OnUnpackStart);
  EXPECT_FALSE(MainScreenUI::IsShowing());
  EXPECT_FALSE(header->IsActiveSelf());
  Raise(UnpackEventCode::OnUnpackDone);
  EXPECT_FALSE(MainScreenUI::IsShowing());
  EXPECT_TRUE(header->IsActiveSelf());
  Raise(TrophyRoadEventCode::OnTrophyRoadClosed);
  EXPECT_TRUE(MainScreenUI::IsShowing());
}

TEST_F(MainScreen, TheSeasonTabHidesTheHeaderUntilAnotherTabButTheLeaderboardOpens) {
  Raise(MainSceneEventCode::OnClickButtonBattlePass);
  EXPECT_FALSE(header->IsActiveSelf());
  // The leaderboard leaves the header as it found it, here hidden by the season tab. Opening Main
  // is what restores it.
  Raise(MainSceneEventCode::OnClickButtonLeaderBoard);
  EXPECT_FALSE(header->IsActiveSelf());
  Raise(MainSceneEventCode::OnClickButtonMain);
  EXPECT_TRUE(header->IsActiveSelf());
  Raise(QZPvPEventCode::OnStartSearchingOpponent);
  EXPECT_FALSE(header->IsActiveSelf());
}

// The play panel and the four box slots under it stand in line, centred, at the reference width: a wide screen, as a
// tablet's 768x1024, does not stretch the panel across it past the slots.
class MainScreenLayout : public EngineTest {};

TEST_F(MainScreenLayout, ThePlayPanelAndTheBoxSlotsStandInLineOnEveryScreen) {
  // Must be set before Boot, as the flag decides whether the start leads to the main scene.
  Content::Load<BCFTUESO>("tutorial/bc_ftue")->FTUEFightPPref->SetValue(true);  // a returning player
  app().Boot();
  ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name() == "MainScene"; }, 3.f));
  // Covers the usual tall shape, a taller one and a much wider one. The frames after each resize
  // let the layout settle before anything is measured.
  for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{768, 1024}}) {
    Screen::SetSize(size.x, size.y);
    RunFrames(3);
    const auto bounds = [](std::string_view name) { return FindObjectNamed(name)->Get<UiRect>()->ScreenBounds(); };
    const Rect panel = bounds("PlayPanel"), first = bounds("Slot0"), last = bounds("Slot3");
    // One percent of the width scales with the screen: 5.4 pixels at 540 and 10.8 at 1080.
    const float width = static_cast<float>(size.x), tolerance = width * 0.01f;
    const std::string at = fmt::format("{}x{}", size.x, size.y);
    EXPECT_NEAR(panel.x, first.x, tolerance) << at;
    EXPECT_NEAR(panel.Max().x, last.Max().x, tolerance) << at;
    // The left margin is compared with the right one; equal margins mean that the panel is
    // centred.
    EXPECT_NEAR(panel.x, width - panel.Max().x, tolerance) << at << ": centred";
  }
}

}  // namespace
}  // namespace qz
