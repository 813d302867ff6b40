/*
 * Checks what models become when they are built from YAML shapes or raw triangles: volume, bounds,
 * colours, blend shapes, coarser geometry far away, and load errors. Shape cases are tables of one
 * YAML line and an expected figure, spawned through SpawnShape and judged on the mesh's triangles
 * or bounds. The palette, blend shape and error tests write a model file first, because a spawned
 * object or a load then refers to it by name. Colours are judged on pixels of a drawn frame, at
 * the place where a world point falls on the screen.
 */
#include "engine/content/content.h"
#include "engine/render/model/geometry.h"
#include "render_test.h"
#include "support/allocations.h"

namespace engine {
namespace {

using ModelTest = RenderTest;

/// Right only for a closed surface that faces outward. Taken about a point off to one side, so that holes show.
float VolumeOf(const MeshData& mesh) {
  // The offset cancels out over a closed surface, but a missing face leaves its share behind. A
  // unit box about the origin without its +x face would sum to 1 - 7.5 / 3 = -1.5, while without
  // the offset it would still give a plausible 0.83.
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(7.f, 5.f, 3.f); };
  float volume = 0.f;
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
  // triple product. Triangles facing away from the origin add and those facing it subtract, so a
  // solid turned inside out gives a negative sum.
  for (size_t i = 0; i < mesh.indices.size(); i += 3)
    volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6.f;
  return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
  // Capsule [1, 4] is a cylinder of height 2 plus a ball, 2 pi + 4/3 pi = 10/3 pi. The rounded box
  // is a 2 by 2 middle and two half discs of radius 1, hence 4 + pi. The mirrored box stands four
  // times; a copy whose winding was not turned back would count as -1. The extruded outline is
  // listed clockwise and must still come out positive.
  const std::pair<const char*, float> cases[] = {
      {"{box: [1, 2, 3]}", 6.f},
      {"{box: 1, at: [2, 0, 1], mirror: xz}", 4.f},
      {"{box: [1, 2, 4], round: 1, axis: x}", 4.f + kPi},
      {"{box: 2, taper: [0, 1], bevel: 0}", 4.f},
      {"{wedge: [1, 2, 3]}", 3.f},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, axis: y}", 3.f},
      {"{gear: [1, 1], teeth: 2, toothWidth: 0, toothDepth: 0.5, bevel: 0}", 1.f},
      {"{cylinder: [1, 2], axis: x}", 2.f * kPi},
      {"{cylinder: [1, 2], arc: 90, bevel: 0}", kPi / 2.f},
      {"{cylinder: [1, 1], sides: 4, bevel: 0}", 2.f},
      {"{cone: [1, 3], axis: z}", kPi},
      {"{tube: [2, 1, 1]}", 3.f * kPi},
      {"{sphere: [1, 2, 3]}", 8.f * kPi},
      {"{dome: 1.5}", 2.25f * kPi},
      {"{capsule: [1, 4]}", 10.f / 3.f * kPi},
      {"{torus: [2, 0.5]}", kPi * kPi},
      {"{lathe: [[1, 2], [1, 0]]}", 2.f * kPi},
      {"{pipe: [[0, 0, 0], [0, -5, 0], [5, -5, 0]], radius: 0.5, sides: 24}", 2.4f * kPi},
  };
  for (const auto& [shape, volume] : cases) {
    // The tolerance is relative, since flat facets take a little off round solids: a volume of 6
    // may miss by 0.48.
    EXPECT_NEAR(VolumeOf(SpawnShape(shape, "red")->CurrentMesh()), volume, volume * 0.08f) << shape;
  }
}

TEST_F(ModelTest, CopiesStandWhereTheyAreTold) {
  // `repeat` starts at the shape, so three boxes 2 apart have centres 0, 2, 4 and end at x = 5;
  // `row` is centred, so they have -2, 0, 2 and end at 3. The quarter circle puts its second box
  // at [5, 0, 0], and the turned group carries z = 3 to x = 3.
  const std::tuple<const char*, Vec3, Vec3> cases[] = {
      {"{box: 2, base: [0, 1, 0], scale: 2}", {-2, 1, -2}, {2, 5, 2}},
      {"{box: 2, repeat: [3, 2, 0, 0]}", {-1, -1, -1}, {5, 1, 1}},
      {"{box: 2, row: [[3, 2, 0, 0], [2, 0, 0, 4]]}", {-3, -1, -3}, {3, 1, 3}},
      {"{box: 2, at: [0, 0, 5], around: {count: 2, arc: 90}}", {-1, -1, -1}, {6, 1, 6}},
      {"{group: [{box: 2, at: [[0, 0, 3], [0, 2, 3]]}], turn: [0, 90, 0]}", {2, -1, -1}, {4, 3, 1}},
      {"{extrude: [[0, 0], [3, 0], [3, 1]], depth: 2, axis: x, bevel: 0}", {-1, 0, 0}, {1, 1, 3}},
  };
  for (const auto& [shape, min, max] : cases) {
    const Bounds bounds = SpawnShape(shape, "red")->LocalBounds();
    EXPECT_LT(Distance(bounds.Min(), min) + Distance(bounds.Max(), max), 1e-3f) << shape;
  }
}

