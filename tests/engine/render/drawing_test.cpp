#include <set>

#include "engine/core/reflection/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/program.h"
#include "engine/render/pipeline/depth_pass.h"
#include "engine/render/pipeline/shadows.h"
#include "engine/render/texture/render_texture.h"
#include "engine/render/texture/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "render_test.h"

namespace engine {
namespace {

constexpr const char* kFlatRed = "{color: FF0000, unlit: true}";
constexpr const char* kFlatGreen = "{color: 00FF00, unlit: true}";
constexpr const char* kFlatWhite = "{color: FFFFFF, unlit: true}";

TEST_F(RenderTest, LeftIsLeftUpIsUpAndTheNearerHidesTheFarther) {
  SpawnShape("{box: 2}", kFlatRed, {-2.5f, 4.f, 0.f});
  SpawnShape("{box: 2}", kFlatGreen, {-3.f, 4.8f, 2.f});
  const Bitmap picture = CaptureScreen();
  EXPECT_TRUE(Looks(picture.Pixel(25, 135), kRed));
  EXPECT_TRUE(Looks(picture.Pixel(95, 135), kBlack));
  EXPECT_TRUE(Looks(picture.Pixel(25, 25), kBlack));
}

TEST_F(RenderTest, ConversionsAgreeWithEachOther) {
  camera->object()->SetEuler({20.f, 30.f, 5.f});
  const Vec3 point(4.f, -3.f, 2.f);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
    const Ray ray = camera->ScreenRay(onScreen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    EXPECT_LT(camera->WorldToViewport({0.f, 0.f, -30.f}).z, 0.f);
  }
}

// A shifted lens moves what is drawn and where the conversions say it is by the same amount, near and far.
TEST_F(RenderTest, AShiftedLensMovesThePictureAndTheConversionsAlike) {
  SpawnShape("{box: 1}", kFlatRed);
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera->orthographic = orthographic;
    camera->lensShift = {0.f, 0.f};
    EXPECT_TRUE(Looks(CaptureScreen().Pixel(60, 80), kRed));
    camera->lensShift = {0.25f, 0.25f};
    const Vec3 centre = camera->WorldToScreen(kZero);
    EXPECT_NEAR(centre.x, 90.f, 0.5f);
    EXPECT_NEAR(centre.y, 120.f, 0.5f);
    const Bitmap picture = CaptureScreen();
    EXPECT_TRUE(Looks(picture.Pixel(90, 120), kRed));
    EXPECT_TRUE(Looks(picture.Pixel(60, 80), kBlack));
    for (const Vec3& point : {Vec3(3.f, -2.f, 4.f), Vec3(-1.f, 1.f, 20.f)}) {
      const Vec3 onScreen = camera->WorldToScreen(point);
      EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
      const Ray ray = camera->ScreenRay(onScreen);
      EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    }
  }
}

TEST_F(RenderTest, EdgesAreSmoothedAndFlatAreasKeptExact) {
  SpawnShape("{box: [4, 4, 1]}", "{color: FFFFFF, unlit: true}")->object()->SetEuler({0.f, 0.f, 12.f});
  const Bitmap picture = CaptureScreen();
  int between = 0;
  for (int y = 40; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) between += picture.Pixel(x, y).r > 0.15f && picture.Pixel(x, y).r < 0.85f;
  }
  EXPECT_GT(between, 40);  // Along both steep sides, about one a row each.
  EXPECT_EQ(picture.Pixel(60, 80), kWhite);
  EXPECT_EQ(picture.Pixel(5, 80), kBlack);
}

// A dense screen draws the world smaller and stretches it: a sharp upright edge then blends over a pixel or two,
// where a screen of ordinary size keeps it sharp. Either way the world stands where the conversions say.
TEST_F(RenderTest, ADenseScreenDrawsTheWorldSmallerAndStretchesItOverTheWholeScreen) {
  SpawnShape("{box: [3, 3, 1]}", kFlatWhite, {0.3f, 0.f, 0.f});
  for (const Vec2i& size : {Vec2i(120, 160), Vec2i(540, 960), Vec2i(1080, 2400)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size.x, size.y);
    const Bitmap picture = CaptureScreen();
    ASSERT_EQ(picture.Size(), size);
    const Vec2i middle = camera->WorldToScreen({0.3f, 0.f, 0.f});
    EXPECT_EQ(picture.Pixel(middle.x, middle.y), kWhite);
    EXPECT_EQ(picture.Pixel(2, 2), kBlack);
    EXPECT_EQ(picture.Pixel(size.x - 3, size.y - 3), kBlack);
    int between = 0;
    for (int x = 0; x < size.x; ++x) {
      const float red = picture.Pixel(x, middle.y).r;
      between += red > 0.05f && red < 0.95f;
    }
    if (size.y > 2000) {
      EXPECT_GE(between, 2);  // Both sides.
    } else {
      EXPECT_EQ(between, 0);
    }
  }
}

