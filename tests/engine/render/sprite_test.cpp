/*
 * Checks pictures from source to pixels: SVGs painted at the size asked for, models and templates
 * framed as sprites, textures on shapes, outlines, flags and screenshots. Most sprite tests write
 * a content file, load it by name, ask ImageFor for a size and read colours back through Sampled.
 * An image is a texture plus a uv rectangle, so several can live in one texture. Outlines depend
 * on order: the texture has to be bound, and thereby painted, before it has one.
 */
#include "engine/render/texture/sprite.h"

#include <fstream>

#include "engine/content/content.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/target.h"
#include "engine/render/texture/texture_array.h"
#include "render_test.h"

namespace engine {
namespace {

using SpriteTest = RenderTest;

// The two halves differ in colour, so a picture painted upside down is noticed.
constexpr const char* kRedOverBlue = R"(<svg viewBox="0 0 20 10" stroke-width="3" data-border="1 2 3 4">
<rect width="20" height="5" fill="#f00"/><rect y="5" width="20" height="5" fill="#00f"/></svg>)";

// Reads the colour at a share of the image's own uv rectangle, with y counted upwards. In a 60 by
// 30 image at the texture's corner, (0.99, 0.55) is pixel (59, 16). Keep shares below 1, as 1
// names the pixel just past the rectangle.
Color Sampled(const SpriteImage& image, Vec2 share) {
  gl::EnsureContext();
  const Vec2i pixel = (image.uv.Min() + image.uv.Size() * share) * Vec2(image.texture->size());
  return image.texture->ReadPixels().Pixel(pixel.x, pixel.y);
}

TEST_F(SpriteTest, AnSvgIsPaintedUprightAtTheSizeItIsShown) {
  WriteContent("sprites/banner.svg", kRedOverBlue);
  const Ref<Sprite> sprite = Content::Load<Sprite>("banner");
  EXPECT_EQ(sprite->size(), Vec2(20.f, 10.f));
  EXPECT_EQ(sprite->border(), Vec4(1.f, 2.f, 3.f, 4.f));

  const SpriteImage images[] = {sprite->ImageFor({60.f, 30.f}), sprite->ImageFor({200.f, 100.f}),
                                sprite->ImageFor({900.f, 450.f})};
  // The two smaller sizes share one texture, so their rectangles must not overlap; the large one
  // needs a texture at least as wide as itself.
  EXPECT_EQ(images[0].texture, images[1].texture);
  EXPECT_FALSE(images[0].uv.Overlaps(images[1].uv));
  EXPECT_GE(images[2].texture->width(), 900);
  for (const SpriteImage& image : images) {
    // Red meets blue at half height, and these points lie 5 percent to either side of it, close to
    // the right and left edges. That catches a flipped picture as well as one that does not fill
    // its rectangle.
    EXPECT_TRUE(Looks(Sampled(image, {0.99f, 0.55f}), kRed));
    EXPECT_TRUE(Looks(Sampled(image, {0.f, 0.45f}), kBlue));
  }
}

TEST_F(SpriteTest, ATextureIsUprightOnAShapeAndScrolls) {
  WriteContent("textures/banner.svg", kRedOverBlue);
  const Ref<Mesh> box = SpawnShape("{box: 4, uv: fit}", "{texture: banner, unlit: true}");
  EXPECT_TRUE(Looks(Seen({0.f, 1.f, -2.f}), kRed));
  // The point at y = 1 is three quarters up a face that runs from -2 to 2. Half a texture of
  // scroll takes it from 0.75 to 0.25 after wrapping, from red into blue.
  box->OwnMaterial()->offset.y = 0.5f;
  EXPECT_TRUE(Looks(Seen({0.f, 1.f, -2.f}), kBlue));
  EXPECT_THROW(TextureArray::Create({box->SharedMaterial()->texture, Texture::White()}), std::invalid_argument);
}

TEST_F(SpriteTest, ModelsAndTemplatesAreFramedOnAClearGround) {
  WriteContent("models/ball.yaml",
               "{palette: {body: {color: FF0000, glow: 1}}, shapes: [{sphere: 40, at: [9, 9, 9]}]}");
  // The second ball is twice as large and keeps its red, but it is inactive, so the picture of the
  // whole template must show blue.
  WriteContent("templates/balls.yaml",
               "children: [{mesh: {model: ball, paint: {body: 0000FF}}}, {mesh: ball, scale: 2, active: false}]");
  WriteContent("sprites/cards.yaml",
               "assets: {plain: {model: ball}, green: {model: ball, paint: {body: 00FF00}}, whole: {template: balls}}");
  for (const auto& [name, color] : {std::pair("cards/plain", kRed), {"cards/green", kGreen}, {"cards/whole", kBlue}}) {
    const SpriteImage image = Content::Load<Sprite>(name)->ImageFor({100.f, 100.f});
    // The ball has to fill the frame whatever its size and place. This point is 0.4 of the width
    // from the middle and must be covered; the corner point below is 0.59 away and must be clear.
    EXPECT_TRUE(Looks(Sampled(image, {0.1f, 0.5f}), color)) << name;
    EXPECT_TRUE(Looks(Sampled(image, {0.08f, 0.08f}), kClear)) << name;
  }
}

/// Whether every point of the picture that a filtered read of mipmap `level` sees as not clear lies in `outline`.
bool Encloses(std::span<const Vec2> outline, const Bitmap& picture, int level) {
  const int block = 1 << level;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)[3] == 0) continue;
      // The corners of the block's cell, grown by half of it, in texture coordinates.
      const Vec2 low = (Vec2(x / block * block, y / block * block) - 0.5f * block) / Vec2(picture.Size());
      const Vec2 high = low + 2.f * block / Vec2(picture.Size());
      for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        for (size_t i = 0; i < outline.size(); ++i) {
          const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i], away = corner - outline[i];
          // A negative cross product puts the corner to the right of the edge, which is outside.
          if (edge.x * away.y - edge.y * away.x < -1e-5f) return false;
        }
      }
    }
  }
  return true;
}