TEST_F(ModelTest, AUsedModelTakesTheUsersPaletteAndKeepsTheRest) {
  WriteContent("models/post.yaml", R"(
palette: {hull: {color: FF0000, glow: 1}, cap: {color: FFFFFF, glow: 1}}
shapes: [{box: 2}, {box: 2, at: [0, 2, 0], paint: cap}])");
  Spawn(R"(
mesh:
  model:
    palette: {hull: {color: 00FF00, glow: 1}, other: {color: 0000FF, glow: 1}}
    shapes: [{use: post, at: [-2, 0, 0]}, {use: post, at: [2, 0, 0], paint: {cap: other}}])");
  // The unpainted box follows the user's hull and turns green, while the cap keeps its file's
  // white. In the second use the cap is sent to a slot that only the user has, and turns blue.
  EXPECT_TRUE(Looks(Seen({-2.f, 0.f, -1.f}), kGreen));
  EXPECT_TRUE(Looks(Seen({-2.f, 2.f, -1.f}), kWhite));
  EXPECT_TRUE(Looks(Seen({2.f, 2.f, -1.f}), kBlue));
}

TEST_F(ModelTest, BlendShapesMoveOneRenderersNamedPartsAndCanBeBaked) {
  WriteContent("models/jaw.yaml", R"(
shapes: [{box: 2}, {box: 2, name: lid, at: [0, 2, 0]}]
blendShapes: {wide: {scale: [2, 1, 1]}, open: {part: lid, move: [0, 4, 0]}})");
  const Ref<Mesh> mesh = Spawn("mesh: jaw")->Get<Mesh>(), other = Spawn("mesh: jaw")->Get<Mesh>();
  // Half of a 4 unit move lifts the lid's top from 3 to 5, and the full `wide` doubles x. Index 0
  // is `wide`, the first one declared.
  mesh->SetBlendWeight("open", 50.f);
  mesh->SetBlendWeight(0, 100.f);
  const Ref<Model> baked = mesh->Bake();
  // Lowered after baking, so that the baked bounds prove to be a copy that no longer follows the
  // renderer.
  mesh->SetBlendWeight("open", 0.f);
  EXPECT_EQ(baked->bounds(), Bounds::FromMinMax({-2.f, -1.f, -1.f}, {2.f, 5.f, 1.f}));
  EXPECT_EQ(mesh->LocalBounds().size, Vec3(4.f, 4.f, 2.f));
  EXPECT_EQ(other->LocalBounds().size, Vec3(2.f, 4.f, 2.f));
}

TEST_F(ModelTest, SettingBlendWeightsTakesNoMemoryOnceTheMeshIsMadeOrGivenItsModel) {
  // A robot's dents and breaks are set from damage dealt in the middle of a physics step.
  if (!AllocationCount::Counts()) GTEST_SKIP() << "the sanitizers keep the allocator";
  WriteContent("models/jaw.yaml", R"(
shapes: [{box: 2}, {box: 2, name: lid, at: [0, 2, 0]}]
blendShapes: {wide: {scale: [2, 1, 1]}, open: {part: lid, move: [0, 4, 0]}})");
  const Ref<Mesh> made = Spawn("mesh: jaw")->Get<Mesh>();
  const Ref<Mesh> given = Spawn("mesh: {}")->Get<Mesh>();
  given->SetModel(made->model());
  for (const Ref<Mesh>& mesh : {made, given}) {
    // Counting starts after the spawning and SetModel above, so what they allocate is left out and
    // just the two weight changes are measured.
    const AllocationCount count;
    mesh->SetBlendWeight("open", 100.f);
    mesh->SetBlendWeight(0, 50.f);
    EXPECT_EQ(count.made(), 0u);
    EXPECT_EQ(mesh->BlendWeight(1), 100.f);
    EXPECT_EQ(mesh->BlendWeight(0), 50.f);
  }
}