TEST_F(RenderTest, AShadowFallsAwayFromTheSunAndNowhereElse) {
  camera->object()->SetPose({0.f, 20.f, 0.f}, FromEuler(90.f, 0.f, 0.f));
  Spawn("components: [{Environment: {sunAngle: [-90, 45]}}]");
  SpawnShape("{plane: 60}", "{color: CCCCCC, gloss: 0}")->castShadows = false;
  const Ref<Mesh> box = SpawnShape("{box: 2}", "FFFFFF", {0.f, 4.f, 0.f});
  const Color open = Seen({-4.f, 0.f, 0.f});
  EXPECT_LT(Seen({4.f, 0.f, 0.f}).r, open.r - 0.2f);
  EXPECT_TRUE(Looks(Seen({6.6f, 0.f, 0.f}), open));
  EXPECT_GT(Seen({0.f, 5.f, 0.f}).r, 0.95f) << "the box shades itself";
  box->castShadows = false;
  EXPECT_TRUE(Looks(Seen({4.f, 0.f, 0.f}), open));
}

// Out of view, a caster whose shadow falls in view still casts it, and one whose shadow cannot is not drawn at all.
TEST_F(RenderTest, OnlyShadowsThatCanFallInViewAreDrawn) {
  camera->object()->SetPose({0.f, 20.f, 0.f}, FromEuler(90.f, 0.f, 0.f));
  Spawn("components: [{Environment: {sunAngle: [-90, 45]}}]");
  SpawnShape("{plane: 60}", "{color: CCCCCC, gloss: 0}")->castShadows = false;
  const Color open = Seen({-6.f, 0.f, 0.f});
  SpawnShape("{box: 2}", "FFFFFF", {-11.f, 4.f, 0.f});
  EXPECT_LT(Seen({-6.f, 0.f, 0.f}).r, open.r - 0.2f) << "the shadow of a box beside the view";
  const int triangles = LastDrawStats().triangles;
  const Ref<Mesh> beyond = SpawnShape("{sphere: 1}", "FFFFFF", {12.f, 1.f, 0.f});
  DrawFrame();
  EXPECT_EQ(LastDrawStats().triangles, triangles) << "its shadow falls away from the view";
  beyond->object()->SetPosition({12.f, 1.f, 30.f});
  DrawFrame();
  EXPECT_EQ(LastDrawStats().triangles, triangles);
  beyond->object()->SetPosition({4.f, 1.f, 0.f});
  DrawFrame();
  EXPECT_GT(LastDrawStats().triangles, triangles);
}

// A shadow's way past a corner of the view, which the box round the whole way would take in.
TEST(FrustumTest, ABoxTouchesOnItsWayOnlyWhereTheWayPasses) {
  const Frustum frustum = Lens{}.ViewFrom(kZero, kNoRotation, {100.f, 100.f}).frustum;  // Along +Z.
  const Bounds box{{-30.f, 0.f, 10.f}, Vec3(1.f)};
  const Vec3 past(25.f, 0.f, -40.f);  // To behind the eye, left of the view all the way.
  EXPECT_TRUE(frustum.Touches(Bounds::FromMinMax(box.Min() + glm::min(past, 0.f), box.Max() + glm::max(past, 0.f))));
  EXPECT_FALSE(frustum.TouchesOnItsWay(box, past));
  EXPECT_TRUE(frustum.TouchesOnItsWay(box, {60.f, 0.f, 0.f})) << "across the view";
  EXPECT_TRUE(frustum.TouchesOnItsWay(Bounds{{0.f, 0.f, 10.f}, Vec3(1.f)}, {})) << "in view, going nowhere";
}

TEST_F(RenderTest, ACulledLayerAndADisabledMeshAreAbsent) {
  const Ref<Mesh> box = SpawnShape("{box: 2}", kFlatRed);
  box->object()->SetLayer(6);
  camera->layers = ~LayerMask::Of(6);
  EXPECT_TRUE(Looks(Seen(kZero), kBlack));
  camera->layers = LayerMask::All();
  EXPECT_TRUE(Looks(Seen(kZero), kRed));
  box->SetEnabled(false);
  EXPECT_TRUE(Looks(Seen(kZero), kBlack));
}

