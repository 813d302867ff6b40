/*
 * Runs the level-building tools on tiny templates and checks where they put their copies. Each
 * tool reads its settings from its component, makes child objects when told to generate, and
 * replaces its earlier output on the next run. Bad settings are checked through the messages they
 * log. The glass pane differs in that it fits its parts as soon as it is spawned.
 */
#include "engine/physics/physics_test.h"  // IWYU pragma: keep
#include "game/stage/dressing/tools/box_objects_placer.h"
#include "game/stage/dressing/tools/circle_spawner.h"
#include "game/stage/dressing/tools/cube_random_spawner.h"
#include "game/stage/dressing/tools/glass_pane.h"
#include "game/stage/dressing/tools/pole_object_editor.h"
#include "support/near.h"

namespace qz {
namespace {

class LevelTools : public engine::PhysicsTest {
 protected:
  // Writes two bare templates under the names that the tools' settings refer to, test/post and
  // test/rail, so they must exist before a tool is spawned.
  void SetUp() override {
    PhysicsTest::SetUp();
    WriteContent("templates/test/post.yaml", "{name: Post}");
    WriteContent("templates/test/rail.yaml", "{name: Rail}");
  }
};

TEST_F(LevelTools, ACircleOfFourFacesItsCentreAtEveryQuarterTurn) {
  const Ref<SceneObject> tool =
      Spawn("{position: [2, 0, 1], components: [CircleSpawner: {prefabList: [test/post], spawnCount: 4, radius: 5}]}");
  const Ref<CircleSpawner> circle = tool->Get<CircleSpawner>();
  circle->SpawnPrefabsInCircle();
  const auto& made = circle->SpawnedPrefabs();
  ASSERT_EQ(made.size(), 4u);
  // Copy i stands at i * 90 degrees on a circle of radius 5 around (2, 0, 1): the first at x = 2 +
  // 5 = 7, the second at z = 1 + 5 = 6.
  const Vec3 expected[] = {{7, 0, 1}, {2, 0, 6}, {-3, 0, 1}, {2, 0, -4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(made[i]->name(), fmt::format("Post-{}", i));
    EXPECT_NEAR(Distance(made[i]->Position(), expected[i]), 0.f, 1e-4f) << i;
    // The dot product of two unit vectors is 1 only when they point the same way, so each copy
    // looks straight at the centre.
    EXPECT_NEAR(Dot(made[i]->Forward(), Normalized(tool->Position() - made[i]->Position())), 1.f, 1e-4f) << i;
    EXPECT_EQ(made[i]->Parent(), tool);
  }
  circle->ClearSpawnedPrefabs();
  EXPECT_TRUE(circle->SpawnedPrefabs().empty());
  EXPECT_EQ(tool->ChildCount(), 0);

  circle->prefabList.clear();
  circle->SpawnPrefabsInCircle();
  EXPECT_TRUE(WasLogged("Prefab list is empty!"));
}

TEST_F(LevelTools, ARandomScatterGivesUpWhenTheAreaIsFullAndSaysSo) {
  // The farthest two points in a 1 by 1 area are about 1.41 apart, less than the 1.5 required, so
  // a second object can never fit, whatever the random draw.
  const Ref<SceneObject> tool = Spawn(R"(
components: [CubeRandomSpawner: {objectsToSpawn: [test/post], numberToSpawn: 10, spawnAreaSize: [1, 1],
                                 minDistanceBetweenObjects: 1.5, yOffset: 0.5}])");
  const Ref<CubeRandomSpawner> scatter = tool->Get<CubeRandomSpawner>();
  scatter->SpawnRandomObjects();
  ASSERT_EQ(scatter->SpawnedObjects().size(), 1u);
  EXPECT_NEAR(scatter->SpawnedObjects()[0]->Position().y, 0.5f, 1e-5f);
  EXPECT_TRUE(WasLogged("Only 1/10 objects spawned due to limited space."));

  // Room for all: none nearer another than the least distance, and the earlier ones are gone.
  scatter->spawnAreaSize = {40, 40};
  scatter->SpawnRandomObjects();
  const auto& made = scatter->SpawnedObjects();
  ASSERT_EQ(made.size(), 10u);
  EXPECT_EQ(tool->ChildCount(), 10);
  for (size_t a = 0; a < made.size(); ++a) {
    // The area is 40 wide and centred on the tool, so positions reach at most 20 to either side.
    EXPECT_LE(std::abs(made[a]->Position().x), 20.f);
    for (size_t b = a + 1; b < made.size(); ++b) EXPECT_GE(Distance(made[a]->Position(), made[b]->Position()), 1.5f);
  }
}

TEST_F(LevelTools, AFenceOfTenWithSpacingTwoHasFivePolesAndOneRailFromTheFirstToTheLast) {
  const Ref<SceneObject> tool = Spawn(R"(
position: [1, 0, 0]
components: [PoleObjectEditor: {m_PolePrefab: test/post, m_RailBarPrefab: test/rail, spacing: 2,
                                startPoint: [0, 0, 0], endPoint: [10, 0, 0]}])");
  const Ref<PoleObjectEditor> fence = tool->Get<PoleObjectEditor>();
  fence->GenerateFence();
  const auto& poles = fence->Poles();
  // 10 / 2 = 5 poles, at 0, 2, 4, 6 and 8 from the start. None stands at the end point itself, and
  // the tool's own x = 1 shifts them to 1 through 9.
  ASSERT_EQ(poles.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(poles[i]->name(), fmt::format("Post_{}", i));
    EXPECT_NEAR(Distance(poles[i]->Position(), Vec3(1.f + 2.f * i, 0, 0)), 0.f, 1e-4f);
  }
  EXPECT_EQ(fence->StartTest(), poles.front());
  EXPECT_EQ(fence->EndTest(), poles.back());
  // Five poles and one rail. The rail is made last, so it is child 5.
  ASSERT_EQ(tool->ChildCount(), 6);
  const Ref<SceneObject> rail = tool->Child(5);
  EXPECT_NEAR(Distance(rail->Position(), Vec3(1, 1.5f, 0)), 0.f, 1e-4f);
  // 0.8 is a tenth of the 8 units between the first pole and the last.
  EXPECT_NEAR(rail->LocalScale().x, 0.8f, 1e-5f);
  // Its length, along its own x, runs from the top of the first pole to the foot of the last.
  EXPECT_NEAR(std::abs(Dot(rail->Right(), Normalized(poles.back()->Position() - rail->Position()))), 1.f, 1e-4f);

  fence->GenerateFence();
  EXPECT_EQ(tool->ChildCount(), 6) << "built afresh, not on top";

  // Start and end at one place: a single pole and no rail.
  fence->endPoint = fence->startPoint;
  fence->GenerateFence();
  RunFrames(1);
  EXPECT_EQ(fence->Poles().size(), 1u);
  EXPECT_EQ(tool->ChildCount(), 1);

  fence->spacing = 0.f;
  // The expected error is announced before the call that raises it.
  ExpectError("spacing must be positive");
  fence->GenerateFence();

  // The spacing is still 0 here, yet the missing prefab is the error expected, so the prefabs are
  // checked before the spacing.
  fence->m_RailBarPrefab = nullptr;
  ExpectError("Please assign both pole and rail bar prefabs!");
  fence->GenerateFence();
}

TEST_F(LevelTools, TheBoxPlacerTakesItsTemplatesInTurnAndTheGlassPaneStretches) {
  // A size of 3 at spacing 1 gives three places along x, and two templates taken in turn give
  // post, rail, post.
  const Ref<SceneObject> tool = Spawn(R"(
components: [BoxObjectsPlacer: {objectTemplates: [test/post, test/rail], size: [3, 1, 1], spacing: 1}])");
  tool->Get<BoxObjectsPlacer>()->UpdatePlacing();
  ASSERT_EQ(tool->ChildCount(), 3);
  EXPECT_TRUE(tool->Child(0)->name().starts_with("Post"));
  EXPECT_TRUE(tool->Child(1)->name().starts_with("Rail"));
  EXPECT_TRUE(tool->Child(2)->name().starts_with("Post"));
  // The row is centred on the tool, so the third of its three places lies at x = 1.
  EXPECT_NEAR(tool->Child(2)->LocalPosition().x, 1.f, 1e-5f);
  // Without templates it only clears.
  tool->Get<BoxObjectsPlacer>()->objectTemplates.clear();
  tool->Get<BoxObjectsPlacer>()->UpdatePlacing();
  RunFrames(1);
  EXPECT_EQ(tool->ChildCount(), 0);

  // The length of 3 sets two things: the glass is scaled to 3 / 2 = 1.5 along x with its height
  // kept, and the bar moves to z = 3 with its x and y kept.
  const Ref<SceneObject> pane = Spawn(R"(
components: [GlassPane: {m_Length: 3, m_GlassPane: ./Glass, m_VerticalBar: ./Bar}]
children: [{name: Glass, scale: [1, 2, 0.1]}, {name: Bar, position: [0.5, 1, 1]}])");
  EXPECT_NEAR(pane->FindChild("Glass")->LocalScale().x, 1.5f, 1e-6f);
  EXPECT_NEAR(pane->FindChild("Glass")->LocalScale().y, 2.f, 1e-6f);
  EXPECT_NEAR(Distance(pane->FindChild("Bar")->LocalPosition(), Vec3(0.5f, 1, 3)), 0.f, 1e-6f);
}

}  // namespace
}  // namespace qz