TEST_F(ModelTest, FromAfarItHasFewerTrianglesAndTheSameSize) {
  Model& model = *Content::Load<Model>("showcase/chassis");
  Screen::SetSize(540, 960);
  // The camera stands at z = -10, so this is a view from 70 units away; the identity matrix below
  // is one from 10 units, which must give back the full geometry object itself.
  const Geometry& far = model.GeometryFor(camera->CurrentView(), ComposeMatrix(kForward * 60.f, kNoRotation));
  EXPECT_LT(far.mesh().indices.size(), model.mesh().indices.size() * 2 / 3);
  EXPECT_LT(Distance(far.bounds().size, model.bounds().size), 0.2f);
  EXPECT_EQ(&model.GeometryFor(camera->CurrentView(), Mat4(1.f)), &model.geometry());
}

TEST_F(ModelTest, ABrokenFileNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{boks: 1}", "did you mean 'box'"},
      {"{box: 1, bevl: 0.1}", "did you mean 'bevel'"},
      {"{box: [1, 0, 1]}", "a size must be"},
      {"{box: 1, scale: 0}", "the scale is zero"},
      {"{box: 1, paint: hul}", "did you mean 'hull'"},
      {"{cylinder: [1, 2, 3]}", "expected 2 numbers"},
      {"{extrude: [[0, 0], [1, 1], [2, 2]], depth: 1}", "bound nothing"},
      {"{box: 1, row: [[999, 1, 0, 0], [999, 0, 1, 0]]}", "copies"},
      {"{use: ./broken}", "cannot use itself"},
      {"{use: showcase/barrel, paint: {lid: red}}", "no slot 'lid'"},
  };
  for (const auto& [shape, message] : cases) {
    // The shape lands on the third line of the file, which is where the message must point.
    // Doubled braces are how fmt writes a single one.
    WriteContent("models/broken.yaml", fmt::format("palette: {{hull: red}}\nshapes:\n  - {}", shape));
    Restart();
    try {
      Content::Load<Model>("broken");
      // Reached when the load did not throw. An exception of another type leaves the loop and
      // fails the test.
      ADD_FAILURE() << shape;
    } catch (const DataError& error) {
      const std::string text = error.what();
      EXPECT_TRUE(text.find("broken.yaml:3") != text.npos && text.find(message) != text.npos) << text;
    }
  }
  // Index 2 asks for a third vertex where there are two.
  EXPECT_THROW(Model::Create({.vertices = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
}

TEST_F(ModelTest, AMeshsWorldBoundsFollowItsObjectItsParentsAndItsModelsTriangles) {
  const auto triangle = [](float side) {
    return MeshData{.vertices = {{}, {.position = {side, 0, 0}}, {.position = {0, side, 0}}}, .indices = {0, 1, 2}};
  };
  const Ref<Model> model = Model::Create(triangle(2.f), {{"hull", nullptr}});
  const Ref<SceneObject> holder = Spawn("name: Holder");
  const Ref<Mesh> mesh = Spawn("name: Plate", holder)->Add<Mesh>();
  mesh->SetModel(model);
  // Asks for the bounds anew on each call, so bounds kept from before a change would show up as a
  // mismatch.
  const auto near = [&](Vec3 min, Vec3 max) {
    const Bounds bounds = mesh->WorldBounds();
    return Distance(bounds.Min(), min) < 1e-5f && Distance(bounds.Max(), max) < 1e-5f;
  };
  EXPECT_TRUE(near({0, 0, 0}, {2, 2, 0}));
  holder->SetPosition({10, 0, 0});
  EXPECT_TRUE(near({10, 0, 0}, {12, 2, 0}));
  mesh->object()->SetLocalScale(Vec3(2.f));
  EXPECT_TRUE(near({10, 0, 0}, {14, 4, 0}));
  // New triangles in the same model must reach the mesh as well: side 1 at scale 2 ends at 10 + 2
  // = 12. The replaced model below, with side 3, ends at 10 + 6 = 16.
  model->SetMesh(triangle(1.f));
  EXPECT_TRUE(near({10, 0, 0}, {12, 2, 0}));
  mesh->SetModel(Model::Create(triangle(3.f), {{"hull", nullptr}}));
  EXPECT_TRUE(near({10, 0, 0}, {16, 6, 0}));
}

}  // namespace
}  // namespace engine