TEST_F(RenderTest, TransparentThingsDrawFarToNearUnlessOrdered) {
  const Ref<Mesh> nearer = SpawnShape("{box: 2}", "{color: FF000080, unlit: true, blend: Alpha}", {0.f, 0.f, -2.f});
  SpawnShape("{box: 2}", "{color: 00FF00, unlit: true, blend: Alpha}", {0.f, 0.f, 2.f});
  EXPECT_TRUE(Looks(Seen(kZero), {0.5f, 0.5f, 0.f}));
  nearer->OwnMaterial()->blend = Blend::Additive;
  EXPECT_TRUE(Looks(Seen(kZero), {0.5f, 1.f, 0.f}));
  nearer->sortingOrder = -1;
  EXPECT_TRUE(Looks(Seen(kZero), kGreen));
}

// Particles, trails and halos: a blended quad shows its colour and emission by its texture, over what lies behind it
// by its alpha, or added to it. A pattern's mask mixes the pattern's colour in instead.
TEST_F(RenderTest, BlendedQuadsShowTheirColourByTheirTextureOverWhatIsBehind) {
  camera->shadows = false;
  SpawnShape("{box: [8, 8, 0.5]}", "{color: 0000FF, unlit: true}", {0.f, 0.f, 3.f});
  std::vector<Surface> quads;
  const auto corners = [](float x, Color color) {
    return std::array<DrawVertex, 4>{
        DrawVertex{{x - 0.5f, -0.5f, 0.f}, {0.f, 0.f}, color}, DrawVertex{{x - 0.5f, 0.5f, 0.f}, {0.f, 1.f}, color},
        DrawVertex{{x + 0.5f, 0.5f, 0.f}, {1.f, 1.f}, color}, DrawVertex{{x + 0.5f, -0.5f, 0.f}, {1.f, 0.f}, color}};
  };
  DrawEvents::OnCollect().Add(camera.get(), [&](DrawList& list) {
    for (size_t i = 0; i < quads.size(); ++i) {
      list.AddQuads(quads[i], corners(-1.5f + 1.5f * static_cast<float>(i), Color(1.f, 1.f, 1.f, 0.5f)));
    }
  });
  const Color red(1.f, 0.f, 0.f, 1.f), green(0.f, 0.5f, 0.f);
  quads = {{.color = red, .emission = green, .unlit = true, .blend = Blend::Alpha, .texture = Texture::White()},
           {.color = red, .emission = green, .unlit = true, .blend = Blend::Additive, .texture = Texture::White()},
           {.color = red,
            .unlit = true,
            .blend = Blend::Alpha,
            .pattern = Pattern::Stripes,
            .patternColor = Color(0.f, 1.f, 0.f, 1.f)}};
  const Bitmap picture = CaptureScreen();
  const auto at = [&](float x) {
    const Vec2i pixel = camera->WorldToScreen({x, 0.f, 0.f});
    return picture.Pixel(pixel.x, pixel.y);
  };
  EXPECT_TRUE(Looks(at(-1.5f), {0.5f, 0.25f, 0.5f})) << "by its alpha over the blue behind";
  EXPECT_TRUE(Looks(at(0.f), {0.5f, 0.25f, 1.f})) << "added to the blue";
  const Color striped = at(1.5f);
  EXPECT_NEAR(striped.b, 0.5f, 0.03f) << "by its alpha over the blue behind";
  EXPECT_GT(striped.g, 0.05f) << "the pattern's colour mixed in";
}

// Blended quads are drawn far to near, but those of one look that lie apart on the screen share a call, over others
// between them that neither meets; where they meet, the nearer still shows over the farther.
TEST_F(RenderTest, BlendedQuadsOfOneLookShareACallWhereNothingBetweenThemMeetsThem) {
  camera->shadows = false;
  struct Quad {
    float x, width;
    Color color;
  };
  std::vector<Quad> quads;
  DrawEvents::OnCollect().Add(camera.get(), [&](DrawList& list) {
    for (const auto& [x, width, color] : quads) {
      const float half = width / 2.f;
      const Color white(1.f, 1.f, 1.f, 1.f);
      const DrawVertex corners[] = {{{x - half, -0.5f, 0.f}, {0.f, 0.f}, white},
                                    {{x - half, 0.5f, 0.f}, {0.f, 1.f}, white},
                                    {{x + half, 0.5f, 0.f}, {1.f, 1.f}, white},
                                    {{x + half, -0.5f, 0.f}, {1.f, 0.f}, white}};
      list.AddQuads({.color = color, .unlit = true, .blend = Blend::Alpha, .texture = Texture::White()}, corners);
    }
  });
  DrawFrame();
  const int framing = LastDrawStats().drawCalls;
  const Color red(1.f, 0.f, 0.f, 1.f), green(0.f, 1.f, 0.f, 1.f);
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    int calls;
  };
  const Case cases[] = {
      {"apart", {{-1.5f, 1.f, red}, {0.f, 1.f, green}, {1.5f, 1.f, red}}, 2},
      {"the last meets the one between", {{-1.5f, 1.f, red}, {0.f, 1.f, green}, {0.8f, 1.f, red}}, 3},
      {"only the first meets the one between", {{-0.8f, 1.f, red}, {0.f, 1.f, green}, {1.5f, 1.f, red}}, 2},
      {"alternating, apart", {{-2.1f, 0.8f, red}, {-0.7f, 0.8f, green}, {0.7f, 0.8f, red}, {2.1f, 0.8f, green}}, 2},
  };
  for (const Case& each : cases) {
    quads = each.quads;
    DrawFrame();
    EXPECT_EQ(LastDrawStats().drawCalls - framing, each.calls) << each.what;
  }
  quads = cases[1].quads;
  EXPECT_TRUE(Looks(Seen({0.45f, 0.f, 0.f}), kRed)) << "the nearer over the farther";
  EXPECT_TRUE(Looks(Seen({-0.2f, 0.f, 0.f}), kGreen));
  EXPECT_TRUE(Looks(Seen({-1.5f, 0.f, 0.f}), kRed));
}

