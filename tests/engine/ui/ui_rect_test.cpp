/*
 * Checks how rectangles follow from anchors, margins, the screen and their parents. `Covers`
 * measures in canvas units from the top left of the parent with y downwards, while anchors,
 * offsets and world positions have y upwards. Canvases in screen space use pixels as world units,
 * so moving an object by hand has to be converted by the canvas scale. Changes made through
 * setters show at once; only some, such as a moved root canvas, are checked after a frame.
 */
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "ui_test.h"

namespace engine {
namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, ContentPlacesByAnchorSizeAndMargin) {
  // Without a pivot the rectangle lies inside its anchor point; with 0.5 at `topRight` it is
  // centred on the corner, hence 1030 and -50. Four margins run left, top, right, bottom, two are
  // horizontal and vertical: 1080 - 2 * 32 = 1016. A separate `height` wins over `size`. Four
  // anchor numbers are the lower left and then the upper right corner, so the last case is the
  // upper left quarter, narrowed by 40.
  const std::pair<const char*, Rect> cases[] = {
      {"fill", {0, 0, 1080, 1920}},
      {"{size: [400, 120]}", {340, 900, 400, 120}},
      {"{anchor: top, size: [400, 120], at: [0, -40]}", {340, 40, 400, 120}},
      {"{anchor: bottomRight, size: 100, margin: 16}", {964, 1804, 100, 100}},
      {"{anchor: topRight, pivot: 0.5, size: 100}", {1030, -50, 100, 100}},
      {"{anchor: fill, margin: [10, 20, 30, 40]}", {10, 20, 1040, 1860}},
      {"{anchor: fillBottom, size: [400, 120], height: 200, margin: [32, 16]}", {32, 1704, 1016, 200}},
      {"{anchor: [0, 0.5, 0.5, 1], margin: {left: 40}}", {40, 0, 500, 960}},
  };
  for (const auto& [text, expected] : cases) {
    Show(fmt::format("- {{name: A, rect: {}}}", text));
    EXPECT_TRUE(Covers("A", expected)) << text;
  }
}

TEST_F(UiRectTest, FollowsTheScreenAlsoWhileInactiveAndThroughPlainObjects) {
  Show("- {name: Folder, children: [{name: A, active: false, rect: {anchor: fillTop, height: 100}}]}");
  // The smaller of the two ratios to 1080 by 1920 sets the scale. For 720 by 960 these are 0.67
  // and 0.5, so the canvas becomes 1440 by 1920.
  for (const auto& [screen, size, scale] :
       {std::tuple(Vec2i(1080, 2400), Vec2(1080, 2400), 1.f), std::tuple(Vec2i(720, 960), Vec2(1440, 1920), 0.5f)}) {
    Screen::SetSize(screen.x, screen.y);
    RunFrames();
    EXPECT_TRUE(Near(root->Get<UiRect>()->size(), size));
    EXPECT_TRUE(Near(The("A")->WorldCorners()[2], screen));
    EXPECT_TRUE(Near(The("A")->WorldCorners()[0], Vec2(0, screen.y - 100 * scale)));
  }
  // A match of 0 follows the width alone: 720 / 1080 scales the height of 960 to 1440 units.
  root->Get<Canvas>()->SetMatch(0.f);
  EXPECT_TRUE(Near(root->Get<UiRect>()->size(), {1080, 1440}));
  root->Get<Canvas>()->SetReferenceSize({720, 960});
  EXPECT_TRUE(Near(root->Get<UiRect>()->size(), {720, 960}));
  // Moved or scaled by hand, a root canvas covers the screen again by the next frame.
  root->Move({30, 0, 0});
  root->SetLocalScale(Vec3(2.f));
  RunFrames();
  EXPECT_TRUE(Near(root->Get<UiRect>()->WorldCorners()[0], {0, 0}));
  EXPECT_TRUE(Near(root->Get<UiRect>()->WorldCorners()[2], {720, 960}));
}

