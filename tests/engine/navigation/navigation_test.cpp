/*
 * Checks paths, casts and nearest-point lookups on the arena's mesh, then how modifiers, volumes,
 * obstacles and links change the answers. Colliders placed before the first query are in the mesh
 * without further ado, while tests that change them later call Build. Obstacles cut their holes
 * without a Build: switching one shows in the next query, and after moving or resizing one the
 * tests run frames first. The last part compares answers helped by guesses, kept answers and
 * reused polygons with what a plain search gives.
 */
#include "engine/navigation/arena_test.h"
#include "engine/navigation/mesh/tiled_mesh.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_modifier.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

using navigation::CastToEdge;
using navigation::NearestEdge;
using navigation::NearestPoint;
using NavigationTest = ArenaTest;
using Status = NavPath::Status;

TEST_F(NavigationTest, PathsOverOpenGroundAreStraight) {
  for (float angle = 0.f; angle < 180.f; angle += 7.f) {
    // The start is one unit further along x, at most 18, which still lies on the mesh that ends
    // near 18.6.
    const Vec3 end = AngleAxis(angle, kUp) * Vec3(0, 0, 17);
    const NavPath path = Path(end + Vec3(1, 1, 0), -end);
    EXPECT_TRUE(path.IsComplete());
    // Two corners are just the start and the end, so a third would mean a needless bend at this
    // angle.
    ASSERT_EQ(path.corners.size(), 2u) << angle;
    EXPECT_NEAR(path.corners[0].y, 0.f, 0.25f);
  }
  // Start and end coincide and give a single corner. A goal far off the floor or a NaN gives no
  // path at all, not a partial one.
  EXPECT_EQ(Path(kSouth, kSouth).corners.size(), 1u);
  EXPECT_EQ(Path(kSouth, {0, 0, 30}).status, Status::None);
  EXPECT_EQ(Path({std::nanf(""), 0, 0}, kNorth).status, Status::None);
}

// Bots plan into kept paths in the middle of physics steps, where memory must not be taken.
TEST_F(NavigationTest, AKeptPathKeepsItsRoomWhateverItIsAsked) {
  NavPath path = NavPath::Roomy();
  // Old entries go in first, so that a failed search is seen to clear them and not merely to leave
  // empty lists alone.
  path.corners.push_back(kSouth);
  path.linkEnds.push_back(0);
  // The address is kept as well as the capacity, since a new allocation of equal size would show
  // in the address alone.
  const Vec3* room = path.corners.data();
  const size_t corners = path.corners.capacity(), links = path.linkEnds.capacity();
  EXPECT_FALSE(navigation::FindPath(kSouth, {0, 0, 30}, path));
  EXPECT_EQ(path.status, Status::None);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_TRUE(path.linkEnds.empty());
  EXPECT_TRUE(navigation::FindPath(kSouth, kNorth, path));
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_EQ(path.corners.data(), room);
  EXPECT_EQ(path.corners.capacity(), corners);
  EXPECT_EQ(path.linkEnds.capacity(), links);
}

TEST_F(NavigationTest, AWallBendsPathsAndStopsCasts) {
  // The wall spans x from -20 to 10. The path must round its east end, about 33.5 units against 24
  // straight across.
  Block({-5, 1.5f, 0}, {30, 3, 1});
  const NavPath path = Path(kSouth, kNorth);
  ASSERT_TRUE(path.IsComplete());
  EXPECT_GT(path.corners[1].x, 10.5f);
  EXPECT_NEAR(path.Length(), 33.5f, 1.5f);

  const auto hit = CastToEdge(kSouth, kNorth);
  ASSERT_TRUE(hit);
  // The wall's face is at z -0.5, but the mesh stops over a unit short of it, and the normal
  // points back at the caster.
  EXPECT_NEAR(hit->position.z, -1.8f, 0.4f);
  EXPECT_NEAR(hit->normal.z, -1.f, 0.05f);
  // At x 15 the cast passes through the gap; the end's height of 9 makes no difference.
  EXPECT_FALSE(CastToEdge({15, 1, -12}, {15, 9, 12}));
  // z -1 lies in the strip between the wall's face and the mesh's edge. A cast from there is let
  // go inwards, whereas one from z -30 counts as a hit.
  EXPECT_FALSE(CastToEdge({0, 1, -1}, kSouth)) << "a robot against the wall can drive away";
  EXPECT_TRUE(CastToEdge({0, 1, -30}, kSouth)) << "it starts off the mesh";
}

