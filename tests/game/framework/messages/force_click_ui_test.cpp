/*
 * Follows one overlay through a full cycle: idle, lifting three objects above itself, ignoring a
 * second request, and putting everything back. The three objects differ in what there is to
 * restore: no canvas, a canvas of their own, and an inactive object. No frame runs in between, so
 * each change has to take effect inside the call that makes it.
 */
#include "game/framework/messages/force_click_ui.h"

#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

class ForceClickUITest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    overlay = Spawn("use: messages/force_click")->Get<ForceClickUI>();
    screen = Spawn(R"(
canvas: 0
children:
  - {name: Play, rect: {size: 200}, image: {color: yellow}}
  - {name: Shop, rect: {size: 200}, image: {color: blue}, canvas: {order: 5, hitTesting: true}}
  - {name: Later, active: false, rect: {size: 200}, image: {color: green}})");
  }
  Ref<SceneObject> Find(const char* name) { return screen->FindChild(name); }

  Ref<ForceClickUI> overlay;
  Ref<SceneObject> screen;
};

TEST_F(ForceClickUITest, LiftedObjectsStackAboveTheOverlayAndGoBackAsTheyWere) {
  EXPECT_FALSE(overlay->IsActive());
  overlay->DisableForceClick();  // Idle: nothing happens.
  // Orders are given out in list order from 999, so Play, Shop and Later get 999, 1000 and 1001.
  // The hand's flag turns it by 180 degrees about y.
  overlay->ForceClick({ForceClickUI::Data(Find("Play"), true), ForceClickUI::Data(Find("Shop")),
                       ForceClickUI::Data(Find("Later"), true)},
                      ForceClickUI::ForceClickHandData{{120.f, -300.f}, true});
  EXPECT_TRUE(overlay->IsActive());
  EXPECT_TRUE(overlay->WasPaused());
  EXPECT_EQ(Find("Play")->Get<Canvas>()->sortingOrder(), 999);
  EXPECT_TRUE(Find("Play")->Get<Canvas>()->hitTesting());
  EXPECT_EQ(Find("Shop")->Get<Canvas>()->sortingOrder(), 1000);
  EXPECT_TRUE(Find("Shop")->Get<Canvas>()->overridesSorting());
  const auto hand = overlay->object()->FindChild("Hand");
  EXPECT_EQ(hand->Get<UiRect>()->anchoredPosition(), Vec2(120.f, -300.f));
  EXPECT_NEAR(hand->LocalEuler().y, 180.f, 1e-3f);

  // Had this been accepted, Shop would now be first in the list and get 999.
  overlay->ForceClick({ForceClickUI::Data(Find("Shop"))});  // Already on: ignored.
  EXPECT_EQ(Find("Shop")->Get<Canvas>()->sortingOrder(), 1000);
  // Later was lifted while inactive; its place in the stack is checked once it is active.
  Find("Later")->SetActive(true);
  EXPECT_EQ(Find("Later")->Get<Canvas>()->sortingOrder(), 1001);

  overlay->DisableForceClick();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_FALSE(overlay->WasPaused());
  // Canvases added for the lift are removed again, while Shop keeps its own with order 5 and its
  // former settings.
  EXPECT_FALSE(Find("Play")->Get<Canvas>());
  EXPECT_FALSE(Find("Later")->Get<Canvas>());
  const auto shop = Find("Shop")->Get<Canvas>();
  EXPECT_EQ(shop->sortingOrder(), 5);
  EXPECT_FALSE(shop->overridesSorting());
  EXPECT_TRUE(shop->hitTesting());
  // The hand itself is switched off, not merely hidden by its inactive overlay.
  EXPECT_FALSE(hand->IsActiveSelf());
}

}  // namespace
}  // namespace qz