TEST_F(UiRectTest, MovingTheObjectMovesTheRectangleForGood) {
  Show("- {name: Box, rect: {size: 400}, children: [{name: A, rect: {anchor: topLeft, size: 100}}]}");
  // A pixel is two canvas units here, so the move becomes (20, -40), and it outlasts the new size
  // of the parent.
  Named("A")->Move({10, -20, 0});
  EXPECT_TRUE(Near(The("A")->anchoredPosition(), {20, -40}));
  The("Box")->SetSize({800, 600});
  EXPECT_TRUE(Covers("A", {20, 40, 100, 100}));

  // Only the upper right corner moves: the left stays at 20 and the bottom at 140, which gives 200
  // by 140. The position that is not a number is then ignored whole.
  The("A")->SetOffsetMax({220, 0});
  The("A")->SetAnchoredPosition({NAN, 0});
  EXPECT_TRUE(Covers("A", {20, 0, 200, 140}));
}

TEST_F(UiRectTest, ANewParentKeepsEitherTheAnchorsOrThePlaceOnScreen) {
  Show(R"(
- {name: Small, rect: {size: 200}, children: [{name: A, rect: {anchor: fillTop, height: 50}}]}
- {name: Large, rect: {anchor: top, size: 600}})");
  // The clone keeps its anchors, so it stretches to the 600 of its new parent and goes back to 200
  // under the small one.
  const Ref<UiRect> clone = Instantiate(The("A"), Named("Large"));
  EXPECT_TRUE(Covers("A(Clone)", {0, 0, 600, 50}));
  clone->object()->SetParent(Named("Small"), Keep::LocalPose);
  EXPECT_TRUE(Covers("A(Clone)", {0, 0, 200, 50}));

  const Rect before = The("A")->ScreenBounds();
  // Keeping the world pose must hold the size too, although the anchors now span a parent three
  // times as wide.
  Named("A")->SetParent(Named("Large"), Keep::WorldPose);
  EXPECT_TRUE(Near(The("A")->ScreenBounds().Min(), before.Min()));
  EXPECT_TRUE(Near(The("A")->ScreenBounds().Size(), before.Size()));

  EXPECT_TRUE(Near(Instantiate(clone, {30, 40, 0}, kNoRotation, Named("Large"))->object()->Position(), {30, 40}));
}

TEST_F(UiRectTest, ACanvasIsARootUntilACanvasComesAboveItByAComponentOrANewParent) {
  Show("- {name: Folder, children: [{name: Inner, canvas: 0}]}");
  const Ref<SceneObject> folder = Named("Folder");
  const Ref<Canvas> inner = The<Canvas>("Inner");
  // Spawned outside `root` and without a canvas of its own, so the nested canvas has none above
  // it.
  const Ref<SceneObject> loose = Spawn("name: Loose\nchildren: [{name: Nested, canvas: 0}]");
  const Ref<Canvas> nested = loose->FindChild("Nested")->Get<Canvas>();
  RunFrames();
  EXPECT_EQ(inner->Root(), root->Get<Canvas>());
  EXPECT_EQ(nested->Root(), nested);
  EXPECT_TRUE(Near(nested->rect()->size(), {1080, 1920}));  // A root covers the screen.

  // Both ways to get a canvas above, a new component and a new parent, are checked without a frame
  // in between.
  const Ref<Canvas> added = loose->Add<Canvas>();
  EXPECT_EQ(nested->Root(), added);
  inner->object()->SetParent(loose, Keep::LocalPose);
  EXPECT_EQ(inner->Root(), added);
  DestroyComponentNow(loose->Get<Canvas>());
  RunFrames();
  EXPECT_EQ(nested->Root(), nested);
  inner->object()->SetParent(folder, Keep::LocalPose);
  EXPECT_EQ(inner->Root(), root->Get<Canvas>());
}

}  // namespace
}  // namespace engine
