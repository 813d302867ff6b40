/*
 * Draws small interfaces written as content text and checks single pixels of the captured screen.
 * `Draw` puts the given objects over a black image and stores the capture in `picture`, which
 * `Shows` then reads. A test that changes a component afterwards must capture again, or it would
 * check the old picture. Positions count from the middle of the screen with y upwards, two canvas
 * units to a pixel, so expected colours follow from sizes in the content: a square of 400 ends at
 * 200 on each side.
 */
#include "engine/content/content.h"
#include "engine/render/frame.h"
#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shine_effect.h"
#include "engine/ui/graphics/texture_image.h"
#include "ui_test.h"

namespace engine {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  /// The sprites `flag` and `sliced` are red on the left and blue on the right, 100 by 50.
  void SetUp() override {
    UiTest::SetUp();
    // Everything after the opening of the tag, so that the second file can slip its `data-border`
    // attribute in before it.
    const std::string rest = R"(width="100" height="50" xmlns="http://www.w3.org/2000/svg">
      <rect width="50" height="50" fill="#f00"/><rect x="50" width="50" height="50" fill="#00f"/></svg>)";
    WriteContent("sprites/flag.svg", "<svg " + rest);
    WriteContent("sprites/sliced.svg", R"(<svg data-border="10 10 60 10" )" + rest);
  }

  /// On black.
  void Draw(const std::string& children) {
    // Loops call this once per case, so the interface of the last case has to go before it can
    // show beside the new one.
    if (root) DestroyNow(root);
    Show("- {image: {color: [0, 0, 0]}}\n" + children);
    picture = CaptureScreen();
  }

  /// `at` is in canvas units from the middle of the screen.
  testing::AssertionResult Shows(Vec2 at, Color expected) const {
    // Flooring keeps negative halves on one grid with positive ones: x = -175 gives -87.5, then
    // -88, and so column 182.
    const Color seen = picture.Pixel(270 + FloorToInt(at.x / 2), 480 + FloorToInt(at.y / 2));
    // Alpha is left out, and the small tolerance absorbs rounding in blending and in 8-bit
    // colours.
    if (Distance(Vec3(seen.ToVec4()), Vec3(expected.ToVec4())) < 0.06f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") shows " << seen.ToHex();
  }

  Bitmap picture;
};

TEST_F(UiDrawingTest, ImagesCoverWhatTheirModeAndFillSay) {
  struct Case {
    std::string image;
    std::vector<std::pair<Vec2, Color>> pixels;
  };
  // Each case draws a 400 square. The flag is twice as wide as high, so by default it fits as 400
  // by 200 and leaves y = 150 black, while `Cover` fills the height and is cut at x = 200. Tiles
  // of 100 start at the left edge, -200. A straight fill is named after the way it grows: `Left`
  // at 0.5 shows the right half. Round fills start at the top: 0.7 clockwise is 252 degrees, which
  // takes in the lower left (225) but not the upper left (315).
  const Case cases[] = {
      {"sprite: flag", {{{-150, 0}, kRed}, {{150, 0}, kBlue}, {{150, 150}, kBlack}}},
      {"sprite: flag, mode: Cover", {{{150, 190}, kBlue}, {{210, 0}, kBlack}}},
      {"sprite: flag, mode: Tiled", {{{-175, 160}, kRed}, {{-125, 160}, kBlue}, {{-75, 160}, kRed}}},
      {"sprite: sliced", {{{150, 190}, kBlue}, {{100, 0}, kRed}}},
      {"sprite: sliced, fill: Left, fillAmount: 0.5", {{{20, 0}, kRed}, {{-20, 0}, kBlack}}},
      {"shape: 100", {{{190, 190}, kBlack}, {{190, 0}, kWhite}}},
      {"shape: {radius: 20, outline: 20, hollow: true}", {{{190, 0}, kWhite}, {{170, 0}, kBlack}}},
      {"fill: Up, fillAmount: 0.25", {{{0, -110}, kWhite}, {{0, -90}, kBlack}}},
      {"fill: Clockwise, fillAmount: 0.7", {{{50, 50}, kWhite}, {{-50, -50}, kWhite}, {{-50, 50}, kBlack}}},
      {"fill: Anticlockwise, fillAmount: 0.2", {{{-50, 50}, kWhite}, {{50, 50}, kBlack}}},
      {"color: [1, 0, 0], material: grey", {{{0, 0}, {0.3f, 0.3f, 0.3f}}}},
      {"color: [1, 0, 0], material: {extends: flash, colorWeight: 0.5}", {{{0, 0}, {1, 0.5f, 0.5f}}}},
      {"material: {is: UiMaterial, effect: Gradient, outsideColor: [0, 0, 1], radius: 0.4}",
       {{{0, 0}, kWhite}, {{190, 0}, kBlue}}},
      {"sprite: flag, material: {is: UiMaterial, effect: Pattern, tileSize: 100}",
       {{{25, 160}, kRed}, {{75, 160}, kBlue}, {{125, 160}, kRed}}},
  };
  for (const auto& [image, pixels] : cases) {
    Draw("- {rect: {size: 400}, image: {" + image + "}}");
    for (const auto& [at, color] : pixels) EXPECT_TRUE(Shows(at, color)) << image;
  }
}