// Drawn far smaller than its pixels, a picture shows their mean through its mipmaps, which the texture makes itself:
// one side down to one pixel before the other included.
TEST_F(RenderTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  camera->shadows = false;
  const auto checkered = [](Vec2i size) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x)
        picture.SetPixel(x, y, (x + y) % 2 ? Color(1.f, 0.f, 0.f) : Color(0.f, 0.f, 1.f));
    }
    return picture;
  };
  std::vector<Surface> quads;
  for (const Vec2i& size : {Vec2i(64, 64), Vec2i(64, 4)}) {
    quads.push_back(
        {.unlit = true, .blend = Blend::Alpha, .texture = Texture::Create(checkered(size), {.mipmaps = true})});
  }
  DrawEvents::OnCollect().Add(camera.get(), [&](DrawList& list) {
    for (size_t i = 0; i < quads.size(); ++i) {
      const float x = -1.f + 2.f * static_cast<float>(i), half = 0.4f;
      list.AddQuads(quads[i], std::array<DrawVertex, 4>{DrawVertex{{x - half, -half, 0.f}, {0.f, 0.f}, kWhite},
                                                        DrawVertex{{x - half, half, 0.f}, {0.f, 1.f}, kWhite},
                                                        DrawVertex{{x + half, half, 0.f}, {1.f, 1.f}, kWhite},
                                                        DrawVertex{{x + half, -half, 0.f}, {1.f, 0.f}, kWhite}});
    }
  });
  EXPECT_TRUE(Looks(Seen({-1.f, 0.f, 0.f}), {0.5f, 0.f, 0.5f}));
  EXPECT_TRUE(Looks(Seen({1.f, 0.f, 0.f}), {0.5f, 0.f, 0.5f}));
}

// A mesh that shows through scenery: its silhouette lies over the wall where the wall hides it, and nowhere else; one
// of its own parts behind another never tints the nearer.
TEST_F(RenderTest, AMeshThatShowsThroughIsSeenBehindAWallButNotOnItself) {
  const Ref<Mesh> robot = SpawnShape("{box: 2}", kFlatRed, {-2.f, 0.f, 2.f});
  const Ref<Mesh> part = SpawnShape("{box: 1}", kFlatRed, {-2.f, 0.f, 4.f});  // right behind the robot's body
  SpawnShape("{box: [2, 6, 0.5]}", kFlatGreen, {-3.f, 0.f, -1.f});            // a wall over the robot's left half
  for (const Ref<Mesh>& mesh : {robot, part}) mesh->showsThrough = Color(0.f, 0.f, 1.f, 0.5f);
  const Bitmap picture = CaptureScreen();
  const auto at = [&](Vec3 point) {
    const Vec2i pixel = camera->WorldToScreen(point);
    return picture.Pixel(pixel.x, pixel.y);
  };
  EXPECT_TRUE(Looks(at({-2.7f, 0.f, 1.f}), {0.f, 0.5f, 0.5f})) << "the wall, with the robot behind it";
  EXPECT_TRUE(Looks(at({-1.5f, 0.f, 1.f}), kRed)) << "the robot in the open, untinted by its own part";
  EXPECT_TRUE(Looks(at({-3.f, 2.5f, -1.f}), kGreen)) << "the wall where nothing stands behind it";
  robot->showsThrough = part->showsThrough = kClear;
  EXPECT_TRUE(Looks(Seen({-2.7f, 0.f, 1.f}), kGreen));
}

