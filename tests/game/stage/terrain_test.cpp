/*
 * Puts pads, surface grounds, moving platforms and the stage's bounds guard on a level, lets time
 * run, and reads what they did from the robot's body and car physics. Tests with a robot place the
 * pieces and robots first, then call StartLevel, then step. Several pieces have a start delay or a
 * cooldown, so the lengths of the waits are part of what is tested. Baselines such as the top
 * speed or the resting height are taken before the piece acts, and later values are compared with
 * them.
 */
#include "engine/physics/rigid_body.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/stage_bounds_guard.h"
#include "game/stage/terrain/moving_ground.h"
#include "game/stage/terrain/surface_ground.h"
#include "game/stage/terrain/utility_props.h"

namespace qz {
namespace {

// Body and Car go through the robot's current chassis instance, which must exist when they are
// called. Rebuilding a robot gives it a fresh car, so ask again after BuildRobot instead of
// keeping the old reference.
class TerrainTest : public RobotTest {
 protected:
  // Spawns a terrain prefab with optional settings and returns its T. With "ice_ground" and "{w:
  // 8, d: 8}" the text becomes "use: stages/terrain/ice_ground", then a line "with: {w: 8, d: 8}";
  // empty settings leave out the second line. The position is set after the spawn, so nothing that
  // runs during the spawn sees it.
  template <class T>
  Ref<T> Place(std::string_view use, Vec3 at, std::string_view with = "") {
    const Ref<SceneObject> object =
        Spawn(fmt::format("use: stages/terrain/{}{}", use, with.empty() ? "" : fmt::format("\nwith: {}", with)));
    object->SetPosition(at);
    return object->Get<T>();
  }
  static Ref<RigidBody> Body(const Ref<QZRobot>& robot) { return robot->ChassisInstance()->RobotBaseBody(); }
  static CarPhysics& Car(const Ref<QZRobot>& robot) { return *robot->ChassisInstance()->CarPhysics(); }
};

TEST_F(TerrainTest, ASpeedPadFlingsARobotAlongItsArrowsAndLetsItsTyresGoForAMoment) {
  const Ref<AcceleratingPad> pad = Place<AcceleratingPad>("accelerating_pad", {0.f, 0.f, 6.f});
  // Starts 2.5 behind the pad's centre, facing along it.
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, 3.5f});
  StartLevel();
  RunSeconds(0.4f);  // The pad's clock starts with the game's: nothing is boosted in the first third of a second.
  ASSERT_TRUE(pad->IsRobotReached(*robot));
  EXPECT_GT(Body(robot)->Velocity().z, 12.f) << "flung forward along the pad";
  EXPECT_FLOAT_EQ(Car(robot).TireGripFactor, 0.f);
  EXPECT_EQ(pad->GetPointType(), PointType::UtilityPoint);
  EXPECT_NEAR(Dot(pad->GetForceDirection(), kForward), 1.f, 0.01f);
  // Long enough for both the loss of grip and the pad's reach to end.
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(Car(robot).TireGripFactor, 1.f) << "the grip comes back";
  EXPECT_FALSE(pad->IsRobotReached(*robot)) << "it has left the pad";
  EXPECT_GT(robot->ChassisInstance()->object()->Position().z, 12.f);
}

TEST_F(TerrainTest, ARobotAtTheFarEndOfASpeedPadLeavesSlowerThanOneAtItsNearEnd) {
  const Ref<AcceleratingPad> pad = Place<AcceleratingPad>("accelerating_pad", kZero);
  // The robot stands 8 to the side, so the boosts come from the direct calls below, each with its
  // own point along the pad.
  const Ref<QZRobot> robot = Robot("player", true, {8.f, 0.f, 0.f});
  StartLevel();
  RunSeconds(0.5f);
  pad->Boost(robot, {0.f, 0.f, -2.f});
  const float near = Body(robot)->Velocity().z;
  // Outlasts the third of a second during which the pad ignores the same robot.
  RunSeconds(0.4f);
  pad->Boost(robot, {0.f, 0.f, 2.f});
  // The two points lie 4 apart and the speeds differ by 4, so each unit along the pad costs one
  // unit of speed. The second boost leaves the robot slower than the first did, so a boost
  // replaces the forward speed and does not add to it.
  EXPECT_NEAR(near - Body(robot)->Velocity().z, 4.f, 0.01f);
  const Vec3 before = Body(robot)->Velocity();
  pad->Boost(robot, {0.f, 0.f, -2.f});
  EXPECT_EQ(Body(robot)->Velocity(), before) << "not twice within a third of a second";
}

