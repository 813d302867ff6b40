/*
 * Checks which object a screen point hits and how presses turn into clicks. Points are pixels with
 * y upwards. Hits are asked for straight after a change, without running frames, so groups,
 * canvases, masks and fills have to take effect at once. Clicks go through simulated presses and
 * releases, and the listeners that `CountClicks` adds raise one shared counter.
 */
#include "engine/ui/ui_input.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "ui_test.h"

namespace engine {
namespace {

class UiInputTest : public UiTest {
 protected:
  // The default point is the middle of a screen of 540 by 960. A miss gives an empty name, which
  // keeps the comparisons simple.
  static std::string HitAt(Vec2 point = {270, 480}) {
    const Ref<SceneObject> hit = UiInput::HitAt(point);
    return hit ? hit->name() : "";
  }
  void CountClicks(std::string_view name) {
    The<Button>(name)->onClick.Add(root.get(), [this] { ++clicks; });
  }

  // Shared by all the buttons a test counts, so it does not tell which one was clicked.
  int clicks = 0;
};

TEST_F(UiInputTest, GroupsAndCanvasesDecideWhatIsHitAtOnce) {
  // Being invisible does not stop a hit: `Clear` is transparent inside a group of alpha 0 and is
  // still hit. `Decoration` lies over it but does not block, so the point passes through.
  Show(R"(
- {name: Back, image: {}}
- name: Panel
  canvas: 0
  group: 0
  children:
    - {name: Own, rect: top, group: {ignoresParents: true}, image: {}}
    - {name: Clear, rect: center, image: {color: [0, 0, 0, 0]}}
    - {name: Decoration, image: {blocks: false}})");
  EXPECT_EQ(HitAt(), "Clear");
  EXPECT_EQ(UiInput::AllHitsAt({270, 480}), (std::vector{Named("Clear"), Named("Back")}));

  // `Own` ignores its parents' groups and so stays hit, but the canvas with hit testing off takes
  // it out as well.
  The<UiGroup>("Panel")->SetBlocks(false);
  EXPECT_EQ(HitAt(), "Back");
  EXPECT_EQ(HitAt(CenterOf("Own")), "Own");
  The<Canvas>("Panel")->SetHitTesting(false);
  EXPECT_EQ(HitAt(CenterOf("Own")), "Back");
  root->Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitAt(), "");
}

TEST_F(UiInputTest, ACanvasAddedLiveLiftsAnObjectOverACoverAndOutOfItsMask) {
  Show(R"(
- name: List
  rect: {size: 400}
  components: [{UiMask: {insets: {top: 100}}}]
  children: [{name: Card, image: {}}])");
  // The list covers y from 380 to 580 in pixels, and the inset of 100 units cuts off the top 50.
  // This point is on the card but in the part cut off.
  const Vec2 masked(270, 560);
  EXPECT_EQ(HitAt(), "Card");
  EXPECT_EQ(HitAt(masked), "");
  Spawn("{name: Cover, canvas: 99, image: {}}");
  EXPECT_EQ(HitAt(), "Cover");

  const Ref<Canvas> lift = Named("Card")->Add<Canvas>();
  // The order alone changes nothing while the canvas does not override sorting; the next call
  // lifts the card over the cover and out of the mask together.
  lift->SetSortingOrder(9000);
  EXPECT_EQ(HitAt(), "Cover");
  lift->SetOverridesSorting(true);
  EXPECT_EQ(HitAt(masked), "Card");
  DestroyComponentNow(lift);
  EXPECT_EQ(HitAt(), "Cover");
}

TEST_F(UiInputTest, APanelThatOpensByItsFillIsHitOnlyWhereItHasOpened) {
  Show(R"(
- name: Panel
  rect: {size: 400}
  image: {fill: Up, fillAmount: 0.5, blocks: false}
  components: [UiMask]
  children: [{name: Low, rect: {anchor: bottom, size: 100}, image: {}}, {name: High, rect: {anchor: top, size: 100}, image: {}}])");
  EXPECT_EQ(HitAt(CenterOf("Low")), "Low");
  EXPECT_EQ(HitAt(CenterOf("High")), "");
  The<Image>("Panel")->SetFillAmount(1.f);
  EXPECT_EQ(HitAt(CenterOf("High")), "High");
}

TEST_F(UiInputTest, AWorldCanvasIsHitThroughTheMainCamera) {
  Spawn("{tag: MainCamera, position: [0, 0, -10], components: [{Camera: {}}]}");
  root = Spawn(R"({canvas: {space: World}, position: [2, 1, 0], rotation: [0, 30, 0], scale: 0.01, rect: {size: 200},
                   children: [{name: Sign, image: {}}]})");
  // The sign must be well away from the middle, or the miss expected at the end would prove
  // nothing.
  EXPECT_GT(CenterOf("Sign").x, 400);
  EXPECT_EQ(HitAt(CenterOf("Sign")), "Sign");
  EXPECT_EQ(HitAt(), "");
}