TEST_F(NavigationTest, NearestPointsAndEdges) {
  Block({10, 10, 10}, {8, 20, 8});
  // The block reaches 4 units from its centre and the mesh keeps further off, so a search of 4
  // finds nothing.
  EXPECT_FALSE(NearestPoint({10, 0, 10}, 4.f)) << "there is no ground inside a block";
  // The mesh's corner is near (18.6, -18.6), about 6.2 away and out of reach, while from x 22 its
  // edge is 3.4 away.
  EXPECT_FALSE(NearestPoint({23, 0, -23}, 5.f));
  EXPECT_NEAR(NearestPoint({22, 0, 0}, 5.f).value().position.x, 18.6f, 0.4f);
  // One point is on the mesh and one far off it. Both must give the same edge, about 3.6 and 41.4
  // away, with the normal pointing into the floor.
  for (const float x : {-15.f, -60.f}) {
    const NavHit edge = NearestEdge({x, 0, -3}).value();
    EXPECT_LT(Apart(edge.position, {-18.6f, 0, -3}), 0.5f);
    EXPECT_NEAR(edge.distance, std::abs(x + 18.6f), 0.5f);
    EXPECT_NEAR(edge.normal.x, 1.f, 0.05f);
  }
}

TEST_F(NavigationTest, HighGroundIsReachedOnceItsBridgeHasComeDown) {
  constexpr Vec3 kTop{0, 4, 14};
  Block({0, 1.5f, 14}, {12, 3, 12});
  const auto bridge = Block({0, 1.3f, 3}, {6, 0.4f, 10.6f}, "RigidBody: {}, NavModifier: {}");
  bridge->SetEuler({-16.7f, 0, 0});
  // The loose body is no ground yet, so the path stops near the foot of the block, whose side is
  // at z 8.
  const NavPath partial = Path(kSouth, kTop);
  EXPECT_EQ(partial.status, Status::Partial);
  EXPECT_LT(Apart(partial.corners.back(), kTop), 8.f);

  // With its modifier the bridge is built in once it is kinematic; a kinematic box without one is
  // ignored, as the cases of the next test show.
  bridge->Get<RigidBody>()->SetKinematic(true);
  bridge->Get<NavModifier>()->area = NavArea{2};
  // The query above already had a mesh built, so the changed bridge needs a new Build to be taken
  // up.
  arena->Get<NavSurface>()->Build();
  const NavPath path = Path(kSouth, kTop);
  EXPECT_TRUE(path.IsComplete());
  EXPECT_NEAR(path.corners.back().y, 3.f, 0.25f);
  EXPECT_EQ(NearestPoint({0, 1.6f, 3}, 0.5f).value().area, NavArea::Named("Bridge"));
  // Without the bridge's area in the mask the top is out of reach again.
  EXPECT_EQ(Path(kSouth, kTop, NavAreaMask::Named("Walkable")).status, Status::Partial);
}

TEST_F(NavigationTest, OnlyLastingSolidCollidersStandInTheWay) {
  // Components of a thing at the arena's centre, and whether the line from south to north is then
  // cut. A box 0.2 high stands out 0.1 and is driven over unless marked not walkable. A collider
  // beside an obstacle is left out even while the obstacle is disabled.
  const std::pair<const char*, bool> cases[] = {
      {"BoxCollider: [8, 4, 2]", true},
      {"SphereCollider: 2", true},
      {"BoxCollider: [8, 0.2, 2], NavModifier: NotWalkable", true},
      {"NavVolume: {}", true},
      {"BoxCollider: [8, 0.2, 2]", false},
      {"BoxCollider: {size: [8, 4, 2], trigger: true}", false},
      {"BoxCollider: [8, 4, 2], NavModifier: {exclude: true}", false},
      {"BoxCollider: [8, 4, 2], RigidBody: {kinematic: true}", false},
      {"BoxCollider: [8, 4, 2], NavObstacle: {enabled: false}", false},
  };
  for (const auto& [components, blocks] : cases) {
    const auto thing = Place(kZero, components);
    arena->Get<NavSurface>()->Build();
    EXPECT_EQ(CastToEdge(kSouth, kNorth).has_value(), blocks) << components;
    // Gone at once, so that the next case's Build does not find it.
    DestroyNow(thing);
  }
}

