/*
 * Runs the interface helpers on live canvases: fades, counting texts, a countdown label, scroll
 * focus, rectangle cloning and touches. Tests spawn their objects through OnCanvas and read the
 * components afterwards. Those about time or input let frames run in between, because tweens, the
 * label and pointer events advance with the frames.
 */
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/callbacks/touch_callback.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/helpers/scene/transform_helper.h"
#include "game/foundation/helpers/ui/pointer_helpers.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/timers/time_based_text_updater.h"

namespace qz {
namespace {

class InterfaceHelperTest : public FoundationTest {
 protected:
  // Each call spawns a canvas of its own, so a test that needs a sibling has to spawn it under the
  // first object's parent.
  Ref<SceneObject> OnCanvas(std::string_view yaml) { return Spawn(yaml, Spawn("canvas: 0")); }
};

TEST_F(InterfaceHelperTest, AFadeReplacesTheOneBeforeIt) {
  const auto group = OnCanvas("components: [UiGroup]")->Get<UiGroup>();
  FadeOut(group, 0.5f, [this] { trace += "out"; });
  RunSeconds(0.2f);
  Time::SetScale(0.f);
  // Starts when the fade out still has 0.3 s to go. The full second run at normal scale below is
  // longer than that, so an old fade left alive would add "out" to the trace and pull the alpha
  // down.
  FadeIn(group, 0.2f, [this] { trace += "in"; }, true);
  RunFrames(20);
  Time::SetScale(1.f);
  RunSeconds(1.f);
  EXPECT_EQ(trace, "in");
  EXPECT_EQ(group->alpha(), 1.f);
}

TEST_F(InterfaceHelperTest, TextsCountAndPop) {
  const auto text = OnCanvas("text: none")->Get<Text>();
  const auto canvas = text->object()->Parent();
  DOCount(text, 0.f, 40.f, 0.25f, [](float number) { return fmt::format("x{:.0f}", number); });
  DOFontSize(text, 30.f, 90.f);
  RunFrames(2);
  // The size is past the middle of 30 and 90 after two frames and back at 30 when the count ends,
  // so the pop leaves no lasting change.
  EXPECT_GT(text->fontSize(), 60.f);
  RunSeconds(0.3f);
  EXPECT_EQ(text->text(), "x40");
  EXPECT_EQ(text->fontSize(), 30.f);
  // A second child stands beside the text for a while and must be gone 0.6 s later, or repeated
  // counts would fill the canvas.
  EXPECT_EQ(canvas->ChildCount(), 2);
  RunSeconds(0.6f);
  EXPECT_EQ(canvas->ChildCount(), 1);
}

TEST_F(InterfaceHelperTest, ACountDownTicksWhileEnabled) {
  SimulatedClock clock(DateTime(2026, 5, 1));
  Author<TimeBasedRewardSO>("box", "{is: TimeBasedRewardSO, m_Key: Box, coolDownInterval: 90}")->GetReward();
  const auto label = OnCanvas(R"(
text: none
components:
  - TimeBasedTextUpdater: {timerText: ., timeBasedRewardSO: test/box, preContent: "In ", getTimeInMinute: true})");
  // The label is already filled in before a frame has run: 90 s read as 01:30.
  EXPECT_EQ(label->Get<Text>()->text(), "In 01:30");
  clock.Advance(TimeSpan::FromSeconds(0.5));
  RunSeconds(1.2f);
  label->Get<TimeBasedTextUpdater>()->SetEnabled(false);
  RunSeconds(3.f);
  // The clock has to run along with the frames: 0.5 s and 1.2 s leave 88.3 s, shown as 01:28,
  // while the half second alone would leave 89.5 s. The 3 s after disabling must not change the
  // text.
  EXPECT_EQ(label->Get<Text>()->text(), "In 01:28");
}

TEST_F(InterfaceHelperTest, FocusingCentresAnItemAsFarAsTheEndsAllow) {
  const auto view = OnCanvas(R"(
rect: {size: [200, 200]}
components: [{ScrollView: {content: ./Content}}]
children:
  - name: Content
    rect: {anchor: top, size: [200, 1000]}
    children: [{name: Item, rect: {size: [50, 50], at: [0, -200]}}])")
                        ->Get<ScrollView>();
  const auto item = UiRect::Of(view->object()->FindDescendant("Item"));
  FocusOnItem(view, item);
  // The content is 1000 high in a view of 200, so it can scroll by 800. The item's centre is 200
  // below the content's middle, 700 from its top; bringing it to the view's middle takes 700 - 100
  // = 600. As 1 is the top, the position is 1 - 600 / 800 = 0.25.
  EXPECT_NEAR(view->verticalPosition(), 0.25f, 1e-3f);
  EXPECT_NEAR(item->WorldCenter().y, view->rect()->WorldCenter().y, 0.1f);
  // A point too near the top to be centred stops at the end of the scroll range, and the
  // horizontal position stays as it was.
  EXPECT_EQ(CalculateFocusedScrollPosition(view, Vec2(0, 990)), Vec2(view->horizontalPosition(), 1.f));
}

TEST_F(InterfaceHelperTest, AClonedRectangleCoversItsTarget) {
  const auto target = UiRect::Of(OnCanvas("rect: {anchor: fill, margin: 40, pivot: [0, 1]}"));
  // Both rectangles share a parent, so copied anchors and margins resolve against the same area.
  const auto rect = UiRect::Of(Spawn("rect: {size: [10, 10]}", target->object()->Parent()));
  TransformHelper::CloneRectTransform(rect, target);
  EXPECT_EQ(rect->ScreenBounds(), target->ScreenBounds());
  EXPECT_EQ(rect->pivot(), target->pivot());
}

TEST_F(InterfaceHelperTest, TouchesReachActionsBeforeListeners) {
  const auto pad =
      OnCanvas("{rect: {size: [200, 200]}, image: {color: red}, components: [OnTouchInteractionCallback]}");
  const auto touch = pad->Get<OnTouchInteractionCallback>();
  Trace(touch->onPointerDown, "down ");
  Trace(touch->onPointerUp, "up ");
  Trace(touch->onPointerClick, "listener");
  // Added after the listener yet expected before it in the trace, so the order comes from the
  // callback and not from the order of adding.
  Trace(touch->onPointerClickEvent, "action ");
  RunFrames();
  EXPECT_FALSE(IsPointerOverUIObject());
  const Vec2 centre = UiRect::Of(pad)->ScreenBounds().Center();
  Input::PressPointer(0, centre);
  RunFrames();
  EXPECT_TRUE(IsPointerOverUIObject() && PlayerInputHelper::IsPressedGUIElement());
  Input::ReleasePointer(0, centre);
  RunFrames();
  EXPECT_EQ(trace, "down up action listener");
}

}  // namespace
}  // namespace qz
