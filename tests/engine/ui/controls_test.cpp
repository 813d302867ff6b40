/*
 * Works the standard controls the way a player would, through presses, slides, drags and keys, and
 * checks their values, positions and reports. Each test shows a small piece of content and then
 * finds its parts by name. The scrolling tests share one list, in which a button and a carousel
 * compete with the scroll view for the same finger. Fingers move in screen pixels while layouts
 * count in units, two to a pixel here, so a drag of 120 pixels moves content by 240.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "ui_test.h"

namespace engine {
namespace {

using ControlsTest = UiTest;

constexpr Vec2 kMiddle(270, 480);

/// A view 1000 high onto 3000 of rows, with a carousel of three pages in the second row.
constexpr const char* kList = R"(
- name: List
  rect: {size: 1000}
  components: [{ScrollView: {content: $Rows, verticalBar: $Bar}}, {UiMask: {}}]
  children:
    - name: Rows
      rect: {anchor: fillTop}
      column: {childWidth: Fill}
      components: [{SizeFitter: Height}]
      children:
        - {name: First, rect: {height: 600}, components: [{Button: {}}]}
        - name: Banner
          rect: {height: 400}
          components: [{Carousel: $Pages}]
          children: [{name: Pages, rect: fill, children: [{repeat: 3, name: Page$(n), image: {}}]}]
        - {name: Rest, rect: {height: 2000}}
- name: Bar
  rect: {anchor: right, size: [20, 900]}
  components: [{Scrollbar: {handle: $Thumb, direction: Up}}]
  children: [{name: Thumb, rect: fill}])";

TEST_F(ControlsTest, TintsFadeInRealTimeAndLeaveTheColourAlone) {
  Show("- {name: Ok, image: {color: red}, components: [{Button: {colors: {disabled: [0, 0, 0], fadeDuration: 1}}}]}");
  const Color color = The<Image>("Ok")->color();
  // With time standing still, only a fade in real time gets anywhere: 30 frames are half a second,
  // half of its duration.
  Time::SetScale(0.f);
  The<Button>("Ok")->SetInteractable(false);
  RunFrames(30);
  EXPECT_NEAR(The<Image>("Ok")->tint().r, 0.5f, 0.02f);
  // The tint is kept apart from the colour, so disabling a control does not overwrite what the
  // content gave it.
  EXPECT_EQ(The<Image>("Ok")->color(), color);
}

TEST_F(ControlsTest, AToggleFlipsAndReportsOnlyChanges) {
  Show("- {name: T, components: [{Toggle: {whenOn: $Tick}}], children: [{name: Tick}]}");
  std::vector<bool> heard;
  The<Toggle>("T")->onChanged.Add(root.get(), [&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(Named("Tick")->IsActive());
  Tap(kMiddle);
  EXPECT_TRUE(Named("Tick")->IsActive());
  // It is on already, so nothing is reported; the silent change after it does switch but tells
  // nobody.
  The<Toggle>("T")->SetOn(true);
  The<Toggle>("T")->SetOnSilently(false);
  EXPECT_EQ(heard, std::vector{true});
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Show(R"(
- name: S
  rect: {size: [800, 40]}
  components: [{Slider: {fill: $Fill, handle: $Knob, max: 8, wholeNumbers: true}}]
  children: [{name: Fill, rect: fill}, {name: Knob, rect: {size: 40}}])");
  const Ref<Slider> slider = The<Slider>("S");
  // 110 pixels are 220 units right of the middle, so 620 of 800. That is 6.2 of 8, rounded to 6,
  // and the fill takes 600.
  Press(kMiddle + Vec2(110, 0));
  EXPECT_EQ(slider->value(), 6);
  EXPECT_TRUE(Covers("Fill", {0, 0, 600, 40}));
  EXPECT_TRUE(Covers("Knob", {580, 0, 40, 40}));
  // The finger ends far off the slider, which still follows it and stops at its maximum.
  Slide(kMiddle, {539, 0});
  EXPECT_EQ(slider->value(), 8);
  // Lowering the maximum pulls the value down with it.
  slider->SetMax(4);
  EXPECT_EQ(slider->value(), 4);
  // A value that is not a number falls back to the minimum and does not stick.
  slider->SetValue(NAN);
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfClickingThenCoasts) {
  Show(kList);
  bool clicked = false;
  The<Button>("First")->onClick.Add(root.get(), [&] { clicked = true; });
  // The finger comes down on the button, but once the drag belongs to the list the button must let
  // go without a click.
  Drag(kMiddle, kMiddle + Vec2(0, 120));
  EXPECT_FALSE(clicked);
  EXPECT_EQ(The<Button>("First")->state(), ControlState::Normal);
  const float released = The("Rows")->anchoredPosition().y;
  EXPECT_NEAR(released, 240, 30);
  RunSeconds(5);
  EXPECT_GT(The("Rows")->anchoredPosition().y, released + 400);

  int reports = 0;
  The<ScrollView>("List")->onScrolled.Add(root.get(), [&] { ++reports; });
  RunFrames(5);
  EXPECT_EQ(reports, 0);
  // Position 1 is the top and 0 the bottom. The rows can move 3000 - 1000 = 2000, so 0.25 stands
  // for 1500.
  The<ScrollView>("List")->SetVerticalPosition(0.25f);
  RunFrames(5);
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(The("Rows")->anchoredPosition().y, 1500, 0.1f);
}

TEST_F(ControlsTest, TheEndsStretchAndSpringBackButStopTheWheel) {
  Show(kList);
  Press(kMiddle);
  // Pulling 400 units past the top moves the rows by less than 250, as the end resists.
  Slide(kMiddle, kMiddle - Vec2(0, 200));
  EXPECT_LT(The("Rows")->anchoredPosition().y, -50);
  EXPECT_GT(The("Rows")->anchoredPosition().y, -250);
  Release(kMiddle - Vec2(0, 200));
  RunSeconds(1.5f);
  EXPECT_NEAR(The("Rows")->anchoredPosition().y, 0, 0.01f);

  // The wheel goes straight to the end, with no stretch past it.
  Input::Scroll(kMiddle, {0, -100});
  RunFrames();
  EXPECT_NEAR(The<ScrollView>("List")->verticalPosition(), 0, 1e-4f);
  // A third of the rows is in view, so the thumb takes 300 of the bar's 900 and leaves 600 to move
  // in.
  EXPECT_TRUE(Covers("Thumb", {0, 600, 20, 300}));
  // Grabbed off its centre, the thumb must not jump to the finger. It moves 150 pixels, 300 of its
  // 600 units, which is half.
  Drag(CenterOf("Thumb") + Vec2(0, 30), CenterOf("Thumb") + Vec2(0, 180));
  EXPECT_NEAR(The<ScrollView>("List")->verticalPosition(), 0.5f, 1e-3f);
}

TEST_F(ControlsTest, ACarouselSnapsAndLeavesVerticalDragsToTheListAroundIt) {
  Show(kList);
  const Ref<Carousel> carousel = The<Carousel>("Banner");
  const Vec2 center = CenterOf("Banner");
  // 120 units of a page 1000 wide, over 60 steps: too short to count by distance and too slow for
  // a flick. The same way in 4 steps turns the page.
  Drag(center, center - Vec2(60, 0), 60);
  EXPECT_EQ(carousel->page(), 0) << "short and slow";
  RunSeconds(1);
  Drag(center, center - Vec2(60, 0), 4);
  RunSeconds(1);
  EXPECT_TRUE(Near(CenterOf("Page2"), center)) << "a flick";

  const Ref<SceneObject> added = carousel->AddPage(Named("Page1"));
  // A page beyond the end stops at the last one, which is the page just added.
  carousel->JumpToPage(9);
  EXPECT_TRUE(Near(added->Position(), center));
  // From the last page, the next is the first again.
  carousel->NextPage();
  EXPECT_EQ(carousel->page(), 0);

  // Mostly vertical, so the carousel passes the drag on to the list.
  Drag(center, center + Vec2(5, 100));
  EXPECT_GT(The("Rows")->anchoredPosition().y, 100);
}

TEST_F(ControlsTest, ContentCanHandADragOnToAScrollView) {
  Show(kList);
  ActionList<PointerEvent> begin, drag;
  for (const auto& [list, action] : {std::pair(&begin, "OnBeginDrag"), std::pair(&drag, "OnDrag")}) {
    // The actions are looked up by name, as content does it, and called without a real finger.
    list->calls = {{.target = The<ScrollView>("List"), .action = TypeOf<ScrollView>().FindAction(action)}};
  }
  begin.Raise({.position = kMiddle});
  drag.Raise({.position = kMiddle + Vec2(0, 100)});
  EXPECT_NEAR(The("Rows")->anchoredPosition().y, 200, 0.1f);
}

TEST_F(ControlsTest, TheJoystickFollowsOneThumbOrTheKeys) {
  Show(R"(
- name: Stick
  components: [{Joystick: {background: $Ring, handle: $Knob}}]
  children: [{name: Ring, rect: {anchor: bottom, size: 400}, children: [{name: Knob, rect: center}]}])");
  const Ref<Joystick> stick = The<Joystick>("Stick");
  const Vec2 home = CenterOf("Ring");
  Press(kMiddle);
  Slide(kMiddle, kMiddle + Vec2(50, 0));
  // A second finger comes and goes without disturbing the thumb that steers.
  Press({9, 9}, 1);
  Release({9, 9}, 1);
  // The ring is 400 units wide, a radius of 100 pixels, so 50 pixels give 0.5. The ring has moved
  // under the thumb, which the knob's position shows.
  EXPECT_TRUE(Near(stick->direction(), {0.5f, 0}));
  EXPECT_TRUE(Near(CenterOf("Knob"), kMiddle + Vec2(50, 0)));

  Named("Stick")->SetActive(false);
  EXPECT_EQ(stick->direction(), Vec2(0));
  Named("Stick")->SetActive(true);
  Slide(kMiddle, kMiddle + Vec2(0, 300));
  // 300 pixels are far beyond the ring, and the direction is cut to a length of 1.
  EXPECT_TRUE(Near(stick->direction(), {0, 1})) << "a thumb that stayed down steers again";
  Release(kMiddle);
  EXPECT_TRUE(Near(CenterOf("Ring"), home));

  Input::SetKey(Key::A, true);
  Input::SetKey(Key::Up, true);
  RunFrames();
  // Two keys give a diagonal of length 1, not one longer than a single key would.
  EXPECT_TRUE(Near(stick->direction(), {-0.707f, 0.707f}));
  Input::ReleaseAll();
  RunFrames();
  EXPECT_EQ(stick->direction(), Vec2(0));
}

// A thumb held down through a countdown, on a screen that took nothing, drives once the stick has come and the thumb
// moves; it never slides onto a button and clicks it.
TEST_F(ControlsTest, AThumbAlreadyDownTakesAStickThatComesUnderItButNoButton) {
  Show(R"(
- name: Stick
  active: false
  components: [{Joystick: {background: $Ring, handle: $Knob}}]
  children: [{name: Ring, rect: {anchor: bottom, size: 400}, children: [{name: Knob, rect: center}]}]
- {name: Veil, rect: fill, image: {}}
- {name: Go, rect: {anchor: top, size: 200}, components: [{Button: {}}]})");
  int clicks = 0;
  The<Button>("Go")->onClick.Add(root.get(), [&] { ++clicks; });
  const Vec2 top = CenterOf("Go");
  Press(kMiddle);
  Slide(kMiddle, top);
  Release(top);
  EXPECT_EQ(clicks, 0) << "a finger that came down on nothing does not click what it slides onto";

  // The veil covers the stick when the finger lands, and goes while it is held.
  Press(kMiddle);
  Named("Veil")->SetActive(false);
  Named("Stick")->SetActive(true);
  RunFrames();
  // It comes down at the first move, a tenth of the way along.
  Slide(kMiddle, kMiddle + Vec2(50, 0));
  // The ring is centred 5 pixels along, where the first of ten steps ended. The other 45 of its
  // radius of 100 make 0.45.
  EXPECT_TRUE(Near(The<Joystick>("Stick")->direction(), {0.45f, 0}));
  Release(kMiddle);
  EXPECT_EQ(The<Joystick>("Stick")->direction(), Vec2(0));
}

TEST_F(ControlsTest, ATapOnAButtonThatCannotBeUsedIsRefusedAndSaysSo) {
  Show("- {name: Go, rect: {size: 200}, components: [{Button: {}}]}");
  int clicks = 0, refusals = 0;
  The<Button>("Go")->onClick.Add(root.get(), [&] { ++clicks; });
  The<Button>("Go")->onRefusedClick.Add(root.get(), [&] { ++refusals; });
  const auto tap = [&] {
    Press(CenterOf("Go"));
    Release(CenterOf("Go"));
  };
  tap();
  The<Button>("Go")->SetInteractable(false);
  tap();
  // The first tap only clicks and the second is only refused; neither does both.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace engine