TEST_F(UiDrawingTest, ChangesShowInTheNextPicture) {
  Draw("- {name: A, rect: {size: 400}, image: {color: [0, 0, 1], fill: Right}, components: [{ShineEffect: {}}]}");
  EXPECT_TRUE(Shows({0, 0}, kBlue));
  // Two changes after the first picture: the shine whitens the middle, and the new width carries
  // the blue out to x = 400, so 390 is covered only if both the size and the fill were drawn anew.
  The<ShineEffect>("A")->location = 0.5f;
  The("A")->SetWidth(800);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({0, 0}, {0.48f, 0.48f, 1}));
  EXPECT_TRUE(Shows({390, 0}, kBlue));

  // Not a number counts as empty. The fill grows from the left, so the pixel near the left edge
  // would be the first to light up.
  The<Image>("A")->SetFillAmount(NAN);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({-390, 0}, kBlack));
}

TEST_F(UiDrawingTest, ATextureImageShowsItsPartUntilTheTextureIsGone) {
  // The part starts at 0.6 of the width and is 0.4 wide, so it lies wholly in the blue half; the
  // whole texture would show red at x = -400.
  Draw("- {name: A, components: [{TextureImage: {uv: [0.6, 0, 0.4, 1]}}]}");
  const Ref<Texture> texture = Texture::Create(Content::Load<Sprite>("flag")->Paint({100, 50}));
  The<TextureImage>("A")->SetTexture(texture);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({-400, 0}, kBlue));
  DestroyAsset(texture);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({-400, 0}, kBlack));
}

TEST_F(UiDrawingTest, GroupsFadeMasksCutAndOverridesLift) {
  // Nested groups multiply, 0.5 * 0.5 = 0.25 of white. The mask ends at 100 on each side, which
  // -96 and -104 straddle. The red image lies outside its mask and comes before the blue one, so
  // it shows only because its own canvas overrides the sorting.
  Draw(R"(
- {group: 0.5, children: [{group: 0.5, rect: {at: [0, 600]}, image: {}}]}
- {group: 0, children: [{group: {ignoresParents: true}, rect: {at: [0, -600]}, image: {}}]}
- rect: {size: 200}
  components: [{UiMask: {}}]
  children:
    - {rect: {at: [300, 0]}, image: {color: [1, 0, 0]}, canvas: {order: 1, overridesSorting: true}}
    - {rect: {size: 400}, rotation: [0, 0, 30], image: {}}
- {rect: {at: [300, 0], size: 200}, image: {color: [0, 0, 1]}})");
  EXPECT_TRUE(Shows({0, 600}, {0.25f, 0.25f, 0.25f}));
  EXPECT_TRUE(Shows({0, -600}, kWhite));
  EXPECT_TRUE(Shows({-96, 96}, kWhite));
  EXPECT_TRUE(Shows({-104, 0}, kBlack));
  EXPECT_TRUE(Shows({300, 0}, kRed));
}

TEST_F(UiDrawingTest, AMaskFollowsTheStraightFillOfItsImage) {
  // A blue panel 400 high that opens downwards from its top, over a red strip as high as itself.
  Draw(R"(
- name: Panel
  rect: {size: 400}
  image: {color: [0, 0, 1], fill: Down, fillAmount: 0.25}
  components: [UiMask]
  children: [{rect: {size: [200, 400]}, image: {color: [1, 0, 0]}}])");
  EXPECT_TRUE(Shows({0, 150}, kRed));
  EXPECT_TRUE(Shows({150, 150}, kBlue));
  EXPECT_TRUE(Shows({0, 50}, kBlack));
  EXPECT_TRUE(Shows({150, 50}, kBlack));

  The<Image>("Panel")->SetFillAmount(0.75f);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({0, -50}, kRed));
  EXPECT_TRUE(Shows({0, -150}, kBlack));
  The<Image>("Panel")->SetFillAmount(0.f);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({0, 150}, kBlack));

  // Sideways too, and a round fill leaves the whole rectangle to the children.
  The<Image>("Panel")->SetFill(ImageFill::Left);
  The<Image>("Panel")->SetFillAmount(0.5f);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({50, 0}, kRed));
  EXPECT_TRUE(Shows({-50, 0}, kBlack));
  // The amount is still 0.5, so the image itself now covers the right half only; red at x = -50
  // can come only from a child that is not cut.
  The<Image>("Panel")->SetFill(ImageFill::Clockwise);
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({-50, -150}, kRed));
}

TEST_F(UiDrawingTest, BatchingMergesNeighboursAndKeepsTheOrderOfOverlaps) {
  // Cells repeat every 120 units, so one is centred on x = 120. Its three layers stack there:
  // green square, flag below it, white shape at the back. 49 cells of three images must merge into
  // a few draw calls without mixing up these layers.
  Draw(R"(
- grid: {cellSize: 100, spacing: 20, columns: 7}
  children:
    - repeat: 49
      image: {shape: 10}
      children: [{image: flag}, {rect: {size: 20}, image: {shape: 2, color: [0, 1, 0]}}])");
  EXPECT_LE(LastDrawStats().drawCalls, 4);
  EXPECT_TRUE(Shows({120, 0}, kGreen));
  EXPECT_TRUE(Shows({150, 0}, kBlue));
  EXPECT_TRUE(Shows({120, 40}, kWhite));
}

TEST_F(UiDrawingTest, AWorldCanvasIsDrawnByTheCamera) {
  // Nothing here goes through `Draw`, so the black around the flag is the background the camera
  // clears to.
  Spawn("{position: [0, 0, -10], components: [{Camera: {clear: Color, background: [0, 0, 0]}}]}");
  Spawn("{canvas: {space: World}, position: [0, 2, 0], scale: 0.01, rect: {size: 200}, image: flag}");
  picture = CaptureScreen();
  EXPECT_TRUE(Shows({-80, 330}, kRed));
  EXPECT_TRUE(Shows({80, 330}, kBlue));
  EXPECT_TRUE(Shows({80, 0}, kBlack));
}

}  // namespace
}  // namespace engine