TEST_F(NavigationTest, CostlyGroundIsDrivenRound) {
  WriteContent("data/navigation_areas.yaml",
               "{is: NavAreaTable, areas: [name: Walkable, name: No, {name: Mud, cost: 10}]}");
  // Straight on costs 16 units of plain ground and 8 of mud at 10, 96 in all, against about 26 for
  // the way round. Mud is still ground, so the cast meets no edge.
  Place(kZero, "NavVolume: {size: [8, 4, 8], area: Mud}");
  EXPECT_FALSE(CastToEdge(kSouth, kNorth));
  EXPECT_GT(std::abs(Path(kSouth, kNorth).corners[1].x), 3.5f);
}

TEST_F(NavigationTest, ObstaclesSwitchTurnAndMove) {
  // At 50 wide it overlaps the floor on both sides and leaves no way round.
  const auto barrier = Place({0, 1, 0}, "NavObstacle: {size: [50, 2, 1]}");
  EXPECT_EQ(Path(kSouth, kNorth).status, Status::Partial);
  barrier->SetActive(false);
  EXPECT_EQ(Path(kSouth, kNorth).corners.size(), 2u);

  barrier->SetActive(true);
  barrier->SetEuler({0, 45, 0});
  EXPECT_TRUE(CastToEdge(kSouth, kNorth));
  // This cast runs parallel to the turned barrier, about 2.8 from its middle line: outside the
  // hole, but well inside the box that bounds it.
  EXPECT_FALSE(CastToEdge({-12, 0, 8}, {8, 0, -12})) << "the hole is turned, not its bounds";
  barrier->SetPosition({0, 6, 0});
  RunFrames();
  EXPECT_FALSE(CastToEdge(kSouth, kNorth)) << "it is overhead";

  const auto post = Place({0, 1, 0}, "NavObstacle: {shape: Cylinder, size: [6, 2, 6]}");
  // The radius of 3 and the mesh's margin stop the cast about 4.2 from the centre. A square hole
  // would stop this diagonal cast sooner, since its corner points that way.
  EXPECT_NEAR(CastToEdge({10, 0, 10}, kZero).value().distance, std::sqrt(200.f) - 4.2f, 0.5f);
  post->Get<NavObstacle>()->size = {10, 2, 10};  // Standing still, it is cut anew all the same.
  RunFrames();
  EXPECT_NEAR(CastToEdge({10, 0, 10}, kZero).value().distance, std::sqrt(200.f) - 6.2f, 0.5f);
}