TEST_F(TerrainTest, AJumpingPadThrowsOneRobotUpAndIgnoresTheNextForItsCooldown) {
  const Ref<JumpingPad> pad = Place<JumpingPad>("jumping_pad", kZero);
  // Both robots stand 10 away from the pad, on opposite sides, so that the direct calls to Launch
  // decide who is thrown and when.
  const Ref<QZRobot> first = Robot("player", true, {10.f, 0.f, 0.f});
  const Ref<QZRobot> second = Robot("bot", false, {-10.f, 0.f, 0.f});
  StartLevel();
  RunSeconds(1.f);
  pad->Launch(first);
  Step();
  EXPECT_GT(Body(first)->Velocity().y, 8.f);
  RunSeconds(0.2f);
  pad->Launch(second);
  Step();
  EXPECT_LT(Body(second)->Velocity().y, 1.f) << "the pad is still cooling down";
  // This lifts the pad's own cooldown but not the wait of each robot. A little over 0.2 s has
  // passed since the first launch, less than the third of a second that the first robot must wait.
  pad->SetCooldownTime(0.f);
  const float rising = Body(first)->Velocity().y;
  pad->Launch(first);
  Step();
  // Gravity alone slows the climb within one step, whereas a second launch would have pushed the
  // speed up again.
  EXPECT_LT(Body(first)->Velocity().y, rising) << "the same robot waits a third of a second";
  pad->Launch(second);
  Step();
  EXPECT_GT(Body(second)->Velocity().y, 8.f) << "with no cooldown another robot goes";
  EXPECT_GT(pad->GetSpring(), 0.f) << "the spring is out";
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(pad->GetSpring(), 0.f);
}

TEST_F(TerrainTest, ARobotDrivingOntoAJumpingPadFlies) {
  Place<JumpingPad>("jumping_pad", {0.f, 0.f, 4.f});
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, -4.f});
  StartLevel();
  RunSeconds(0.5f);
  // Set down on the pad after half a second of play, with no driving needed.
  robot->ChassisInstance()->object()->SetPosition({0.f, 0.f, 4.f});
  float highest = 0.f;
  // The height is sampled on every frame for a second, because a single reading at the end could
  // find the robot already back on the floor.
  for (int frame = 0; frame < 60; ++frame) {
    RunSeconds(1.f / 60.f);
    highest = std::max(highest, robot->ChassisInstance()->object()->Position().y);
  }
  EXPECT_GT(highest, 2.f);
}

TEST_F(TerrainTest, AMovablePadFollowsItsPath) {
  // The range gives the reach from the centre on x and z, so [2, 3] swings up to 3 along z here
  // and would swing up to 2 along x in Horizontal mode.
  const Ref<MovablePad> pad = Place<MovablePad>("movable_pad", kZero, "{mode: Vertical, range: [2, 3]}");
  RunFrames(2);
  EXPECT_NEAR(Distance(pad->OffsetAt(0.f), Vec3(0.f, 0.f, 3.f)), 0.f, 1e-5f) << "a cosine: at its far end";
  const Ref<MovablePad> side = Place<MovablePad>("movable_pad", kZero, "{mode: Horizontal, range: [2, 3]}");
  EXPECT_NEAR(Length(side->OffsetAt(0.f)), 0.f, 1e-5f) << "a sine: at its centre";
  const Ref<MovablePad> triangle = Place<MovablePad>("movable_pad", kZero, "{mode: TripleAngle, range: [2, 3]}");
  // The three samples are the middles of the legs of a triangle with corners (0, 0, 3), (-2, 0,
  // -3) and (2, 0, -3), each leg taking one unit of time. At 0.5 the pad is halfway down the first
  // leg: x = (0 - 2) / 2 = -1 and z = (3 - 3) / 2 = 0.
  EXPECT_NEAR(Distance(triangle->OffsetAt(0.5f), Vec3(-1.f, 0.f, 0.f)), 0.f, 1e-5f);
  EXPECT_NEAR(Distance(triangle->OffsetAt(1.5f), Vec3(0.f, 0.f, -3.f)), 0.f, 1e-5f);
  EXPECT_NEAR(Distance(triangle->OffsetAt(2.5f), Vec3(1.f, 0.f, 0.f)), 0.f, 1e-5f);
  const Vec3 start = pad->object()->Position();
  RunSeconds(0.5f);
  EXPECT_GT(Distance(pad->object()->Position(), start), 0.01f) << "it moves";
  EXPECT_NEAR(pad->object()->Position().x, 0.f, 1e-4f) << "only along z";
}