TEST_F(RenderTest, EqualMeshesShareACallButKeepTheirOwnColours) {
  camera->shadows = false;
  DrawFrame();
  const int framing = LastDrawStats().drawCalls;  // Smoothing the picture's edges.
  const Ref<Mesh> first =
      SpawnShape("{box: 1}, {sphere: 0.3, at: [0, 1, 0], paint: chrome}", "{color: FF0000, glow: 1}");
  std::vector<Ref<Mesh>> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(Instantiate(first, {-3.f + 2.f * i, -3.f, 0.f}, kNoRotation));
  DrawFrame();
  EXPECT_EQ(LastDrawStats().drawCalls, framing + 1);

  copies[0]->Paint("body", kGreen);
  copies[1]->properties.SetColor("_Color", kBlue);
  copies[2]->OwnMaterial()->SetColor("_Color", kYellow);
  copies[3]->object()->SetLocalScale({-1.f, 1.f, 1.f});
  const Color expected[] = {kGreen, kBlue, kYellow, kRed};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Looks(Seen(copies[i]->object()->Position()), expected[i])) << i;
  EXPECT_TRUE(Looks(Seen(kZero), kRed));

  const Ref<Material> own = copies[2]->OwnMaterial();
  DestroyNow(copies[2]->object());
  EXPECT_FALSE(own);
}

// A renderer whose object never came alive hears no OnDestroy; the copy that someone took of its material still goes
// with it, or each screen that makes and drops such a renderer leaves one behind.
TEST_F(RenderTest, AnOwnCopyGoesWithARendererThatNeverCameAlive) {
  const Ref<SceneObject> holder = Spawn("{active: false, children: [{mesh: {model: {shapes: [{box: 1}]}}}]}");
  const Ref<Material> own = holder->Children().front()->Get<Mesh>()->OwnMaterial();
  ASSERT_TRUE(own);
  DestroyNow(holder);
  RunFrames();
  EXPECT_FALSE(own);
}

TEST_F(RenderTest, SlotsBeyondOneCallKeepTheirColours) {
  std::string palette, shapes;
  for (int i = 0; i < 20; ++i) {
    palette += fmt::format("s{}: {{color: [{}, 1, 0], glow: 1}}, ", i, i / 19.f);
    shapes += fmt::format("{{box: 0.5, at: [0, {}, 0], paint: s{}}}, ", i * 0.5f - 5.f, i);
  }
  Spawn(fmt::format("mesh: {{model: {{palette: {{{}}}, shapes: [{}]}}}}", palette, shapes));
  for (const int i : {0, 15, 16, 19})
    EXPECT_TRUE(Looks(Seen({0.f, i * 0.5f - 5.f, -0.25f}), {i / 19.f, 1.f, 0.f})) << i;
}

TEST_F(RenderTest, DissolvingEatsFromEitherEnd) {
  const Ref<Material> material = SpawnShape("{box: [2, 8, 2]}", kFlatRed)->OwnMaterial();
  material->SetFloat("_Dissolve", 0.5f);
  EXPECT_TRUE(Looks(Seen({0.f, 3.f, -1.f}), kBlack));
  EXPECT_TRUE(Looks(Seen({0.f, -3.f, -1.f}), kRed));
  material->SetVector("_Reverse", {0.f, 1.f, 0.f, 0.f});
  EXPECT_TRUE(Looks(Seen({0.f, 3.f, -1.f}), kRed));
  material->dissolve = 1.f;
  EXPECT_TRUE(Looks(Seen({0.f, 3.9f, -1.f}), kBlack));
}

TEST_F(RenderTest, ValuesWithoutMeaningDrawNothingAndHarmNothing) {
  SpawnShape("{box: 2}", kFlatGreen)->object()->SetLocalScale(kZero);
  SpawnShape("{box: 2}", kFlatRed, {3.f, 0.f, 0.f})->OwnMaterial()->tiling.x = std::nanf("");
  camera->nearClip = 0.f;
  EXPECT_TRUE(Looks(Seen(kZero), kBlack));
  EXPECT_TRUE(Looks(Seen({3.f, 0.f, 0.f}), kRed));
  camera->fieldOfView = std::nanf("");
  Screen::SetSize(0, -4);
  EXPECT_EQ(CaptureScreen().Size(), Vec2i(1));
}

TEST_F(RenderTest, ACameraDrawsIntoATextureUntilThatIsGivenBack) {
  SpawnShape("{box: 4}", kFlatRed, {100.f, 0.f, 0.f});
  const Ref<Camera> preview =
      Spawn("{position: [100, 0, -10], components: [{Camera: {clear: Color, order: 5}}]}")->Get<Camera>();
  preview->target = RenderTexture::Create(32, 32);
  EXPECT_TRUE(Looks(Seen(kZero), kBlack));
  EXPECT_TRUE(Looks(preview->target->ReadPixels().Pixel(16, 16), kRed));
  EXPECT_TRUE(Looks(preview->target->ReadPixels().Pixel(1, 1), kClear));

  const Ref<RenderTexture> copy = RenderTexture::Create(8, 8);
  const Ref<Material> half = CreateAsset<Material>();
  half->color = kGrey;
  half->blend = Blend::Alpha;
  copy->Clear(kBlue);
  copy->Blit(preview->target, half);
  EXPECT_TRUE(Looks(copy->ReadPixels().Pixel(4, 4), {0.5f, 0.f, 0.f}));
  EXPECT_TRUE(Looks(copy->ReadPixels().Pixel(0, 0), kBlue));

  DestroyAsset(preview->target);
  EXPECT_TRUE(Looks(Seen(kZero), kBlack)) << "the preview camera took over the screen";
}