// Agents hand in where they stood a step before, and the polygon on which their move ended, as guesses; they must
// never change the answer, only spare the search.
TEST_F(NavigationTest, AGuessedPolygonGivesTheSearchesOwnAnswer) {
  Block({10, 1.5f, 10}, {8, 3, 8});  // High ground, whose polygons lie over nothing of the floor's.
  const auto obstacle = Place({-8, 1, 0}, "NavObstacle: {size: [6, 2, 6]}");
  const auto locate = [](Vec3 point, const nav::Spot& guess = {}, unsigned nextGuess = 0) {
    return nav::World::Fresh().Locate(point, nav::kFooting, {}, guess, nextGuess);
  };
  // Compares a plain search with a guessed one, to the exact position. Finding nothing is a valid
  // answer as long as both agree.
  const auto same = [&](Vec3 point, const nav::Spot& guess, std::string_view what, unsigned nextGuess = 0) {
    const auto searched = locate(point), guessed = locate(point, guess, nextGuess);
    ASSERT_EQ(searched.has_value(), guessed.has_value()) << what;
    if (!searched) return;
    EXPECT_EQ(guessed->ground, searched->ground) << what;
    EXPECT_EQ(guessed->polygon, searched->polygon) << what;
    EXPECT_EQ(guessed->position, searched->position) << what;
  };
  // Points at several heights over the floor, on the block, inside it and by its edge, so that
  // guesses are right, near misses and far off.
  const Vec3 points[] = {{0, 0.3f, 0},   {0, 0.6f, 0}, {0, 3.5f, 0},  {3, 0.2f, -7}, {-8, 0.4f, 4.5f},
                         {10, 3.2f, 10}, {10, 1, 10},  {13, 3, 6.5f}, {19, 0.3f, 19}};
  for (const Vec3& from : points) {
    const auto guess = locate(from);
    ASSERT_TRUE(guess) << Text(from);
    for (const Vec3& to : points) {
      same(to, *guess, Text(from) + " to " + Text(to));
      // The next guess is looked at once the first has missed, whichever of them the point stands on.
      for (const Vec3& next : points) {
        const auto heading = locate(next).value();
        // The second guess is a bare polygon, passed along with the first guess's ground, so one
        // from another ground would not fit.
        if (heading.ground != guess->ground) continue;
        same(to, *guess, Text(from) + " then " + Text(next) + " to " + Text(to), heading.polygon);
      }
    }
  }
  // A hole cut where the guess stood makes its polygon stale.
  const auto before = locate({0, 0.3f, 0}).value();
  obstacle->SetPosition({0, 1, 0});
  RunFrames();
  same({0, 0.3f, 0}, before, "after a hole");
  same({0, 0.3f, 4}, before, "beside a hole");
}

TEST_F(NavigationTest, AnObstacleThatComesBackCutsTheSameHole) {
  // A wall with a gap at its east end; moved across, the gap is at the west end.
  const Vec3 west{-4, 1, 0}, east{4, 1, 0};
  // It spans x from -20 to 12 here and from -12 to 20 when moved east.
  const auto wall = Place(west, "NavObstacle: {size: [32, 2, 1]}");
  const auto corners = [&] { return Path(kSouth, kNorth).corners; };
  const auto moveTo = [&](Vec3 position) {
    wall->SetPosition(position);
    RunFrames();
  };
  const auto viaEast = corners();
  ASSERT_GT(viaEast.size(), 2u);
  EXPECT_GT(viaEast[1].x, 12.f);
  moveTo(east);
  const auto viaWest = corners();
  ASSERT_GT(viaWest.size(), 2u);
  EXPECT_LT(viaWest[1].x, -12.f);
  for (int round = 0; round < 3; ++round) {
    moveTo(west);
    // The corners must match exactly, not nearly, however often the wall has been away.
    EXPECT_EQ(corners(), viaEast) << round;
    wall->SetActive(false);
    EXPECT_EQ(corners().size(), 2u) << round;
    wall->SetActive(true);
    EXPECT_EQ(corners(), viaEast) << round;
    moveTo(east);
    EXPECT_EQ(corners(), viaWest) << round;
  }
}

// Polygons are built only for cells a tile has not had lately: a hole within another leaves them as they were.
TEST_F(NavigationTest, AHoleWithinAnotherBuildsNothing) {
  Place({-4, 1, 0}, "NavObstacle: {size: [32, 2, 1]}");  // A gap at the east end.
  const auto viaEast = Path(kSouth, kNorth).corners;
  ASSERT_GT(viaEast.size(), 2u);
  // Counted after the first path, because that query is what has the wall's hole cut.
  const int builds = nav::TiledMesh::BuildCount();
  // The post covers x from -6.25 to -5.75 and lies wholly within the wall's footprint.
  const auto post = Place({-6, 1, 0}, "NavObstacle: {size: [0.5, 2, 0.5]}");
  EXPECT_EQ(Path(kSouth, kNorth).corners, viaEast);
  EXPECT_EQ(nav::TiledMesh::BuildCount(), builds);
  post->SetPosition({14, 1, 0});  // Into the gap, past which the path now bends.
  RunFrames();
  EXPECT_GT(nav::TiledMesh::BuildCount(), builds);
  EXPECT_NE(Path(kSouth, kNorth).corners, viaEast);
  post->SetPosition({-6, 1, 0});
  RunFrames();
  EXPECT_EQ(Path(kSouth, kNorth).corners, viaEast);
}

