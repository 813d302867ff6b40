/*
 * Checks what a stage gives a match: readiness, navigation points, lent waypoints, a theme, locked
 * link ends, spawning from its record, and a sky. Each case spawns objects from inline text or
 * shipped content, changes them, and runs frames where components need an update before the result
 * is read. Robots, waypoints and boosters meet in the stage's map of points, sorted by type. The
 * camera's clear mode and the Environment lie outside the stage, so the theme and sky cases read
 * them there. The last case runs no frames and only compares shipped lists.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/navigation/nav_link.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/materials/material.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/navigation/normal_point.h"
#include "game/stage/navigation/normal_point_pool.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/qz_pvp_stage.h"
#include "game/stage/stage_container_so.h"
#include "game/stage/stage_theme.h"

namespace qz {
namespace {

/// Something a stage does not own that drivers head for, such as a booster.
class TestBooster final : public Component, public INavigationPoint {
 public:
  // A constant answer, so when a booster is missing from the stage's map, availability cannot be
  // the reason.
  bool IsAvailable() override { return true; }
  bool IsRobotReached(QZRobot&) override { return false; }
  PointType GetPointType() override { return PointType::CollectablePoint; }
  Vec3 GetTargetPoint() override { return object()->Position(); }

 private:
  ENGINE_TYPE(TestBooster, Component);
};
ENGINE_DESCRIBE(TestBooster) {}

class FightingStageTest : public RobotTest {
 protected:
  // A and B are the two waypoints behind the NormalPoint counts in the cases below: 2 with both
  // active, 1 once A is switched off.
  Ref<QZFightingStage> Stage() {
    return Spawn(R"(
components: [QZFightingStage]
children:
  - {name: A, position: [0, 0, 5], components: [NormalPoint]}
  - {name: B, position: [0, 0, -5], components: [NormalPoint]}
)")
        ->Get<QZFightingStage>();
  }
};

TEST_F(FightingStageTest, BecomesReadyOnceEveryFightingRobotHasItsStatisticsAndStaysSo) {
  const Ref<QZFightingStage> stage = Stage();
  RunFrames(3);
  EXPECT_FALSE(stage->isFightingReady()) << "no robots yet";

  const Ref<QZRobot> first = Robot("player", true);
  const Ref<QZRobot> second = Robot("bot", false, {6, 0, 0});
  // Kept before it is cleared, so that the very same statistics can be given back and nothing else
  // about the robot changes.
  const Ref<QZRobotStatsSO> stats = second->RobotStatsSO();
  second->SetRobotStats(nullptr);
  RunFrames(3);
  EXPECT_FALSE(stage->isFightingReady()) << "the second robot has no statistics yet";

  second->SetRobotStats(stats);
  RunFrames(1);
  EXPECT_TRUE(stage->isFightingReady());

  // A robot that joins later without statistics does not take the readiness back.
  Robot("bot2", false, {-6, 0, 0})->SetRobotStats(nullptr);
  RunFrames(2);
  EXPECT_TRUE(stage->isFightingReady());
  // A Ref turns false once its object is destroyed, so this shows that the first robot was still
  // there throughout.
  EXPECT_TRUE(first);
}

TEST_F(FightingStageTest, NavigationPointsHoldLiveRobotsWhatStandsOnTheStageAndRegisteredPoints) {
  const Ref<QZFightingStage> stage = Stage();
  const Ref<QZRobot> robot = Robot("player", true);
  const Ref<TestBooster> booster = Put({3, 0, 3}, "TestBooster")->Get<TestBooster>();
  stage->RegisterNavigationPoint(booster);
  // The second registration of the same point must not add a second entry.
  stage->RegisterNavigationPoint(booster);
  // As a child of the stage this one is found without registration; registering it as well gives
  // it two ways into the map, and it must still count once.
  const Ref<TestBooster> onStage = Put({-3, 0, 3}, "TestBooster", stage->object())->Get<TestBooster>();
  stage->RegisterNavigationPoint(onStage);

  // A snapshot: later changes do not show in it, which is why it is fetched again after them.
  auto points = stage->GetAllNavigationPoints();
  ASSERT_EQ(points[PointType::OpponentPoint].size(), 1u);
  EXPECT_TRUE(points[PointType::OpponentPoint][0] == robot);
  EXPECT_EQ(points[PointType::NormalPoint].size(), 2u);
  EXPECT_EQ(points[PointType::CollectablePoint].size(), 2u) << "each booster once, however it is known";

  // A switched-off waypoint and a destroyed booster drop out; so does one that leaves.
  stage->object()->FindChild("A")->SetActive(false);
  // Nobody unregisters the destroyed booster, so the stage itself has to pass over points that
  // have died.
  DestroyNow(booster->object());
  onStage->SetEnabled(false);
  RunFrames(1);
  points = stage->GetAllNavigationPoints();
  EXPECT_EQ(points[PointType::NormalPoint].size(), 1u);
  EXPECT_TRUE(points[PointType::CollectablePoint].empty());
  onStage->SetEnabled(true);
  // This takes back the registration alone. The booster is enabled again and still a child of the
  // stage, so it remains the 1 counted at the end.
  stage->UnregisterNavigationPoint(onStage);

  const Ref<TestBooster> other = Put({3, 0, 3}, "TestBooster")->Get<TestBooster>();
  stage->RegisterNavigationPoint(other);
  // This one stands outside the stage, so registration was its only way in and it is gone from the
  // map at once, with no frame between.
  stage->UnregisterNavigationPoint(other);
  EXPECT_EQ(stage->GetAllNavigationPoints()[PointType::CollectablePoint].size(), 1u) << "only the one on the stage";
}

TEST_F(FightingStageTest, WaypointIsReachedWithinOneUnitOfTheChassisHeightIncluded) {
  const Ref<QZRobot> robot = Robot("player", true);
  RunFrames(1);
  // No frame runs after this, so the robot stays where it was measured while the waypoint is moved
  // around it.
  const Vec3 chassis = robot->GetTargetPoint();
  const Ref<NormalPoint> point = Put(chassis, "NormalPoint")->Get<NormalPoint>();
  struct Case {
    Vec3 offset;
    bool reached;
  };
  // The limit itself counts as reached: 1 does, 1.01 does not. In the last case each axis is below
  // 1, but the distance is the root of 0.64 + 0.64, about 1.13, so a check axis by axis would
  // wrongly pass it.
  for (const Case& each :
       {Case{{1.f, 0, 0}, true}, Case{{0, 0, 1.01f}, false}, Case{{0, 1.f, 0}, true}, Case{{0.8f, 0.8f, 0}, false}}) {
    point->object()->SetPosition(chassis + each.offset);
    EXPECT_EQ(point->IsRobotReached(*robot), each.reached) << each.offset.x << " " << each.offset.y;
  }
  EXPECT_TRUE(point->IsAvailable());
  EXPECT_EQ(point->GetPointType(), PointType::NormalPoint);
}

TEST_F(FightingStageTest, PoolLendsPointsAndTakesBackOnlyWhatItLent) {
  const Ref<QZFightingStage> stage = Stage();
  NormalPointPool& pool = stage->GetNormalPointPool();
  const Ref<NormalPoint> first = pool.Get({1, 0, 2});
  EXPECT_EQ(first->GetTargetPoint(), Vec3(1, 0, 2));
  EXPECT_TRUE(first->object()->IsActive());

  pool.Release(first);
  // If this were accepted, the same point would lie in the pool twice and could be lent to two
  // borrowers at once.
  pool.Release(first);
  EXPECT_FALSE(first->object()->IsActive());
  EXPECT_EQ(pool.CountInactive(), 1) << "a second release of the same point is ignored";

  const Ref<NormalPoint> again = pool.Get({4, 0, 4});
  EXPECT_TRUE(again == first) << "a returned point is lent again";
  EXPECT_EQ(again->GetTargetPoint(), Vec3(4, 0, 4));
  const Ref<NormalPoint> stranger = Put({0, 0, 0}, "NormalPoint")->Get<NormalPoint>();
  // A point the pool never lent is neither taken in nor switched off, so its owner keeps the use
  // of it.
  pool.Release(stranger);
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_TRUE(stranger->object()->IsActive());
  // Lent points are not stage waypoints.
  EXPECT_EQ(stage->GetAllNavigationPoints()[PointType::NormalPoint].size(), 2u);
}

TEST_F(FightingStageTest, ThemeHidesItsObjectsAndTheSkyWhileTheLevelRuns) {
  // The theme's data below holds no reference to this camera, so the theme has to find it by
  // itself.
  const Ref<Camera> camera = Spawn("tag: MainCamera\ncomponents: [Camera]")->Get<Camera>();
  const Ref<SceneObject> stage = Spawn(R"(
components: [StageTheme: {isDisabledSkyboxWhenGameStarted: true, isEnabledSkyboxWhenGameEnded: true,
                          disabledObjectsIngame: [./Crowd, ./Banner]}]
children: [{name: Crowd}, {name: Banner}, {name: Floor}]
)");
  // The theme gets a frame to start before the level does, so that it is there to hear the event.
  RunFrames(1);
  StartLevel();
  EXPECT_EQ(camera->clear, CameraClear::Color);
  EXPECT_FALSE(stage->FindChild("Crowd")->IsActiveSelf());
  EXPECT_FALSE(stage->FindChild("Banner")->IsActiveSelf());
  // Floor is not in the theme's list, so it must stay visible.
  EXPECT_TRUE(stage->FindChild("Floor")->IsActiveSelf());

  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, std::vector<Ref<Competitor>>{}, 0);
  EXPECT_EQ(camera->clear, CameraClear::Sky);
  EXPECT_TRUE(stage->FindChild("Crowd")->IsActiveSelf());
  EXPECT_TRUE(stage->FindChild("Banner")->IsActiveSelf());

  // Without the switches, only the objects change.
  stage->Get<StageTheme>()->SetEnabled(false);
  const Ref<SceneObject> plain =
      Spawn("components: [StageTheme: {disabledObjectsIngame: [./Crowd]}]\nchildren: [{name: Crowd}]");
  // Depth is neither the value set at the start (Color) nor the one set at the end (Sky), so any
  // write by the theme would show.
  camera->clear = CameraClear::Depth;
  // Called directly instead of through the level event, so that this theme alone reacts.
  plain->Get<StageTheme>()->OnLevelStarted();
  EXPECT_EQ(camera->clear, CameraClear::Depth);
  EXPECT_FALSE(plain->FindChild("Crowd")->IsActiveSelf());
}

TEST_F(FightingStageTest, LinkLockerHoldsLockedEndsWhileTheFloorTurns) {
  const Ref<SceneObject> floor = Spawn(R"(
components:
  - NavLink: {start: [0, 0, -2], end: [0, 0, 2]}
  - NavMeshLinkPointLocker: {m_LockStartPoint: true, m_NavMeshLink: .}
)");
  const Ref<NavLink> link = floor->Get<NavLink>();
  // A quarter turn about the vertical takes +z to +x. Unlocked, the start would go from (0, 0, -2)
  // to (-2, 0, 0); locked, it has to be put back in the world each time the floor has moved.
  floor->SetEuler({0, 90, 0});
  RunFrames(1);
  EXPECT_VEC_NEAR(link->WorldStart(), Vec3(0, 0, -2), 1e-4f);
  EXPECT_VEC_NEAR(link->WorldEnd(), Vec3(2, 0, 0), 1e-4f) << "the free end turns with the floor";

  const Ref<SceneObject> free = Spawn(R"(
components:
  - NavLink: {start: [0, 0, -2], end: [0, 0, 2]}
  - NavMeshLinkPointLocker: {m_NavMeshLink: .}
)");
  free->SetPosition({5, 0, 0});
  RunFrames(1);
  // With neither end locked the locker writes nothing: the ends are held in the object's own space
  // and travel with it.
  EXPECT_EQ(free->Get<NavLink>()->start, Vec3(0, 0, -2));
  EXPECT_EQ(free->Get<NavLink>()->end, Vec3(0, 0, 2));
}

TEST_F(FightingStageTest, StageRecordMakesAndDestroysItsInstanceAtOnce) {
  const Ref<SceneObject> anchor = Spawn("name: Anchor");
  QZPvPStage stage{Content::Load<SceneObject>("stages/scrapyard"), nullptr};
  ASSERT_TRUE(stage.GetFightingStage());
  const auto spawned = stage.SpawnStage(anchor);
  EXPECT_TRUE(spawned->isCompleted());
  EXPECT_EQ(spawned->percentageComplete(), 1.f);
  int calls = 0;
  // The task is already complete here, so the callback has to run during this call; no frame
  // follows that could run it later.
  spawned->AddCompleted(anchor.get(), [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(stage.m_StageInstance);
  EXPECT_TRUE(stage.m_StageInstance->Parent() == anchor);
  EXPECT_TRUE(QZFightingStage::Instance() == stage.m_StageInstance->Get<QZFightingStage>());

  // A second reference, so that the end of the object itself can be checked apart from the
  // record's own member.
  const Ref<SceneObject> instance = stage.m_StageInstance;
  EXPECT_TRUE(stage.DestroyStage()->isCompleted());
  RunFrames(1);
  EXPECT_FALSE(instance);
  EXPECT_FALSE(stage.m_StageInstance);
}

TEST_F(FightingStageTest, StageSkyComesFromACopyOfItsMaterialAndTheLastStartedHolds) {
  const Ref<Material> night = Content::Load<Material>("stages/skies/neon_roof");
  const Ref<Material> day = Content::Load<Material>("stages/skies/scrapyard");
  Spawn("components: [StageBasedSkyBoxModifier: {skyBoxMat: stages/skies/neon_roof}]");
  RunFrames(1);
  // The expected colours are read from the shared material asset, which the modifier must leave
  // untouched.
  EXPECT_EQ(Environment::Current().skyTop, night->GetColor("_SkyTop"));
  EXPECT_EQ(Environment::Current().skyHorizon, night->GetColor("_SkyHorizon"));

  Spawn("components: [StageBasedSkyBoxModifier: {skyBoxMat: stages/skies/scrapyard}]");
  // The first modifier is still in the scene, so the later start alone decides which sky is shown.
  RunFrames(1);
  EXPECT_EQ(Environment::Current().skyBottom, day->GetColor("_SkyBottom"));
  // If the second sky had been written into the first material, the two colours would now be
  // equal.
  EXPECT_NE(night->GetColor("_SkyTop"), day->GetColor("_SkyTop")) << "the first material is left as it was";
}

TEST_F(FightingStageTest, StageSkyCopyGoesWithTheStage) {
  // One stage a match: a copy that outlived its stage would pile up over a session of matches.
  const Ref<SceneObject> stage =
      Spawn("active: false\ncomponents: [StageBasedSkyBoxModifier: {skyBoxMat: stages/skies/desert}]");
  RunFrames(1);
  const Color plain = Environment::Current().skyTop;
  // Counted with the inactive template already there, so only what a match leaves behind can
  // change the number.
  const int before = Object::LiveCount();
  for (int match = 0; match < 3; ++match) {
    const Ref<SceneObject> played = Instantiate(stage);
    // A copy of an inactive template is inactive too, and its modifier does not start until this
    // call.
    played->SetActive(true);
    RunFrames(1);
    EXPECT_NE(Environment::Current().skyTop, plain);
    Destroy(played);
    RunFrames(1);
  }
  // One leaked material a match would make this the earlier count plus 3.
  EXPECT_EQ(Object::LiveCount(), before);
  EXPECT_EQ(Environment::Current().skyTop, plain) << "a gone stage's sky is not shown";
}

// Every stage that matchmaking can pick is in the list of all stages, and the list holds nothing else.
TEST_F(FightingStageTest, StageListNamesEveryStageOfTheArenas) {
  std::set<std::string> listed, played;
  for (const Ref<QZFightingStage>& stage : Content::Load<StageContainerSO>("stages/stages")->List()) {
    ASSERT_TRUE(stage);
    // The set refuses a name it already holds, so a stage listed twice fails here; the comparison
    // at the end could not show it.
    EXPECT_TRUE(listed.insert(stage->object()->name()).second) << stage->object()->name() << " twice";
  }
  // The arenas are named by hand: stages of an arena missing from here would count as listed but
  // never played, and the comparison would fail.
  for (const char* arena : {"scrapyard", "desert", "ice", "foundry", "harbour", "neon_roof"}) {
    for (const StageContainer& mode : Content::Load<QZPvPArenaSO>(fmt::format("arenas/arenas/{}", arena))->stages()) {
      for (const auto* list : {&mode.scriptedStageList, &mode.randomStageList}) {
        // Several arenas and modes may share a stage; the set keeps its name once.
        for (const QZPvPStage& stage : *list) played.insert(stage.GetStagePrefab()->name());
      }
    }
  }
  EXPECT_EQ(listed, played);
}

}  // namespace
}  // namespace qz