TEST_F(UiInputTest, AClickNeedsPressAndReleaseOnAUsableButton) {
  Show(R"(
- name: Panel
  group: 1
  components: [{Button: {}}]
  children: [{name: Ok, rect: {size: 20}, components: [{Button: {}}], children: [{name: Icon, image: {}}]}])");
  CountClicks("Ok");
  const Vec2 center = CenterOf("Ok");
  // Starts the count anew for each gesture. The taps land on the icon, and the click goes to the
  // button above it.
  const auto clicksOf = [&](auto play) {
    clicks = 0;
    play();
    return clicks;
  };
  EXPECT_EQ(clicksOf([&] { Tap(center); }), 1);
  // The button is 10 pixels wide, so this tap lands 20 pixels beyond its edge.
  EXPECT_EQ(clicksOf([&] { Tap(center + Vec2(25, 0)); }), 1) << "a small button has a larger touch area";
  EXPECT_EQ(clicksOf([&] { Drag(center, {20, 20}); }), 0);
  EXPECT_EQ(clicksOf([&] { Drag({20, 20}, center); }), 0);
  // Releasing all input in between drops the press, so the later release completes nothing.
  EXPECT_EQ(clicksOf([&] { Press(center), Input::ReleaseAll(), Release(center); }), 0);

  The<UiGroup>("Panel")->SetInteractable(false);
  EXPECT_EQ(clicksOf([&] { Tap(center), The<Button>("Ok")->Click(); }), 0);
  The<UiGroup>("Panel")->SetInteractable(true);

  // From here a click on either button counts. One that is not interactable still takes the tap,
  // so the count stays 0; a disabled one is passed over, so the single click is the panel's.
  CountClicks("Panel");
  The<Button>("Ok")->SetInteractable(false);
  EXPECT_EQ(clicksOf([&] { Tap(center); }), 0) << "it swallows the tap";
  The<Button>("Ok")->SetEnabled(false);
  EXPECT_EQ(clicksOf([&] { Tap(center); }), 1) << "the tap goes to the panel";
}

TEST_F(UiInputTest, AButtonMayVanishOrFailUnderTheFinger) {
  Show("- {each: [top, bottom], name: $(it), rect: $(it), components: [{Button: {}}]}");
  CountClicks("top");
  const Vec2 top = CenterOf("top");
  Press(top);
  // The button goes between press and release, so the release must cope with a pressed control
  // that no longer exists.
  DestroyNow(Named("top"));
  Release(top);
  EXPECT_EQ(clicks, 0);

  The<Button>("bottom")->onClick.Add(root.get(), [] { throw std::runtime_error("broken listener"); });
  ExpectError("broken listener");
  Tap(CenterOf("bottom"));
  // The exception does not leave `Tap`, and the button must not stay pressed because of it.
  EXPECT_EQ(The<Button>("bottom")->state(), ControlState::Normal);
}

TEST_F(UiInputTest, TheSwitchEndsPressesAndLastsOnlyForItsScene) {
  Show("- {name: Ok, components: [{Button: {}}]}");
  CountClicks("Ok");
  Press({9, 9});
  EXPECT_EQ(The<Button>("Ok")->state(), ControlState::Pressed);
  // Switching off ends the press under way: the state goes back to normal, and neither the late
  // release nor a new tap clicks.
  UiInput::SetEnabled(false);
  Release({9, 9});
  Tap({9, 9});
  EXPECT_EQ(The<Button>("Ok")->state(), ControlState::Normal);
  EXPECT_EQ(clicks, 0);

  WriteContent("scenes/Next.yaml", "children: []");
  Scenes::LoadNow("Next");
  EXPECT_TRUE(UiInput::IsEnabled());
}

}  // namespace
}  // namespace engine