// Every camera's shadow map is drawn before any picture: each picture still shows its own shadows, with maps of one
// size drawn one after another.
TEST_F(RenderTest, EachPictureShowsItsOwnShadowsThoughEveryMapIsDrawnFirst) {
  Spawn("components: [{Environment: {sunAngle: [-90, 45]}}]");
  const auto ground = [&](float x, Vec3 caster) {
    SpawnShape("{plane: 40}", "{color: CCCCCC, gloss: 0}", {x, 0.f, 0.f})->castShadows = false;
    SpawnShape("{box: 2}", "FFFFFF", caster);
    const Ref<Camera> filming =
        Spawn(fmt::format("{{position: [{}, 20, 0], rotation: [90, 0, 0], components: [{{Camera: {{order: 1}}}}]}}", x))
            ->Get<Camera>();
    filming->target = RenderTexture::Create(32, 32);
    return filming->target;
  };
  // The first box's shadow falls in the middle of its picture; the second's falls far from the middle of its own.
  const Ref<RenderTexture> shaded = ground(100.f, {96.f, 4.f, 0.f}), open = ground(200.f, {200.f, 4.f, 12.f});
  camera->object()->SetPose({300.f, 20.f, 0.f}, FromEuler(90.f, 0.f, 0.f));
  SpawnShape("{plane: 40}", "{color: CCCCCC, gloss: 0}", {300.f, 0.f, 0.f})->castShadows = false;
  SpawnShape("{box: 2}", "FFFFFF", {300.f, 4.f, -12.f});
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame();
    const Color lit = open->ReadPixels().Pixel(16, 16);
    EXPECT_GT(lit.r, 0.5f) << frame;
    EXPECT_LT(shaded->ReadPixels().Pixel(16, 16).r, lit.r - 0.2f) << "the first picture lost its shadow";
    EXPECT_TRUE(Looks(shaded->ReadPixels().Pixel(16, 2), lit)) << "the first picture took another's shadow";
  }
}

// A round's maps lie side by side in one texture once the round before has asked for their sizes; a map of a size
// not asked for takes a texture of its own for its round.
TEST_F(RenderTest, ARoundsShadowMapsShareOneTextureOnceTheirSizesAreKnown) {
  gl::EnsureContext();
  const Bounds casters{kZero, Vec3(2.f)};
  const auto round = [&](std::vector<float> pixels) {
    std::vector<Shadows> maps;
    for (size_t i = 0; i < pixels.size(); ++i) {
      View view = camera->CurrentView();
      view.pixelSize = Vec2(pixels[i]);
      maps.push_back(Shadows::Draw(
          view, Normalized(Vec3(0.3f, 1.f, 0.2f)), 50.f, casters, -1.f, [](DrawList&) {}, static_cast<int>(i) + 1));
    }
    return maps;
  };
  const auto textures = [](const std::vector<Shadows>& maps) {
    std::set<const gl::DepthTarget*> distinct;
    for (const Shadows& map : maps) distinct.insert(map.map);
    return distinct.size();
  };
  const auto parts = [](const std::vector<Shadows>& maps) {
    std::set<std::pair<float, float>> distinct;
    for (const Shadows& map : maps) distinct.insert({map.part.x, map.part.y});
    return distinct.size();
  };
  EXPECT_EQ(textures(round({1000.f, 100.f, 100.f})), 3u);
  std::vector<Shadows> maps = round({1000.f, 100.f, 100.f});
  EXPECT_EQ(textures(maps), 1u);
  EXPECT_EQ(parts(maps), 3u);
  EXPECT_EQ(textures(round({100.f, 2000.f})), 2u) << "a size not asked for before";
  EXPECT_EQ(textures(round({100.f, 2000.f})), 1u);
  EXPECT_EQ(textures(round({2000.f})), 1u);
}

