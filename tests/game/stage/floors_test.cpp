/*
 * Puts robots on shipped moving floors and portals and checks over simulated seconds how they are
 * carried, tipped or sent on. A carried robot's chassis becomes a child of the moving part, so its
 * parent tells whether it is on board. Several cases run two lives: Respawn builds the robot
 * afresh, and the floor must let go of the old chassis and take up the new one. Waits within a
 * case add up against the floor's own cycle, so changing one shifts each check after it.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/terrain/portal.h"
#include "game/stage/terrain/tilting_floors.h"
#include "game/stage/terrain/turning_grounds.h"

namespace qz {
namespace {

/// The moving floors of the shipped templates, with robots on them.
class FloorsTest : public RobotTest {
 protected:
  // The template's parameters go in as a second line of the spawn text; without any, that line is
  // left out and the template keeps its defaults.
  Ref<SceneObject> Place(std::string_view use, Vec3 at, std::string_view with = "") {
    const Ref<SceneObject> object =
        Spawn(fmt::format("use: stages/terrain/{}{}", use, with.empty() ? "" : fmt::format("\nwith: {}", with)));
    object->SetPosition(at);
    return object;
  }
  // Asked for at each use and not kept, because a respawn replaces the chassis.
  static Ref<SceneObject> Body(const Ref<QZRobot>& robot) { return robot->ChassisInstanceTransform(); }
  /// A respawn where it stands: the robot is built afresh.
  static void Respawn(const Ref<QZRobot>& robot, Vec3 at) {
    // Moved before the build, so that the new chassis is made at the new place.
    robot->object()->SetPosition(at);
    robot->BuildRobot(false);
  }
  static float Yaw(const Ref<SceneObject>& object) { return ToEuler(object->Rotation()).y; }
};

TEST_F(FloorsTest, ATurntableTurnsTheRobotOnItRoundWithItAndLetsItGoWhenItDrivesOff) {
  const Ref<SceneObject> table = Place("rotating_ground", kZero, "{spin: 45}");
  // Off the centre by 2.5, so that turning moves the robot along an arc that can be measured.
  const Ref<QZRobot> robot = Robot("player", true, {2.5f, 0.5f, 0.f}, "PlayerPart");
  StartLevel();
  for (int life = 0; life < 2; ++life) {
    RunSeconds(0.3f);
    ASSERT_EQ(Body(robot)->Parent(), table->FindChild("Carrier")) << "on board, life " << life;
    const Vec3 from = Body(robot)->Position();
    RunSeconds(2.f);
    const Vec3 to = Body(robot)->Position();
    // Heights are dropped so that bouncing does not count. The table's axis is at the origin, so
    // positions serve as arms: 45 degrees a second for 2 s gives 90.
    const float turned = SignedAngle(Vec3(from.x, 0.f, from.z), Vec3(to.x, 0.f, to.z), kUp);
    EXPECT_NEAR(turned, 90.f, 12.f) << "carried a quarter round in 2 s, life " << life;
    EXPECT_NEAR(Length(Vec3(to.x, 0.f, to.z)), Length(Vec3(from.x, 0.f, from.z)), 0.4f) << "at the same radius";
    Body(robot)->SetPosition({0.f, 0.5f, 14.f});
    RunSeconds(0.3f);
    EXPECT_NE(Body(robot)->Parent(), table->FindChild("Carrier")) << "off it, life " << life;
    // Leaving the carrier must not leave any of its scale on the chassis.
    EXPECT_EQ(Body(robot)->LocalScale(), Vec3(1.f));
    Respawn(robot, {2.5f, 0.f, 0.f});
  }
}

TEST_F(FloorsTest, ARobotThatDrivesOntoATurntableAndStopsIsTurnedWithIt) {
  const Ref<SceneObject> table = Place("rotating_ground", kZero, "{spin: 45}");
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, -7.f}, "PlayerPart");
  StartLevel();
  const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
  car->SetInputDir(kForward);
  car->SetAccelInput(1);
  // Drives until it is well onto the table, for at most 180 frames; if it never gets there, the
  // check of its parent below fails.
  for (int frame = 0; frame < 180 && Body(robot)->Position().z < -2.f; ++frame) RunFrames(1);
  car->SetAccelInput(0);
  car->SetInputDir(kZero);
  RunSeconds(0.5f);
  ASSERT_EQ(Body(robot)->Parent(), table->FindChild("Carrier")) << "it drove up the rim";
  const Vec3 from = Body(robot)->Position();
  RunSeconds(2.f);
  const Vec3 to = Body(robot)->Position();
  EXPECT_NEAR(SignedAngle(Vec3(from.x, 0.f, from.z), Vec3(to.x, 0.f, to.z), kUp), 90.f, 12.f);
  EXPECT_GT(to.y, 0.f) << "still on the deck";
}

TEST_F(FloorsTest, ARobotOnTheSwingingGangwaySwingsWithItAndComesBackOffIt) {
  const Ref<SceneObject> swing = Place("swing_gangway", kZero, "{arc: 50}");
  const Ref<SceneObject> gangway = swing->FindChild("Gangway");
  const Ref<QZRobot> robot = Robot("player", true, {8.f, 0.4f, 0.f}, "PlayerPart");
  StartLevel();
  // A life lasts 0.5 + 4.5 + 0.3 + 4.7 = 10 s, one whole cycle, so both lives meet the gangway at
  // the same point of its swing. A change to one wait has to be made up in another.
  for (int life = 0; life < 2; ++life) {
    RunSeconds(0.5f);
    ASSERT_EQ(Body(robot)->Parent(), gangway) << "life " << life;
    RunSeconds(4.5f);  // Out to its full swing at 5 s into each cycle.
    const Vec3 at = Body(robot)->Position();
    EXPECT_NEAR(Yaw(gangway), 50.f, 3.f);
    // The robot starts on +x, so its angle from there should match the gangway's own yaw.
    EXPECT_NEAR(SignedAngle(kRight, Vec3(at.x, 0.f, at.z), kUp), 50.f, 6.f) << "swung with it, life " << life;
    Body(robot)->SetPosition({-10.f, 0.5f, -10.f});
    RunSeconds(0.3f);
    EXPECT_NE(Body(robot)->Parent(), gangway);
    RunSeconds(4.7f);  // Back to where the cycle starts.
    Respawn(robot, {8.f, 0.f, 0.f});
  }
}

TEST_F(FloorsTest, ASeeSawTipsTowardTheRobotOnItAndLevelsWhenItHasGone) {
  const Ref<SceneObject> seesaw = Place("see_saw", kZero, "{tilt: 9}");
  const Ref<SeeSawStage> stage = seesaw->Get<SeeSawStage>();
  const Ref<SceneObject> axis = seesaw->FindChild("Axis");
  const Ref<QZRobot> robot = Robot("player", true, {3.f, 0.8f, 0.f}, "PlayerPart");
  StartLevel();
  RunSeconds(2.5f);
  EXPECT_FALSE(stage->IsCanRotation()) << "it waits 3 s";
  EXPECT_NEAR(ToEuler(axis->LocalRotation()).z, 0.f, 0.01f);
  for (int life = 0; life < 2; ++life) {
    RunSeconds(1.5f);
    // A positive turn about z lifts +x, so weight on that side gives a negative angle, here held
    // at the limit of 9.
    EXPECT_FLOAT_EQ(stage->TargetAngle(), -9.f) << "weight on +x tips it down that way, to its limit";
    // Euler angles are read from 0 to 360, so -9 appears as 351.
    EXPECT_NEAR(ToEuler(axis->LocalRotation()).z, 351.f, 1.5f) << "tipped, life " << life;
    Body(robot)->SetPosition({0.f, 0.5f, 14.f});
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(stage->TargetAngle(), 0.f);
    // The angle between the rotations is used because near level an Euler angle could read either
    // 0 or almost 360.
    EXPECT_NEAR(Angle(axis->LocalRotation(), kNoRotation), 0.f, 0.5f) << "level again";
    Respawn(robot, {3.f, 0.3f, 0.f});
  }
}

TEST_F(FloorsTest, TheFirstRobotReportedOnASeeSawOutweighsAnEqualOneOpposite) {
  const Ref<SceneObject> seesaw = Place("see_saw", kZero, "{tilt: 30}");
  const Ref<SeeSawStage> stage = seesaw->Get<SeeSawStage>();
  const Ref<QZRobot> east = Robot("player", true, {1.f, 0.8f, 0.f}, "PlayerPart");
  const Ref<QZRobot> west = Robot("bot", false, {-1.f, 0.8f, 0.f}, "EnemyPart");
  RunFrames(2);
  const auto collider = [](const Ref<QZRobot>& robot) { return robot->ChassisInstance()->Colliders().front(); };
  // The torque is scaled by 10 after each robot: -(m d² 1.5) 10, then (that + m d² 1.5) 10.
  stage->ApplyCarTilt({collider(east), collider(west)});
  // The lever arm, measured in the see-saw's own space; its sign tells the side.
  const float d = seesaw->PointToLocal(collider(east)->object()->Position()).x;
  // With w = d² 1.5 for a mass of 1, the steps give -10w, then (-10w + w) 10 = -90w. At d = 1 that
  // is -135, which the clamp holds at -30. Writing d² as d |d| keeps the side's sign.
  const float expected = -90.f * d * std::abs(d) * 1.5f;
  EXPECT_NEAR(stage->TargetAngle(), std::clamp(expected, -30.f, 30.f), 0.1f);
  EXPECT_LT(stage->TargetAngle(), 0.f) << "toward the east robot, reported first";
  const float before = stage->TargetAngle();
  stage->ApplyCarTilt({Spawn("components: [BoxCollider: 1]")->Get<Collider>()});
  // The last angle is kept; a weight of zero worked into a new angle would have levelled the
  // see-saw instead.
  EXPECT_EQ(stage->TargetAngle(), before) << "scenery without a body weighs nothing";
}

TEST_F(FloorsTest, ATiltingPlateTipsHoldsAndLevelsOnItsCycle) {
  // With the random choice off and the direction given, the axis and sign of the tilt are known
  // beforehand.
  const Ref<SceneObject> floor = Place("tilted_floor", kZero, "{angle: 7, random: false, direction: Forward}");
  const Ref<SceneObject> plate = floor->FindChild("Plate");
  RunSeconds(4.9f);
  EXPECT_NEAR(Angle(plate->LocalRotation(), kNoRotation), 0.f, 0.01f) << "flat for the first 5 s";
  RunSeconds(0.9f);
  EXPECT_NEAR(ToEuler(plate->LocalRotation()).x, 7.f, 0.1f) << "forward tips about +x";
  // That makes 4.9 + 0.9 + 2.3 = 8.1 s, just past the end of levelling at 5 + 2.2 + 0.8 = 8 s.
  RunSeconds(2.3f);  // It holds 2.2 s from the start of the tilt, then levels over 0.8 s.
  EXPECT_NEAR(Angle(plate->LocalRotation(), kNoRotation), 0.f, 0.1f);
  RunSeconds(5.f);
  EXPECT_GT(Angle(plate->LocalRotation(), kNoRotation), 6.f) << "and again";
}

TEST_F(FloorsTest, APortalTakesARobotHiddenToTheOtherArchAndNotStraightBack) {
  const Ref<SceneObject> pair = Place("portals", kZero, "{a: [0, 0, -8], b: [12, 0, 8], turnA: 0, turnB: 0}");
  const Ref<PortalGate> gate = pair->Get<PortalGate>();
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, -14.f}, "PlayerPart");
  StartLevel();
  for (int life = 0; life < 2; ++life) {
    RunSeconds(1.6f);  // Past any cooldown of the life before.
    Body(robot)->SetPosition({0.f, 0.1f, -8.f});
    // Short enough to catch the robot in transit: it has left the first arch but not yet come out,
    // which the next wait of 0.4 s covers.
    RunSeconds(0.25f);
    // Looked up by chassis, so the second life needs an entry for its new one. The same entry is
    // read again after the arrival.
    const CarInfoTeleport* info = gate->InfoCarTeleport(robot->ChassisInstance());
    ASSERT_TRUE(info) << "life " << life;
    EXPECT_TRUE(std::ranges::none_of(info->MeshRenderers, [](const Ref<Mesh>& mesh) { return mesh->IsEnabled(); }))
        << "hidden in transit";
    // Kinematic while hidden, so that physics does not move it on the way.
    EXPECT_TRUE(Body(robot)->Get<RigidBody>()->IsKinematic());
    RunSeconds(0.4f);
    EXPECT_LT(Distance(Body(robot)->Position(), {12.f, 0.f, 8.f}), 0.6f) << "at the other arch, life " << life;
    EXPECT_FALSE(Body(robot)->Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(std::ranges::all_of(info->MeshRenderers, [](const Ref<Mesh>& mesh) { return mesh->IsEnabled(); }));
    const Vec3 velocity = Body(robot)->Get<RigidBody>()->Velocity();
    EXPECT_LT(Length(Vec3(velocity.x, 0.f, velocity.z)), 0.5f) << "at rest";
    // It stands in the second arch all this time; without a refusal there it would be sent back to
    // the first.
    RunSeconds(0.5f);
    EXPECT_LT(Distance(Body(robot)->Position(), {12.f, 0.f, 8.f}), 1.5f) << "the arch it came out of refuses it";
    Respawn(robot, {0.f, 0.f, -14.f});
  }
  // Two trips have started here by now, so a count of 1 means that the effect was reused and not
  // made anew.
  EXPECT_EQ(pair->FindChild("PortalA")->Get<PortalLink>()->TeleportVFXs().size(), 1u) << "one effect, used again";
}

}  // namespace
}  // namespace qz
