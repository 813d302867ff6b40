/*
 * Sends Block and Unblock events to the shooter lessons' blocker and checks the screen after each.
 * A Block carries an object and a bubble text; it adds a dark layer, raises the object above it
 * and shows the panel registered for the text. An Unblock carries the object alone and undoes just
 * that object's share. Unlike a blocker shared by one lesson at a time, several objects can be
 * lifted at once, each with its own layer.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/tutorial/shooter/bc_ftue_main_scene_controller.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// A screen with two buttons, one with a canvas of its own, the blocker and the bubble of the first match.
class ShooterBlocker : public EngineTest {
 protected:
  // The template is written before the spawn that names it. Play and Build get no position, so
  // they share one place, and Build's canvas has order 5. Only StartFirstMatch has a bubble panel,
  // which lets a test ask for a text without one.
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("templates/test/dark.yaml", "{name: Dark, canvas: 0, rect: fill, image: {color: 00000080}}");
    screen = Spawn(R"(
canvas: 0
rect: fill
children:
  - {name: Play, rect: {size: 200}, image: {color: yellow}}
  - {name: Build, rect: {size: 200}, canvas: {order: 5}, image: {color: green}}
  - name: Layers
    rect: fill
  - name: FirstMatch
    group: {alpha: 0}
    components: [{CanvasGroupVisibility: {_CanvasGroup: ., _AnimationTime: 0}}]
  - name: Blocker
    components:
      - BCFTUEMainSceneController:
          m_DarkenBackgroundPrefab: test/dark
          m_HolderBackGround: ../Layers
          m_BubbleTextCanvasGroupDic: {StartFirstMatch: ../FirstMatch:CanvasGroupVisibility}
)");
    blocker = screen->GetInChildren<BCFTUEMainSceneController>();
    play = screen->FindChild("Play");
    build = screen->FindChild("Build");
    layers = screen->FindChild("Layers");
    bubble = screen->FindChild("FirstMatch")->Get<UiGroup>();
  }
  // Sends the two parameters in the order the blocker reads them: object first, then text.
  static void Block(const Ref<SceneObject>& object, BCFTUEBubbleText text) {
    GameEventHandler::Invoke(BCFTUEBlockAction::Block, object, text);
  }
  static void Unblock(const Ref<SceneObject>& object) { GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object); }

  Ref<SceneObject> screen, play, build, layers;
  Ref<BCFTUEMainSceneController> blocker;
  Ref<UiGroup> bubble;
};

TEST_F(ShooterBlocker, LiftsAnObjectAboveItsOwnDarkLayerWithItsBubbleAndPutsAllBack) {
  Block(play, BCFTUEBubbleText::StartFirstMatch);
  RunFrames(2);
  // Play is spawned without a canvas, so any canvas found here was added by the lift.
  const Ref<Canvas> lifted = play->Get<Canvas>();
  ASSERT_TRUE(lifted);
  EXPECT_TRUE(lifted->overridesSorting());
  EXPECT_EQ(lifted->sortingOrder(), BCFTUEMainSceneController::HIGH_LINE_SORTING_ORDER);
  // Sorting above the dark layer is not enough: without hit testing on the added canvas, the tap
  // below would not reach Play.
  EXPECT_TRUE(lifted->hitTesting());
  ASSERT_EQ(layers->ChildCount(), 1);
  EXPECT_EQ(layers->Child(0)->Get<Canvas>()->sortingOrder(), BCFTUEMainSceneController::BLOCK_SORTING_ORDER);
  EXPECT_FLOAT_EQ(bubble->alpha(), 1.f);

  // A tap on the lifted object reaches it, though the dark layer covers the screen.
  const Vec3 centre = play->Get<UiRect>()->WorldCenter();
  EXPECT_EQ(UiInput::HitAt({centre.x, centre.y}), play);
  // Play is 200 wide, so its edge is 100 from the centre; 120 is just outside and hits the dark
  // layer.
  EXPECT_EQ(UiInput::HitAt({centre.x + 120.f, centre.y}), layers->Child(0));

  // Undoes everything the lift added: canvas, layer, bubble and the blocker's own record of the
  // object.
  Unblock(play);
  RunFrames(2);
  EXPECT_FALSE(play->Get<Canvas>());
  EXPECT_TRUE(layers->ChildCount() == 0);
  EXPECT_FLOAT_EQ(bubble->alpha(), 0.f);
  EXPECT_FALSE(blocker->IsBlocked(play));
}

TEST_F(ShooterBlocker, TwoObjectsHaveTwoLayersAndAnOwnCanvasIsRaisedAndRestored) {
  Block(play, BCFTUEBubbleText::None);
  Block(build, BCFTUEBubbleText::NewWeapon);  // no panel for this text: lifted without a bubble
  RunFrames(1);
  EXPECT_EQ(layers->ChildCount(), 2);
  EXPECT_EQ(build->Get<Canvas>()->sortingOrder(), BCFTUEMainSceneController::HIGH_LINE_SORTING_ORDER);
  EXPECT_FLOAT_EQ(bubble->alpha(), 0.f);

  // A repeated Block keeps one layer.
  Block(build, BCFTUEBubbleText::StartFirstMatch);
  RunFrames(1);
  EXPECT_EQ(layers->ChildCount(), 2);

  // Only Build's layer goes, from two to one, and Play stays blocked.
  Unblock(build);
  RunFrames(1);
  ASSERT_TRUE(build->Get<Canvas>());  // its own canvas stays, as it was
  EXPECT_FALSE(build->Get<Canvas>()->overridesSorting());
  EXPECT_EQ(build->Get<Canvas>()->sortingOrder(), 5);
  EXPECT_EQ(layers->ChildCount(), 1);
  EXPECT_TRUE(blocker->IsBlocked(play));
}

TEST_F(ShooterBlocker, IgnoresMalformedRequestsAndObjectsNeverLifted) {
  // Covers both parameters null, a missing text, a number where the object belongs, and an Unblock
  // with no object. Each must be dropped before anything is lifted.
  GameEventHandler::Invoke(BCFTUEBlockAction::Block, nullptr, nullptr);
  GameEventHandler::Invoke(BCFTUEBlockAction::Block, play, nullptr);                         // no bubble text
  GameEventHandler::Invoke(EnumValue(BCFTUEBlockAction::Block), 3, BCFTUEBubbleText::None);  // no object
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, nullptr);
  // Build was never lifted, so there is nothing to restore; its own canvas must keep order 5 and
  // not be removed as if a lift had added it.
  Unblock(build);
  RunFrames(1);
  // Checks the record as well as the screen, so a request that was noted but not shown would also
  // fail.
  EXPECT_EQ(blocker->BlockedCount(), 0u);
  EXPECT_TRUE(layers->ChildCount() == 0);
  EXPECT_FALSE(play->Get<Canvas>());
  EXPECT_EQ(build->Get<Canvas>()->sortingOrder(), 5);
}

}  // namespace
}  // namespace qz