// A surface by the first part of its prefab's name, "ice" for ice_ground, and the factor it puts
// on a car's top speed.
struct GroundCase {
  const char* ground;
  float topSpeed;
};

class GroundTest : public TerrainTest, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundTest, ARobotOnTheGroundDrivesDifferentlyAndGetsItsCarBackWhenItLeaves) {
  const Ref<SurfaceGround> ground =
      Place<SurfaceGround>(fmt::format("{}_ground", GetParam().ground), kZero, "{w: 8, d: 8}");
  const Ref<QZRobot> robot = Robot("player", true, kZero, "PlayerPart");
  StartLevel();
  // Both baselines are read before any time runs, while the ground has not yet touched the car.
  const float top = Car(robot).CarTopSpeedMultiplier;
  const float speed = Car(robot).DriveSpeed();
  RunSeconds(0.3f);
  ASSERT_TRUE(ground->IsOn(*robot));
  EXPECT_FLOAT_EQ(Car(robot).CarTopSpeedMultiplier, top * GetParam().topSpeed);
  EXPECT_FLOAT_EQ(Car(robot).DriveSpeed(), speed * GetParam().topSpeed) << "the car drives slower";
  EXPECT_FALSE(robot->ChassisInstance()->object()->GetAllInChildren<WheelGroundEffect>().empty()) << "wheel effects";
  // Moves the chassis, which is what the ground tracks, well clear of the 8 by 8 patch.
  robot->ChassisInstance()->object()->SetPosition({0.f, 0.5f, 20.f});
  RunSeconds(0.3f);
  EXPECT_FALSE(ground->IsOn(*robot));
  EXPECT_FLOAT_EQ(Car(robot).CarTopSpeedMultiplier, top);
  EXPECT_FLOAT_EQ(Car(robot).FrontTireGripMultiplier, 1.f);
  // The wheel effects may outlast the slowdown: the car is itself again after 0.3 s, but the
  // effects get another 1.5 s to go.
  RunSeconds(1.5f);
  EXPECT_TRUE(robot->ChassisInstance()->object()->GetAllInChildren<WheelGroundEffect>().empty());
}

TEST_P(GroundTest, ARobotRebuiltOnTheGroundIsNotSpedUpWhenItLeaves) {
  const Ref<SurfaceGround> ground =
      Place<SurfaceGround>(fmt::format("{}_ground", GetParam().ground), kZero, "{w: 8, d: 8}");
  const Ref<QZRobot> robot = Robot("player", true, kZero, "PlayerPart");
  StartLevel();
  RunSeconds(0.3f);
  ASSERT_TRUE(ground->IsOn(*robot));
  // The robot's own object is moved here, not the chassis, because the rebuild replaces the
  // chassis.
  robot->object()->SetPosition({0.f, 0.f, 20.f});
  robot->BuildRobot(false);  // A respawn away from the ground.
  // Read from the new car, so this is the value that must survive the old ground's letting go.
  const float top = Car(robot).CarTopSpeedMultiplier;
  RunSeconds(0.5f);
  EXPECT_FALSE(ground->IsOn(*robot));
  EXPECT_FLOAT_EQ(Car(robot).CarTopSpeedMultiplier, top) << "leaving undoes nothing on the fresh car";
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundTest,
                         testing::Values(GroundCase{"ice", 0.375f}, GroundCase{"mud", 0.5f}, GroundCase{"sand", 0.5f}));

