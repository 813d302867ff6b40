/*
 * Drives agents over the arena and checks where they end, how near they come to one another and
 * what they refuse. Robot puts the agent on a child of a rigid body, while agents spawned with
 * Place have no body. Tests set a destination, run until HasArrived holds or time is up, and then
 * measure. Some waiting conditions also record extremes as they are polled.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/arena_test.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

class NavAgentTest : public ArenaTest {
 protected:
  /// A rigid box at the speed of the game's robots, with the agent on a child.
  Ref<NavAgent> Robot(Vec3 position) {
    // Half the box's height of 1 is 0.5, so its underside starts on the floor whatever height is
    // passed in.
    const auto body = Spawn(fmt::format(R"(
position: {}
components: [RigidBody: {{mass: 50}}, BoxCollider: [1.6, 1, 1.8]]
children: [components: [NavAgent: {{speed: 16, stoppingDistance: 0.5, avoidance: Low}}]])",
                                        Text(WithY(position, 0.5f))));
    return body->GetInChildren<NavAgent>();
  }

  static bool HasArrived(Ref<NavAgent> agent) {
    // The remaining distance counts once a path exists and is no longer pending; straight after
    // SetDestination the answer is false.
    return agent->HasPath() && !agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance;
  }

  static Vec3 Where(Ref<NavAgent> agent) { return agent->object()->Position(); }
};

TEST_F(NavAgentTest, DrivesABodyRoundAWallStopsAndResumes) {
  // The wall spans x from -20 to 10, which leaves a gap at the east end.
  Block({-5, 1.5f, 0}, {30, 3, 1});
  const auto agent = Robot(kSouth);
  ASSERT_TRUE(agent->SetDestination(kNorth));
  EXPECT_TRUE(agent->IsPathPending());
  EXPECT_FALSE(HasArrived(agent));
  RunSeconds(0.6f);
  EXPECT_NEAR(Length(agent->GetInParents<RigidBody>()->LastStepVelocity()), 16.f, 0.5f);
  EXPECT_LT(Angle(agent->object()->Forward(), agent->velocity()), 5.f);

  agent->Stop();
  RunSeconds(0.5f);
  const Vec3 halt = Where(agent);
  RunSeconds(0.5f);
  EXPECT_LT(Distance(Where(agent), halt), 0.01f);

  agent->Resume();
  EXPECT_TRUE(RunUntil([&] { return HasArrived(agent); }, 3.f));
  RunSeconds(1.f);
  EXPECT_TRUE(HasArrived(agent));
  EXPECT_LE(Apart(Where(agent), kNorth), 0.5f);
}

TEST_F(NavAgentTest, EightCrossTheArenaRoundABarrierThatSwitchesOn) {
  // It spans x from -7 to 7, across the lanes at -6, -2, 2 and 6, and is off while the robots set
  // out.
  const auto barrier = Block({0, 1, 0}, {14, 2, 1}, "NavObstacle: {size: [14, 2, 1]}");
  barrier->SetActive(false);
  std::vector<Ref<NavAgent>> agents;
  for (const float z : {-16.f, 16.f}) {
    for (const float x : {-6.f, -2.f, 2.f, 6.f}) {
      agents.push_back(Robot({x, 0, z}));
      agents.back()->SetDestination({x, 0, -z});
    }
  }
  RunSeconds(0.4f);
  barrier->SetActive(true);

  float closest = kInfinity, highest = 0.f;
  const auto allArrived = [&] {
    for (const auto& agent : agents) {
      highest = std::max(highest, Where(agent).y);
      for (const auto& other : agents)
        closest = std::min(closest, agent == other ? kInfinity : Apart(Where(agent), Where(other)));
    }
    return std::ranges::all_of(agents, HasArrived);
  };
  EXPECT_TRUE(RunUntil(allArrived, 8.f));
  for (const auto& agent : agents) EXPECT_LE(Apart(Where(agent), *agent->destination()), 0.6f);
  EXPECT_GT(closest, 1.5f);
  EXPECT_LT(highest, 0.8f);
}

TEST_F(NavAgentTest, TwoThatMeetHeadOnPassWithoutTouching) {
  const auto north = Place(kSouth, "NavAgent: {}")->Get<NavAgent>();
  const auto south = Place(kNorth, "NavAgent: {}")->Get<NavAgent>();
  north->SetDestination(kNorth);
  south->SetDestination(kSouth);
  float closest = kInfinity;
  const auto bothArrived = [&] {
    closest = std::min(closest, Apart(Where(north), Where(south)));
    return HasArrived(north) && HasArrived(south);
  };
  EXPECT_TRUE(RunUntil(bothArrived, 5.f));
  EXPECT_GT(closest, 2.1f);
}

TEST_F(NavAgentTest, OneGivesWayInAPassageTooNarrowForTwo) {
  // The inner faces are at x -1.8 and 1.8 (11 - 9.2), so two boxes 1.6 wide would have 0.4 to
  // spare.
  for (const float x : {-11.f, 11.f}) Block({x, 1.5f, 0}, {18.4f, 3, 8});
  const auto north = Robot(kSouth), south = Robot(kNorth);
  north->SetDestination(kNorth);
  south->SetDestination(kSouth);
  EXPECT_TRUE(RunUntil([&] { return HasArrived(north) && HasArrived(south); }, 8.f));
  EXPECT_LE(Apart(Where(north), kNorth) + Apart(Where(south), kSouth), 1.2f);
}

TEST_F(NavAgentTest, ClimbsARampAndCrossesALink) {
  Block({0, 1.5f, 14}, {12, 3, 12});
  // Tilted by 16.7 degrees, 10.6 units of ramp rise about 3 and reach from z -2 to 8, where the
  // block with its top at 3 begins.
  Block({0, 1.3f, 3}, {8, 0.4f, 10.6f})->SetEuler({-16.7f, 0, 0});
  Block({0, 2.5f, 28}, {10, 1, 10}, "NavSurface: {}");
  // The link ends at z 18 and 25, on either side of the gap from 20 to 23.
  Place({2, 3, 21.5f}, "NavLink: {start: [0, 0, -3.5], end: [0, 0, 3.5]}");
  const auto ghost = Place(kSouth, "NavAgent: {}")->Get<NavAgent>();
  ghost->SetDestination({0, 3, 30});
  EXPECT_TRUE(RunUntil([&] { return HasArrived(ghost); }, 8.f));
  EXPECT_LT(Distance(Where(ghost), {0, 4, 30}), 0.3f);

  const auto robot = Robot(kSouth);
  robot->SetDestination({0, 3, 14});
  EXPECT_TRUE(RunUntil([&] { return HasArrived(robot); }, 4.f));
  RunSeconds(1.f);
  EXPECT_LT(Distance(Where(robot), {0, 3.5f, 14}), 0.7f);
}

TEST_F(NavAgentTest, LeavesAnObstacleThatComesDownOnItAndWaitsAtAClosedOne) {
  const auto agent = Robot({0, 0, -1});
  // It covers z from -4 to 4 and more than the floor's width, so the robot stands in it and no way
  // north is left.
  const auto floor = Place(kZero, "NavObstacle: {size: [50, 2, 8]}");
  EXPECT_FALSE(agent->IsOnMesh());
  ASSERT_TRUE(agent->SetDestination(kNorth));
  RunSeconds(2.f);
  EXPECT_EQ(agent->path().status, NavPath::Status::Partial);
  EXPECT_TRUE(HasArrived(agent));
  EXPECT_LT(Where(agent).z, -4.5f);
  // No new destination is given: the waiting agent must take the opened way by itself.
  Destroy(floor);
  RunSeconds(2.5f);
  EXPECT_LE(Apart(Where(agent), kNorth), 0.5f);
}

TEST_F(NavAgentTest, AskingMovesNothingAndBadInputIsRefused) {
  // The mesh ends short of x 19.5, so being pulled onto it would show as movement.
  const auto agent = Robot({19.5f, 0, 0});
  const Vec3 start = Where(agent);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(kNorth));
  agent->SetEnabled(true);
  NavPath path;
  EXPECT_TRUE(agent->FindPath(kNorth, path));
  EXPECT_FALSE(agent->SetDestination({0, kInfinity, 0}));
  EXPECT_FALSE(agent->Warp({std::nanf(""), 0, 0}));
  RunSeconds(0.2f);
  EXPECT_LT(Apart(Where(agent), start), 0.001f);

  EXPECT_FALSE(agent->Warp({50, 0, 0}));
  EXPECT_FALSE(agent->SetDestination(kNorth));
  EXPECT_TRUE(WasLogged("off the navigation mesh"));
  EXPECT_TRUE(agent->Warp(kSouth));
  // Warp moves the body that carries the agent, and to the exact point, height included.
  EXPECT_LT(Distance(agent->object()->Parent()->Position(), kSouth), 0.001f);
}

}  // namespace
}  // namespace engine