TEST_F(SpriteTest, ATextureIsOutlinedWhereItIsNotClearAtEachMipmap) {
  gl::EnsureContext();
  Bitmap blob(64, 64);
  for (int y = 20; y < 44; ++y) {
    // The left column is almost clear but not quite, and must still be enclosed. The right side
    // slants, from x = 39 in the first row to 50 in the last.
    for (int x = 12; x < 30 + y / 2; ++x) blob.SetPixel(x, y, Color{1.f, 1.f, 1.f, x == 12 ? 0.01f : 0.5f});
  }
  const Ref<Texture> texture = Texture::Create(blob, {.mipmaps = true});
  EXPECT_TRUE(texture->Outline(1.f).empty()) << "not yet painted";
  texture->Bind(gl::kScratchUnit);

  float lastArea = 0.f;
  for (int level = 0; level < 3; ++level) {
    // Asks with 0.35, 0.71 and 1.41 for levels 0, 1 and 2.
    const std::span<const Vec2> outline = texture->Outline(std::exp2(static_cast<float>(level) - 1.5f));
    ASSERT_GE(outline.size(), 3u) << level;
    EXPECT_TRUE(Encloses(outline, blob, level)) << level;
    float area = 0.f;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      area += (a.x * b.y - a.y * b.x) / 2.f;
    }
    EXPECT_GT(area, lastArea) << "counter-clockwise, and growing with the level";
    // The blob's bounding box covers about 0.23 of the picture, so an outline of the whole texture
    // would fail here.
    EXPECT_LT(area, 0.5f);
    lastArea = area;
  }
  EXPECT_TRUE(texture->Outline(64.f).empty()) << "too small a mipmap";

  // A picture that reaches an edge, where a repeating read sees the other side, and one painted in parts.
  Bitmap edge = blob;
  edge.SetPixel(63, 30, kWhite);
  const Ref<Texture> repeating = Texture::Create(edge, {.wrap = TextureWrap::Repeat});
  repeating->Bind(gl::kScratchUnit);
  EXPECT_TRUE(repeating->Outline(0.5f).empty());
  texture->Write({0, 0}, Bitmap(8, 8));
  EXPECT_TRUE(texture->Outline(0.5f).empty()) << "painted anew";
  texture->Bind(gl::kScratchUnit);
  // Binding again does not bring the outline back after a partial write.
  EXPECT_TRUE(texture->Outline(0.5f).empty());
}

TEST_F(SpriteTest, FlagsComeByCountryCodeAlone) {
  ASSERT_TRUE(Sprite::Flag("JP"));
  EXPECT_EQ(Sprite::Flag("JP"), Sprite::Flag("jp"));
  // The disc in the middle is red on white, so red must clearly exceed blue there.
  const Color middle = Sampled(Sprite::Flag("JP")->ImageFor({64.f, 48.f}), {0.5f, 0.5f});
  EXPECT_GT(middle.r, middle.b + 0.3f);
  for (const char* code : {"", "qq", "./jp", "_wales"}) EXPECT_FALSE(Sprite::Flag(code)) << code;
}

TEST_F(SpriteTest, AScreenshotSurvivesItsFile) {
  // Off centre, so that a picture flipped on its way through the file would not match.
  SpawnShape("{box: 2}", "orange", {-2.f, 3.f, 0.f});
  SaveScreenshot(dataDir() / "shot.png");
  std::ifstream file(dataDir() / "shot.png", std::ios::binary);
  EXPECT_EQ(Bitmap::FromPng(std::string(std::istreambuf_iterator<char>(file), {})).bytes, CaptureScreen().bytes);
  EXPECT_THROW(SaveScreenshot(dataDir() / "missing/shot.png"), std::runtime_error);
}

TEST_F(SpriteTest, BrokenPicturesFailAtLoad) {
  const std::pair<const char*, const char*> files[] = {{"cut.svg", "<svg viewBox='0 0 4 4'><rect"},
                                                       {"sizeless.svg", "<svg></svg>"},
                                                       {"worded.svg", "<svg viewBox='0 0 4 4'><text>A</text></svg>"},
                                                       {"wrong.png", "this is not a picture at all"},
                                                       {"empty.yaml", "zoom: 2"}};
  for (const auto& [file, text] : files) {
    WriteContent(fmt::format("sprites/{}", file), text);
    // The stem drops the extension, as content is loaded by bare name. The error has to come from
    // the load itself, before an image is asked for.
    EXPECT_THROW(Content::Load<Sprite>(std::filesystem::path(file).stem().string()), DataError) << file;
  }
}

}  // namespace
}  // namespace engine
