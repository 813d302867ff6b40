/*
 * Drives the lesson director of the main screen through events and checks what it lifts, what
 * blocks taps and what it puts back. An event that carries an object starts a lesson: a blocker
 * appears under Layers and the object is raised above it by a canvas. For the box and arena
 * lessons, the same event without an object ends it, while the skin lesson ends with a tap. The
 * focus variable and the start and end events tell the rest of the game, and the tests follow
 * both.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/display/currency_ui.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// A screen with a slot, a button with a canvas of its own that takes no taps, a coin bar, the blocker and two bubbles.
class MainSceneDirector : public EngineTest {
 protected:
  // Writes the blocker template and the variables before spawning the screen, because the
  // director's fields name them by path.
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("templates/test/blocker.yaml", "{name: Blocker, canvas: 0, rect: fill, image: {color: 141B34C0}}");
    WriteContent("data/test/steps.yaml", R"(
is: PPrefBoolVariable
assets:
  tapped: {m_Key: test_tapped}
  opened: {m_Key: test_opened}
  build_tab: {m_Key: test_build_tab}
)");
    WriteContent("data/test/focus.yaml", "{is: BoolVariable}");
    // Slot and Own lie 600 apart and are 200 wide, so a tap on one can't touch the other. The
    // prompt has an animation time of 0, so its alpha jumps between 0 and 1 and can be compared
    // exactly.
    screen = Spawn(R"(
canvas: 0
rect: fill
children:
  - {name: Slot, rect: {size: 200, at: [-300, 0]}, image: {color: yellow}}
  - {name: Own, rect: {size: 200, at: [300, 0]}, canvas: {order: 5, hitTesting: false}, image: {color: green}}
  - {use: economy/currency_counter, name: Coins, rect: {at: [0, 600]}}
  - {name: Layers, rect: fill}
  - name: Prompt
    group: {alpha: 0}
    components: [{CanvasGroupVisibility: {_CanvasGroup: ., _AnimationTime: 0}}]
  - name: Lessons
    components:
      - FTUEMainScene:
          _darkenBackgroundPrefab: test/blocker
          _mainSceneUI: ../Layers
          m_IsFTUEFocus: test/focus
          _mainSceneCurrencies: {Standard: ../Coins:CurrencyUI}
          skinUI_TapToContinue_FTUE: ../Prompt:CanvasGroupVisibility
          FTUE_OnClickBoxSlotTheFirstTime: test/steps/tapped
          FTUE_LootBoxSlotTheFirstTimeFTUE: test/steps/opened
          FTUE_ActiveBuildTab: test/steps/build_tab
)");
    slot = screen->FindChild("Slot");
    own = screen->FindChild("Own");
    layers = screen->FindChild("Layers");
    director = screen->GetInChildren<FTUEMainScene>();
    focus = Content::Load<BoolVariable>("test/focus");
    ears = Spawn("name: Ears");
    // Start and end go into one string, so a test checks their order as well as their number.
    GameEventHandler::AddActionEvent(StateBlockBackGroundFTUE::Start, ears.get(), [this] { trace += "start "; });
    GameEventHandler::AddActionEvent(StateBlockBackGroundFTUE::End, ears.get(), [this] { trace += "end "; });
  }
  // Drops the depth of the world centre, as hit tests and pointer input here take a flat point.
  Vec2 Centre(const Ref<SceneObject>& object) const {
    const Vec3 centre = object->Get<UiRect>()->WorldCenter();
    return {centre.x, centre.y};
  }
  // Reads a step flag by its short name: "tapped" becomes test/steps/tapped.
  static bool Step(const char* name) {
    return Content::Load<PPrefBoolVariable>(std::string("test/steps/") + name)->value();
  }

  Ref<SceneObject> screen, slot, own, layers, ears;
  Ref<FTUEMainScene> director;
  Ref<BoolVariable> focus;
  std::string trace;
};

TEST_F(MainSceneDirector, TheBoxWonInAMatchIsLiftedAndOnlyItTakesATapUntilItsStepEnds) {
  // With the slot as parameter the event begins the lesson; sent bare further down, it records the
  // step and clears.
  GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime, slot);
  RunFrames(1);
  ASSERT_TRUE(director->IsShowingFTUE());
  EXPECT_EQ(layers->ChildCount(), 1);
  EXPECT_EQ(layers->Child(0)->Get<Canvas>()->sortingOrder(), FTUEMainScene::BLOCK_SORTING_ORDER);
  EXPECT_EQ(slot->Get<Canvas>()->sortingOrder(), FTUEMainScene::HIGH_LINE_SORTING_ORDER);
  EXPECT_TRUE(focus->value());
  EXPECT_EQ(trace, "start ");
  // The slot is reachable only because its canvas sorts above the blocker. The next point is 150
  // up from the centre, past the slot's half height of 100, and lands on the blocker.
  EXPECT_EQ(UiInput::HitAt(Centre(slot)), slot);
  EXPECT_EQ(UiInput::HitAt(Centre(slot) + Vec2{0.f, 150.f}), layers->Child(0));  // beside it: the blocker

  GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime);
  RunFrames(1);
  EXPECT_TRUE(Step("tapped"));
  EXPECT_FALSE(director->IsShowingFTUE());
  // The slot had no canvas before the lesson, so restoring it means removing the added one, not
  // just resetting its order.
  EXPECT_FALSE(slot->Get<Canvas>());
  EXPECT_EQ(layers->ChildCount(), 0);
  EXPECT_FALSE(focus->value());
  EXPECT_EQ(trace, "start end ");

  // Opened: the step and the build tab's permission are recorded together.
  GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxTheFirstTime, slot);
  GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxTheFirstTime);
  EXPECT_TRUE(Step("opened"));
  EXPECT_TRUE(Step("build_tab"));

  // Clearing with nothing shown tells nobody.
  trace.clear();
  // An end event without a start would mislead listeners, so a clear with no lesson showing must
  // leave the trace empty.
  director->Clear();
  EXPECT_EQ(trace, "");
}

TEST_F(MainSceneDirector, AnObjectWithItsOwnCanvasIsRaisedAndGetsItBackAsItWas) {
  GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, own);
  RunFrames(1);
  // Kept for later, to prove that the object ends up with this very canvas and not a replacement.
  const Ref<Canvas> canvas = own->Get<Canvas>();
  EXPECT_TRUE(canvas->overridesSorting());
  EXPECT_EQ(canvas->sortingOrder(), FTUEMainScene::HIGH_LINE_SORTING_ORDER);
  // Own starts with hit testing off, so this hit shows that the lift turned it on as well as
  // raising the order.
  EXPECT_EQ(UiInput::HitAt(Centre(own)), own);
  EXPECT_TRUE(director->IsShowingFTUE());

  // Lifting another first puts this one back and leaves one blocker.
  GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, slot);
  RunFrames(1);
  // The same canvas comes back with all three settings as spawned: no sorting override, order 5
  // and no hit testing.
  EXPECT_EQ(own->Get<Canvas>(), canvas);
  EXPECT_FALSE(canvas->overridesSorting());
  EXPECT_EQ(canvas->sortingOrder(), 5);
  EXPECT_FALSE(canvas->hitTesting());
  EXPECT_EQ(layers->ChildCount(), 1);
  // The first lesson ends before the second starts, so listeners never see two starts in a row.
  EXPECT_EQ(trace, "start end start ");
}

TEST_F(MainSceneDirector, AnInvisibleBlockerStopsTapsWithoutDimming) {
  // The white variant uses the same blocker template but with its alpha at 0; it must still catch
  // taps, so being invisible can't take it out of hit testing.
  GameEventHandler::Invoke(BlockBackGround::LockWhiteHasObject, slot);
  RunFrames(1);
  ASSERT_EQ(layers->ChildCount(), 1);
  EXPECT_FLOAT_EQ(layers->Child(0)->Get<Image>()->color().a, 0.f);
  EXPECT_EQ(UiInput::HitAt(Centre(own)), layers->Child(0));
}

TEST_F(MainSceneDirector, StepsAsideWhileTheTrophyRoadCoversTheScreen) {
  GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, slot);
  RunFrames(1);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  RunFrames(1);
  // The blocker is hidden, not destroyed, and the slot keeps its canvas with the override off. The
  // lesson is paused this way and can resume when the road closes.
  EXPECT_FALSE(layers->Child(0)->IsActiveSelf());
  EXPECT_FALSE(slot->Get<Canvas>()->overridesSorting());
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  RunFrames(1);
  EXPECT_TRUE(layers->Child(0)->IsActiveSelf());
  // Closing the road must bring back both halves together: a blocker without the raised slot would
  // leave the slot covered.
  EXPECT_TRUE(slot->Get<Canvas>()->overridesSorting());
  EXPECT_EQ(slot->Get<Canvas>()->sortingOrder(), FTUEMainScene::HIGH_LINE_SORTING_ORDER);
}

TEST_F(MainSceneDirector, TheArenaPageRaisesTheCoinBarUntilItClears) {
  const Ref<SceneObject> coins = screen->FindChild("Coins");
  // The event names only the slot, yet the coin bar is raised too; the director finds it through
  // its currency table. Both belong to one lesson, so the bare event must also lower the bar.
  GameEventHandler::Invoke(FTUEEventCode::OnRoyalModeHighlinetArena, slot);
  RunFrames(1);
  ASSERT_TRUE(coins->Get<Canvas>());
  EXPECT_EQ(coins->Get<Canvas>()->sortingOrder(), FTUEMainScene::HIGH_LINE_SORTING_ORDER);
  GameEventHandler::Invoke(FTUEEventCode::OnRoyalModeHighlinetArena);
  RunFrames(1);
  EXPECT_FALSE(coins->Get<Canvas>());
}

TEST_F(MainSceneDirector, TheSkinLessonWaitsForATapAnywhereThenPutsEverythingBack) {
  GameEventHandler::Invoke(FTUEEventCode::OnSkinUI_FTUE, slot);
  // Ten frames are far short of the two seconds the prompt waits; the 2.2 seconds that follow take
  // it past them.
  RunFrames(10);
  const Ref<UiGroup> prompt = screen->FindChild("Prompt")->Get<UiGroup>();
  EXPECT_FLOAT_EQ(prompt->alpha(), 0.f);  // two seconds first
  RunSeconds(2.2f);
  EXPECT_FLOAT_EQ(prompt->alpha(), 1.f);
  EXPECT_TRUE(director->IsShowingFTUE());
  // Taps over Own, not over the lifted slot, to show that the place of the tap doesn't matter.
  Input::PressPointer(0, Centre(own));
  // Press and release fall in different frames, so the director can see the press before the
  // pointer is up again.
  RunFrames(1);
  Input::ReleasePointer(0, Centre(own));
  RunFrames(2);
  // The tap alone clears the lesson: no event is sent, and the blocker, the slot's canvas, the
  // prompt and the focus variable all go back.
  EXPECT_FALSE(director->IsShowingFTUE());
  EXPECT_EQ(layers->ChildCount(), 0);
  EXPECT_FALSE(slot->Get<Canvas>());
  EXPECT_FLOAT_EQ(prompt->alpha(), 0.f);
  EXPECT_FALSE(focus->value());
}

}  // namespace
}  // namespace qz
