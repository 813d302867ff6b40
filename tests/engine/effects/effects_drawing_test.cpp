/*
 * Draws lines, trails, bolts, sprites and particles, then checks the picture itself. Each test
 * spawns objects from YAML in front of the fixture's camera, runs frames where time matters, and
 * reads single pixels or counts the lit ones. The background is black, so any light comes from the
 * effect under test.
 */
#include "engine/content/content.h"
#include "engine/effects/lines/lightning_bolt.h"
#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/lines/trail_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ui_particles.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Looks along +Z at a black square from -5 to 5, with 10 pixels to the unit.
class EffectsDrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(100, 100);
    Spawn(R"(
position: [0, 0, -50]
components: [{Camera: {orthographic: true, orthographicSize: 5, clear: Color, background: "#000000"}}]
)");
  }

  // Takes world units: (0, 0) is pixel (50, 50), and (-2.8, 1.3) is pixel (22, 63). Points have to
  // stay inside -5 to 5, since 5 already maps to 100, one past the last pixel.
  Color At(float x, float y) { return CaptureScreen().Pixel(RoundToInt(50 + x * 10), RoundToInt(50 + y * 10)); }

  int LitPixels() {
    const Bitmap picture = CaptureScreen();
    int lit = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) lit += Length(Vec3(picture.Pixel(x, y).ToVec4())) > 0.1f;
    }
    return lit;
  }
};

TEST_F(EffectsDrawingTest, ALineFollowsItsObjectWithItsColoursAndCanCloseIntoALoop) {
  const auto line = Spawn(R"(
position: [0, 1, 0]
components:
  - LineRenderer: {points: [[-3, 0, 0], [3, 0, 0], [3, 0, 0], [3, -4, 0]], startWidth: 1, endWidth: 1,
                   startColor: "#FF0000", endColor: "#0000FF"}
)")
                        ->Get<LineRenderer>();
  // The object's height of 1 puts the first stretch at y = 1, and its width of 1 covers 0.5 to
  // 1.5: 1.3 is lit and 1.7 is dark. The doubled point makes a stretch of no length at the corner.
  EXPECT_GT(At(-2.8f, 1.3f).r, 0.9f);
  EXPECT_GT(At(3, -2.8f).b, 0.9f);
  EXPECT_GT(At(3.3f, 1.3f).b, 0.4f) << "the corner is mitred";
  EXPECT_LT(At(-2.8f, 1.7f).r, 0.1f);
  EXPECT_LT(At(0, -1).b, 0.1f);
  line->loop = true;
  // The closing stretch runs from (3, -3) back to (-3, 1), and (0, -1) is its middle.
  EXPECT_GT(At(0, -1).b, 0.9f);
  // A point that is not a number only has to get through a draw; no pixel is checked.
  line->points[1].x = NAN;
  DrawFrame();
}