// A map drawn beside others shades its picture as a map of its own did, to the pixel, also where a shadow reaches
// its edge.
TEST_F(RenderTest, AShadowMapBesideOthersShadesAsOneOfItsOwn) {
  Spawn("components: [{Environment: {sunAngle: [-90, 45]}}]");
  const auto filmed = [&](float x, int size) {
    SpawnShape("{plane: 40}", "{color: CCCCCC, gloss: 0}", {x, 0.f, 0.f})->castShadows = false;
    for (const float z : {-9.f, 0.f, 9.f}) SpawnShape("{box: 2}", "FFFFFF", {x - 4.f, 4.f, z});
    const Ref<Camera> filming =
        Spawn(fmt::format("{{position: [{}, 20, 0], rotation: [90, 0, 0], components: [{{Camera: {{order: 1}}}}]}}", x))
            ->Get<Camera>();
    filming->target = RenderTexture::Create(size, size);
    return filming->target;
  };
  const Ref<RenderTexture> small = filmed(100.f, 32), large = filmed(200.f, 600);
  camera->object()->SetPose({300.f, 20.f, 0.f}, FromEuler(90.f, 0.f, 0.f));
  SpawnShape("{plane: 40}", "{color: CCCCCC, gloss: 0}", {300.f, 0.f, 0.f})->castShadows = false;
  SpawnShape("{box: 2}", "FFFFFF", {300.f, 4.f, -12.f});
  const auto pictures = [&] {
    const Bitmap screen = CaptureScreen();
    return std::vector<Bitmap>{screen, small->ReadPixels(), large->ReadPixels()};
  };
  const std::vector<Bitmap> own = pictures(), beside = pictures();
  for (size_t i = 0; i < own.size(); ++i) {
    ASSERT_EQ(own[i].bytes.size(), beside[i].bytes.size());
    int differing = 0, largest = 0;
    for (size_t byte = 0; byte < own[i].bytes.size(); ++byte) {
      const int difference = std::abs(own[i].bytes[byte] - beside[i].bytes[byte]);
      differing += difference > 0;
      largest = std::max(largest, difference);
    }
    EXPECT_LE(largest, 1) << "picture " << i << ": " << differing << " values differ";
  }
  EXPECT_LT(small->ReadPixels().Pixel(16, 16).r, small->ReadPixels().Pixel(30, 16).r - 0.2f) << "no shadow to compare";
}

// Textures of one size draw in one set of scene buffers; each keeps its own picture, also under a camera that draws
// over what it holds.
TEST_F(RenderTest, TexturesOfOneSizeKeepTheirOwnPictures) {
  SpawnShape("{box: 4}", kFlatRed, {100.f, 0.f, 0.f});
  SpawnShape("{box: 1}", kFlatWhite, {300.f, 0.f, 0.f});
  const auto preview = [&](float x, int order, std::string_view clear, const Ref<RenderTexture>& target) {
    const Ref<Camera> camera =
        Spawn(fmt::format("{{position: [{}, 0, -10], components: [{{Camera: {{clear: {}, order: {}}}}}]}}", x, clear,
                          order))
            ->Get<Camera>();
    camera->background = kBlue;
    camera->target = target;
    return camera;
  };
  const Ref<RenderTexture> first = RenderTexture::Create(32, 32), second = RenderTexture::Create(32, 32);
  preview(100.f, 1, "Color", first);
  preview(200.f, 2, "Color", second)->background = kGreen;
  const Ref<Camera> over = preview(300.f, 3, "Depth", first);
  over->SetEnabled(false);
  DrawFrame();
  EXPECT_TRUE(Looks(first->ReadPixels().Pixel(16, 16), kRed));
  EXPECT_TRUE(Looks(second->ReadPixels().Pixel(16, 16), kGreen));
  EXPECT_TRUE(Looks(first->ReadPixels().Pixel(1, 1), kBlue));

  over->SetEnabled(true);
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame();
    EXPECT_TRUE(Looks(first->ReadPixels().Pixel(16, 16), kWhite)) << frame;
    EXPECT_TRUE(Looks(first->ReadPixels().Pixel(1, 1), kBlue)) << "the second texture's picture came through";
    EXPECT_TRUE(Looks(second->ReadPixels().Pixel(1, 1), kGreen)) << frame;
  }
}

// A texture's picture is resolved once the world is drawn, or sooner where the world itself shows it: either way the
// screen shows the picture of the same frame.
TEST_F(RenderTest, TheScreenShowsWhatATextureCameraDrewInTheSameFrame) {
  const Ref<Mesh> filmed = SpawnShape("{box: 4}", kFlatRed, {100.f, 0.f, 0.f});
  const Ref<Camera> preview =
      Spawn("{position: [100, 0, -10], components: [{Camera: {clear: Color, order: 5}}]}")->Get<Camera>();
  preview->target = RenderTexture::Create(32, 32);
  SpawnShape("{box: 2, uv: fit}", kFlatWhite)->OwnMaterial()->texture = preview->target;
  EXPECT_TRUE(Looks(Seen(kZero), kRed));
  filmed->OwnMaterial()->color = kGreen;
  EXPECT_TRUE(Looks(Seen(kZero), kGreen)) << "the world showed the texture's last picture";
  EXPECT_TRUE(Looks(preview->target->ReadPixels().Pixel(16, 16), kGreen));
}