TEST_F(TerrainTest, IceTakesTheGripAndDragAndGroundsCompose) {
  const Ref<SurfaceGround> ice = Place<SurfaceGround>("ice_ground", kZero, "{w: 8, d: 8}");
  const Ref<SurfaceGround> mud = Place<SurfaceGround>("mud_ground", {0.f, 0.f, 30.f}, "{w: 8, d: 8}");
  const Ref<QZRobot> robot = Robot("player", true, kZero, "PlayerPart");
  StartLevel();
  const float top = Car(robot).CarTopSpeedMultiplier;
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Car(robot).FrontTireGripMultiplier, 0.05f);
  EXPECT_FLOAT_EQ(Car(robot).RearTireGripMultiplier, 0.1f);
  EXPECT_FLOAT_EQ(Car(robot).Drag(), 0.5f);
  // Written from outside while on the ice, to show that the ground holds the drag and does not set
  // it just once on entry.
  Car(robot).SetDrag(3.f);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(Car(robot).Drag(), 0.5f) << "ice sets it back on every step";
  Body(robot)->SetVelocity({5.f, 0.f, 0.f});
  Step(5);
  EXPECT_GT(Body(robot)->Velocity().x, 2.f) << "a push slides on";
  robot->ChassisInstance()->object()->SetPosition({0.f, 0.5f, 30.f});
  RunSeconds(0.3f);
  EXPECT_TRUE(mud->IsOn(*robot));
  EXPECT_FALSE(ice->IsOn(*robot));
  // Half of the original value. Had the ice's factor stayed on, the result would be 0.375 * 0.5 =
  // 0.1875 of it.
  EXPECT_FLOAT_EQ(Car(robot).CarTopSpeedMultiplier, top * 0.5f);
  // Off the ice the drag is 2, so the 3 written above has not leaked through.
  EXPECT_FLOAT_EQ(Car(robot).Drag(), 2.f);
}

TEST_F(TerrainTest, ASlidingPlatformCrossesItsTravelPausesAtEachEndAndCarriesARobot) {
  const Ref<MovingGround> ground =
      Place<MovingGround>("moving_ground", {0.f, 0.05f, 0.f}, "{travel: 6, speed: [1.5, 1.5]}");
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.5f, 0.f}, "PlayerPart");
  StartLevel();
  RunSeconds(1.f);
  ASSERT_NEAR(ground->MovingDistance(), 6.f, 0.01f);
  const Ref<SceneObject> platform = ground->object()->FindChild("Platform");
  EXPECT_NEAR(platform->Position().x, 0.f, 0.01f) << "still before its start delay";
  RunSeconds(4.2f);  // The delay ends; half the travel from the middle to its first end takes 2 s.
  RunSeconds(2.f);
  // The absolute value is used because the platform may set out towards either side. The travel of
  // 6 is centred on the start, so an end lies 3 away.
  EXPECT_NEAR(std::abs(platform->Position().x), 3.f, 0.1f) << "at an end";
  EXPECT_GT(std::abs(robot->ChassisInstanceTransform()->Position().x), 1.5f) << "the robot on it is carried";
  const float end = platform->Position().x;
  RunSeconds(0.2f);  // It arrived at about 7 s and waits half a second.
  EXPECT_NEAR(platform->Position().x, end, 0.05f) << "pausing";
  // The pause ends at about 7.5 s and the clock now reads 9.4 s: some 1.9 s at 1.5 a second is
  // 2.85 back from the end, close to the middle again.
  RunSeconds(2.f);
  EXPECT_LT(std::abs(platform->Position().x), 2.f) << "on its way back";
}