TEST_F(EffectsDrawingTest, ATrailLiesBehindItsObjectAndDrawsIn) {
  const auto comet = Spawn("{position: [-4, 0, 0], components: [{TrailRenderer: {time: 0.25, width: 1}}]}");
  // Thirty moves of 0.2 bring the object from -4 to 2. A trail of 0.25 seconds is about 15 frames
  // or 3 units long, so it reaches back to about -1.
  for (int frame = 0; frame < 30; ++frame, RunFrames()) comet->Move({0.2f, 0, 0});
  EXPECT_GT(At(1, 0).g, 0.9f);
  EXPECT_LT(At(2.5f, 0).g, 0.1f);
  EXPECT_LT(At(-1.5f, 0).g, 0.1f);
  RunSeconds(0.3f);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(EffectsDrawingTest, ABoltShowsOnlyForAMomentAfterAStrike) {
  const auto bolt = Spawn(R"(
position: [-4, 0, 0]
components: [{LightningBolt: {end: $End, material: effects/bolt}}]
children: [{name: End, position: [8, 0, 0]}]
)")
                        ->Get<LightningBolt>();
  EXPECT_EQ(LitPixels(), 0);
  bolt->Strike();
  // The bolt spans 8 units, or 80 pixels, so this asks for more than two lit pixels per column on
  // average.
  EXPECT_GT(LitPixels(), 160);
  EXPECT_GT(At(3.9f, 0).b, 0.3f);
  RunSeconds(0.3f);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(EffectsDrawingTest, ASpriteIsUprightAndTinted) {
  WriteContent("sprites/corner.svg",
               R"(<svg width="400" height="400"><rect width="200" height="200" fill="#fff"/></svg>)");
  Spawn(R"(components: [{SpriteRenderer: {sprite: corner, color: "#00FF00"}}])");
  // The white square fills the upper left quarter of the image. Drawn upside down it would light
  // (-1, -1) instead.
  EXPECT_GT(At(-1, 1).g, 0.9f);
  EXPECT_LT(At(-1, 1).r, 0.1f);
  EXPECT_NEAR(LitPixels(), 400, 90);
}

TEST_F(EffectsDrawingTest, ALargeParticleDrawsOnlyWhereItsTextureShowsAndLooksTheSameAsWhole) {
  WriteContent("textures/blob.svg",
               R"(<svg width="64" height="64"><circle cx="30" cy="34" r="20" fill="#fff" opacity="0.8"/></svg>)");
  WriteContent("materials/blob.yaml", "{texture: blob, unlit: true, blend: Alpha}");
  Spawn(R"(
components: [{ParticleEffect: {playOnEnable: true, burst: 1, lifetime: 100, size: 8, angle: 30, material: blob,
                               colors: ["#FF8000"]}}]
)");
  RunFrames(1);
  // Nothing is known of a texture before it is first painted, for its first draw.
  const Bitmap whole = CaptureScreen();
  const int wholeTriangles = LastDrawStats().triangles;
  const Bitmap trimmed = CaptureScreen();
  // The first draw uses the whole quad. The second follows the visible part of the texture, which
  // takes more triangles but may change no byte by more than 1.
  EXPECT_GT(LastDrawStats().triangles, wholeTriangles);
  ASSERT_EQ(whole.bytes.size(), trimmed.bytes.size());
  int apart = 0;
  for (size_t i = 0; i < whole.bytes.size(); ++i) apart = std::max(apart, std::abs(whole.bytes[i] - trimmed.bytes[i]));
  EXPECT_LE(apart, 1);
  EXPECT_GT(At(-0.5f, 0.5f).r, 0.7f);
}

TEST_F(EffectsDrawingTest, ParticlesOfTheInterfaceFadeWithItAndAreNoPartOfTheWorld) {
  Spawn(R"(
canvas: 0
children:
  - group: {alpha: 0.5}
    components:
      - UiParticles
      - ParticleEffect: {playOnEnable: true, burst: 1, size: 960, space: Local, colors: ["#FF0000"]}
)");
  RunFrames(2);
  // Full red at a group alpha of 0.5 gives 0.5.
  EXPECT_NEAR(At(0, 0).r, 0.5f, 0.05f);
  EXPECT_NEAR(LitPixels(), 50 * 50, 200);
}

TEST_F(EffectsDrawingTest, EverySharedEffectShowsAndComesToAnEnd) {
  const Ref<SceneObject> canvas = Spawn("canvas: 0");
  const std::vector<std::string> files = Content::ListFiles("templates/effects");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    // The shared effects lie in the folder itself; a feature's own, in sub-folders, may need its game types.
    if (std::filesystem::path(file).parent_path() != "templates/effects") continue;
    const std::string name = std::filesystem::path(file).stem();
    const auto original = Content::Load<SceneObject>("effects/" + name);
    // Only effects with particles on their root can be played and asked for their end here.
    if (!original->Get<ParticleEffect>() || name == "confetti_paper") continue;
    const auto effect = Instantiate(original, original->Get<UiParticles>() ? canvas : nullptr)->Get<ParticleEffect>();
    effect->Play();
    EXPECT_TRUE(RunUntil([&] { return LitPixels() > 10; }, 0.5f)) << name;
    // A looping effect would never finish by itself, so it is stopped once it has been seen.
    if (effect->looping) effect->Stop();
    EXPECT_TRUE(RunUntil([&] { return effect->HasFinished(); }, 4.f)) << name;
    // Clears the screen for the next effect, whose lit pixels would otherwise include this one's.
    DestroyNow(effect->object());
  }
}

}  // namespace
}  // namespace engine