// Bots ask where the same points are again and again; the answers are kept until a mesh changes, moves or goes.
TEST_F(NavigationTest, KeptAnswersGoWithTheMeshes) {
  const auto locate = [](Vec3 point) { return nav::World::Fresh().Locate(point, nav::kFooting, {}); };
  const Vec3 here{-8, 0.3f, 0}, there{8, 0.3f, 0};
  // Both points are asked for before the hole exists, so that there are answers to go stale.
  ASSERT_TRUE(locate(here));
  ASSERT_TRUE(locate(there));
  Place(here, "NavObstacle: {size: [6, 2, 6]}");
  EXPECT_TRUE(locate(there));
  EXPECT_FALSE(locate(here)) << "a hole is cut where it stood";

  const auto platform = Block({0, -0.5f, 28}, {10, 1, 10}, "NavSurface: {}");
  const Vec3 onTop{0, 0.3f, 28};
  EXPECT_NEAR(locate(onTop).value().position.y, 0.f, 0.25f);
  platform->SetPosition({0, 0.5f, 28});
  // The point asked for is the same as before, so an answer kept from then would still say 0.
  EXPECT_NEAR(locate(onTop).value().position.y, 1.f, 0.25f) << "the mesh has been carried up";
  platform->SetActive(false);
  EXPECT_FALSE(locate(onTop));
}

TEST_F(NavigationTest, ALinkJoinsAPlatformThatCarriesItsMesh) {
  const auto platform = Block({0, -0.5f, 28}, {10, 1, 10}, "NavSurface: {area: DynamicGround}");
  // Follows the platform: half a unit above its upper face, wherever it has been put.
  const auto top = [&] { return platform->Position() + kUp; };
  EXPECT_EQ(Path(kSouth, top()).status, Status::Partial);

  Place({18, 0, 0}, "NavLink: {}");  // It leads nowhere useful.
  const auto link = Place({0, 0, 21}, "NavLink: {start: [5, 0, -3], end: [0, 0, 4]}")->Get<NavLink>();
  const NavPath path = Path(kSouth, top());
  ASSERT_TRUE(path.IsComplete());
  // Start, the link's two ends and the goal; linkEnds holds 2, the index of the corner where the
  // link lets off.
  EXPECT_EQ(path.corners.size(), 4u);
  EXPECT_EQ(path.linkEnds, std::vector{2});
  EXPECT_TRUE(Path(top(), kSouth).IsComplete());
  link->twoWay = false;
  EXPECT_FALSE(Path(top(), kSouth).IsComplete());

  platform->SetPose({15, 1, 30}, FromEuler(0, 30, 0));
  const NavAreaMask moving = NavAreaMask::Named("DynamicGround");
  // The mask leaves out the arena's floor, so the old place is empty once the platform has taken
  // its mesh along.
  EXPECT_FALSE(NearestPoint({0, 0, 28}, 5.f, moving));
  EXPECT_NEAR(NearestPoint(top(), 5.f, moving).value().position.y, 1.5f, 0.25f);
  // The link's far end stayed at z 25, where there is no platform now, until SetWorldEnd puts it
  // back on top.
  EXPECT_FALSE(Path(kSouth, top()).IsComplete());
  link->SetWorldEnd(top() + kBack);
  EXPECT_TRUE(Path(kSouth, top()).IsComplete());

  Destroy(platform);
  RunFrames();
  EXPECT_EQ(NavSurface::All().size(), 1u);
  // The links are still there with nothing at their far ends, and must not spoil paths on the
  // floor.
  EXPECT_TRUE(Path(kSouth, kNorth).IsComplete());
}

TEST_F(NavigationTest, BadSurfacesAreRefused) {
  // Bad values in the data throw on loading, but a surface that is too large logs an error instead
  // and leaves the arena's own mesh usable.
  EXPECT_THROW(Spawn("components: [NavSurface: {cellSize: 0}]"), DataError);
  EXPECT_THROW(Spawn("components: [NavSurface: {area: Lava}]"), DataError);
  ExpectError("too large");
  Block({0, -9, 0}, {5000, 1, 5000}, "NavSurface: {}");
  EXPECT_TRUE(Path(kSouth, kNorth).IsComplete());
}

}  // namespace
}  // namespace engine