TEST_F(RenderTest, TheDepthPassHoldsDistance) {
  const Ref<Renderer> renderers[] = {SpawnShape("{box: 4}", kFlatRed)};
  const Ref<RenderTexture> depth = RenderTexture::Create(30, 40, false);
  camera->farClip = 16.f;
  camera->onBeforeDraw.Add(camera.get(), [&] { DrawDepth(*camera, renderers, *depth, DepthEncoding::Depth); });
  EXPECT_TRUE(Looks(Seen(kZero), kRed));
  EXPECT_NEAR(depth->ReadPixels().Pixel(15, 20).r, 0.5f, 0.01f);
  EXPECT_TRUE(Looks(depth->ReadPixels().Pixel(0, 0), kClear));
  DrawDepth(*camera, renderers, *depth, DepthEncoding::DepthNormals);
  EXPECT_TRUE(Looks(depth->ReadPixels().Pixel(0, 0), {0.5f, 0.5f, 1.f}));
}

TEST_F(RenderTest, ShadersCompileWithTheFirstFrameOrWhenFirstUsedAndABrokenOneNamesItsLine) {
  DrawFrame();
  const int compiled = gl::Program::CompiledCount();
  Scenes::LoadNow("RenderShowcase");
  for (int frame = 0; frame < 3; ++frame) app().Frame(0.3f, DrawFrame);
  EXPECT_EQ(gl::Program::CompiledCount(), compiled);
  // Only the garage's rooms dissolve: their program waits for the first of them, and is made once.
  SpawnShape("{box: 1}", "{dissolve: 0.3}", {3.f, 2.f, 0.f});
  for (int frame = 0; frame < 3; ++frame) app().Frame(0.3f, DrawFrame);
  EXPECT_EQ(gl::Program::CompiledCount(), compiled + 1);
  SpawnShape("{box: 1}", "{dissolve: 0.6}", {-3.f, 2.f, 0.f});
  app().Frame(0.3f, DrawFrame);
  EXPECT_EQ(gl::Program::CompiledCount(), compiled + 1);
  try {
    gl::Program("wobble", "void main() {\n  nonsense;\n}", "void main() {}");
    ADD_FAILURE();
  } catch (const std::runtime_error& failure) {
    EXPECT_TRUE(std::string_view(failure.what()).starts_with("vertex shader 'wobble': 0:2")) << failure.what();
  }
}

class Lookout : public Component {
 public:
  std::vector<bool> heard;

 private:
  ENGINE_GENERIC_TYPE(Lookout, Component) {}
  void OnBecameVisible() override { heard.push_back(true); }
  void OnBecameInvisible() override { heard.push_back(false); }
};

TEST_F(RenderTest, VisibilityIsReportedWithoutDrawing) {
  const Ref<Mesh> box = SpawnShape("{box: 1}", kFlatRed);
  const Ref<Lookout> lookout = box->object()->Add<Lookout>();
  for (const Vec3& position : {kZero, kRight, kRight * 50.f, kBack * 20.f, kZero}) {
    box->object()->SetPosition(position);
    RunFrames();
  }
  box->SetEnabled(false);
  EXPECT_EQ(lookout->heard, (std::vector{true, false, true, false}));
}

TEST_F(RenderTest, ARendererThatNoOneHearsIsTestedWhenAsked) {
  const Ref<Mesh> box = SpawnShape("{box: 1}", kFlatRed);
  EXPECT_FALSE(box->IsVisible()) << "no camera has looked yet";
  RunFrames();
  EXPECT_TRUE(box->IsVisible());
  box->object()->SetPosition(kRight * 50.f);
  EXPECT_FALSE(box->IsVisible());

  // A listener that comes later hears where it stands.
  box->object()->SetPosition(kZero);
  const Ref<Lookout> lookout = box->object()->Add<Lookout>();
  RunFrames();
  EXPECT_EQ(lookout->heard, (std::vector{true}));

  // Once it goes, the renderer is tested when asked again, not by what the last frame saw.
  DestroyComponentNow(lookout);
  RunFrames();
  box->object()->SetPosition(kRight * 50.f);
  EXPECT_FALSE(box->IsVisible());
  box->object()->SetPosition(kZero);
  EXPECT_TRUE(box->IsVisible());
  box->SetEnabled(false);
  EXPECT_FALSE(box->IsVisible());
}

}  // namespace
}  // namespace engine