// A robot that steers about on a moving floor is carried as one that stands still, and never sinks into it.
TEST_F(TerrainTest, ARobotDrivingAboutOnAMovingPlatformRidesOnTop) {
  for (const auto& [use, at] :
       {std::pair("moving_ground", Vec3(0.f, 0.05f, 0.f)), std::pair("top_down_ground", Vec3(0.f, 1.5f, 0.f))}) {
    SCOPED_TRACE(use);
    // The doubled braces come out of the formatting as single ones, giving "with: {speed: [1.5,
    // 1.5]}".
    const Ref<SceneObject> ground = Spawn(fmt::format("use: stages/terrain/{}\nwith: {{speed: [1.5, 1.5]}}", use));
    ground->SetPosition(at);
    const Ref<SceneObject> platform = ground->FindChild("Platform");
    const Vec3 top = platform->Position();
    const Ref<QZRobot> robot = Robot("player", true, top + Vec3(0.f, 0.2f, 0.f), "PlayerPart");
    StartLevel();
    RunSeconds(1.f);
    CarPhysics& car = Car(robot);
    // Where the body rests against the deck, which the drive must keep.
    const float rest = Body(robot)->Position().y - platform->Position().y;
    // lowest is the deepest the body dropped below its resting height over the deck, furthest its
    // largest distance from the deck's centre along the floor, and travel the platform's largest
    // distance from its start.
    float lowest = kInfinity, furthest = 0.f, travel = 0.f;
    // Makes 24 turns of 20 steps, 480 in all. Reversing every turn keeps the robot near the centre
    // while it is never at rest.
    for (int turn = 0; turn < 24; ++turn) {
      car.SetInputDir(turn % 2 == 0 ? kForward : kBack);
      car.SetAccelInput(0.2f);
      for (int step = 0; step < 20; ++step) {
        Step();
        const Vec3 at = Body(robot)->Position();
        lowest = std::min(lowest, at.y - platform->Position().y - rest);
        travel = std::max(travel, Distance(platform->Position(), top));
        // Both heights are flattened, so a lift's rise does not count as leaving it.
        furthest = std::max(furthest, Distance(WithY(at, 0.f), WithY(platform->Position(), 0.f)));
      }
    }
    EXPECT_GT(travel, 2.f) << "the platform moved";
    EXPECT_GT(lowest, -0.05f) << "sank into it";
    EXPECT_LT(furthest, 2.5f) << "left it";
    // The robot goes first, since a robot on board hangs under the platform's moving root. Both
    // must be gone before the next pass spawns its own.
    DestroyNow(robot->object());
    DestroyNow(ground);
  }
}

TEST_F(TerrainTest, ARobotDrivesFromTheFloorOntoASlidingDeckSetJustAboveIt) {
  const Ref<MovingGround> ground = Place<MovingGround>("moving_ground", {0.f, 0.05f, 0.f});
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, -5.f}, "PlayerPart");
  StartLevel();
  RunSeconds(0.5f);
  // The resting height on the bare floor, against which the deck's 0.05 shows up later.
  const float rest = Body(robot)->Position().y;
  CarPhysics& car = Car(robot);
  car.SetInputDir(kForward);
  car.SetAccelInput(0.3f);
  // A robot counts as on board once its chassis is parented to the deck's moving root.
  EXPECT_TRUE(RunUntil([&] { return robot->ChassisInstanceTransform()->Parent() == ground->MovingRoot(); }, 3.f));
  // Drives on a little so that the whole robot is past the edge, then lets it settle before its
  // height is read.
  RunSeconds(0.3f);
  car.ClearInputs();
  RunSeconds(0.2f);
  EXPECT_NEAR(Body(robot)->Position().y - rest, 0.05f, 0.02f) << "on the deck";
  EXPECT_GT(Body(robot)->Position().z, -2.f);
}

// At 7.3 a second the travel of 3 takes about 0.41 s and need not end on a whole step. The
// tolerance of 0.01 shows that the lift is held at its end and does not stop wherever the last
// step carried it.
TEST_F(TerrainTest, ALiftThatRunsOnceStopsAtTheTopEvenWhenItMovesFast) {
  const Ref<TopDownGround> lift =
      Place<TopDownGround>("top_down_ground", {0.f, 1.5f, 0.f}, "{travel: 3, speed: [7.3, 7.3], once: true}");
  const Ref<SceneObject> platform = lift->object()->FindChild("Platform");
  RunSeconds(1.f);
  EXPECT_NEAR(platform->Position().y, 0.f, 0.01f) << "waiting to start";
  RunSeconds(2.f);
  EXPECT_TRUE(lift->HasRunOnce());
  EXPECT_NEAR(platform->Position().y, 3.f, 0.01f);
  RunSeconds(3.f);
  EXPECT_NEAR(platform->Position().y, 3.f, 0.01f) << "it stays up";
}

// The foundry's goods lift takes a robot from the floor up to its dock and back down; at the top the robot drives
// off onto the dock.
TEST_F(TerrainTest, TheFoundryLiftCarriesARobotUpToItsDockAndBackDown) {
  const Ref<SceneObject> stage = Spawn("use: stages/duel/foundry_springs");
  const Ref<TopDownGround> lift = stage->FindChild("Lift")->Get<TopDownGround>();
  const Ref<SceneObject> deck = lift->object()->FindChild("Platform");
  const Ref<QZRobot> robot = Robot("player", true, deck->Position() + Vec3(0.f, 0.2f, 0.f), "PlayerPart");
  StartLevel();
  RunSeconds(1.f);
  ASSERT_EQ(robot->ChassisInstanceTransform()->Parent(), lift->MovingRoot()) << "on board";
  const float rest = Body(robot)->Position().y;
  // Follows one full ride up and down, then waits for the next arrival at the top before driving
  // off.
  EXPECT_TRUE(RunUntil([&] { return Body(robot)->Position().y - rest > 1.45f; }, 4.f)) << "up to the dock";
  EXPECT_TRUE(RunUntil([&] { return Body(robot)->Position().y - rest < 0.05f; }, 4.f)) << "and back down";
  EXPECT_TRUE(RunUntil([&] { return deck->Position().y > 1.54f; }, 4.f));
  // The dock lies north of the lift.
  CarPhysics& car = Car(robot);
  car.SetInputDir(kForward);
  car.SetAccelInput(0.5f);
  // North is +z, and 4 past the deck's centre is clear of the lift.
  EXPECT_TRUE(RunUntil([&] { return Body(robot)->Position().z > deck->Position().z + 4.f; }, 3.f));
  car.ClearInputs();
  EXPECT_TRUE(RunUntil([&] { return deck->Position().y < 0.1f; }, 4.f)) << "the lift goes down";
  // Still parented to the lift, the robot would have been carried down with it.
  EXPECT_NE(robot->ChassisInstanceTransform()->Parent(), lift->MovingRoot()) << "off the lift";
  EXPECT_NEAR(Body(robot)->Position().y - rest, 1.45f, 0.1f) << "standing on the dock";
}

TEST_F(TerrainTest, ARobotThatLeavesTheStageDies) {
  const Ref<StageBoundsGuard> guard = Spawn("components: [StageBoundsGuard]")->Get<StageBoundsGuard>();
  const Ref<QZRobot> inside = Robot("player", true, {18.f, 0.f, 26.f});
  const Ref<QZRobot> thrown = Robot("bot", false, {10.f, 0.f, 0.f});
  const Ref<QZRobot> elsewhere = Robot("bot", false, {200.f, 0.f, 0.f});
  StartLevel();
  RunSeconds(1.f);
  // Thrown out after a full second inside, since the guard has to have seen a robot on the stage
  // before its leaving counts. The robot at x = 200 never was inside and so is spared.
  thrown->ChassisInstance()->RobotBaseBody()->SetPosition({40.f, 0.f, 0.f});
  RunSeconds(1.f);
  EXPECT_FALSE(inside->IsDead());
  EXPECT_TRUE(thrown->IsDead());
  EXPECT_FALSE(elsewhere->IsDead()) << "a robot that was never on the stage is not the stage's";
  EXPECT_FALSE(guard->Contains({0.f, -7.f, 0.f})) << "through the floor";
}

}  // namespace
}  // namespace qz
