/*
 * Puts joints through simulated physics steps and checks where the bodies end up. The weapon tests
 * share a robot that SetUp places on a floor; Circle drives it and lets a test act on one of its
 * pieces in the same step, so the joints are tried on a moving carrier. The later tests spawn
 * single bodies from text descriptions and compare their poses or velocities with values that can
 * be worked out by hand.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

/// A robot that drives in a circle.
class WeaponJointTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Floor();
    robot = Robot({0, 0.5f, 0});
  }
  Ref<RigidBody> Part(std::string_view name) { return robot->object()->FindChild(name)->Get<RigidBody>(); }
  // The heading is taken from the robot's own rotation each step, so its slight sideways part
  // bends the path into a circle; multiplying by (1, 0, 1) drops any vertical part. The closing
  // height check catches joint forces that lift the robot or press it into the floor.
  void Circle(int steps, const std::function<void()>& also = [] {}) {
    Step(steps, [&] {
      Drive(robot, robot->Rotation() * Vec3(0.15f, 0, 1) * Vec3(1, 0, 1));
      also();
    });
    EXPECT_NEAR(robot->Position().y, 0.5f, 0.05f);
  }

  Ref<RigidBody> robot;
};

TEST_F(WeaponJointTest, AHammerSwingsBetweenItsLimits) {
  const auto hammer = Part("Hammer");
  // The position check shows that the hinge holds its mount at the end of the swing; the returned
  // angle is measured against the robot's up, about its right axis.
  const auto swing = [&](int steps, float push) {
    Circle(steps, [&] { hammer->AddTorque(hammer->object()->Right() * push, ForceMode::VelocityChange); });
    EXPECT_VEC_NEAR(hammer->object()->LocalPosition(), Vec3(0, 0.7f, 0), 0.02f);
    return SignedAngle(robot->object()->Up(), hammer->object()->Up(), robot->object()->Right());
  };
  EXPECT_NEAR(swing(12, 30.f), 95.f, 1.f);
  // This swing starts from the stop at 95 that the first one reached, so the weaker push has to
  // cover 115 degrees.
  EXPECT_NEAR(swing(40, -6.f), -20.f, 1.f);
}

TEST_F(WeaponJointTest, AFistPunchesToItsTargetWithinItsLimitAndForce) {
  const auto piston = Part("Fist")->Get<ConfigurableJoint>();
  // A drive target of -2 on z moves the fist 2 forward, hence the negated target. The result is
  // the offset from the fist's rest position on the robot.
  const auto reach = [&](float limit, float target) {
    piston->linearLimit = limit;
    piston->targetPosition = {0, 0, -target};
    Circle(10);
    return piston->object()->LocalPosition() - Vec3(0.7f, 0, 1.8f);
  };
  // The limit wins over the target: limit 0 holds the fist although the target is 2, and limit 1
  // stops it at 1. The calls build on each other, and the last of these four brings the fist home
  // for the force test.
  EXPECT_VEC_NEAR(reach(0, 2), kZero, 0.02f);
  EXPECT_VEC_NEAR(reach(3, 2), Vec3(0, 0, 2), 0.05f);
  EXPECT_VEC_NEAR(reach(1, 2), Vec3(0, 0, 1), 0.02f);
  EXPECT_VEC_NEAR(reach(1, 0), kZero, 0.05f);
  piston->zDrive.maxForce = 10.f;
  EXPECT_NEAR(reach(3, 2).z, 0.11f, 0.05f);
}

TEST_F(WeaponJointTest, ABladeSpinsUpToItsTopSpeedAndStaysLevel) {
  const auto blade = Part("Blade");
  // Without a cap, 100 steps of 0.02 s at this acceleration would give a spin of 200, well beyond
  // the 60 expected below.
  Circle(100, [&] { blade->AddTorque(kUp * 100.f, ForceMode::Acceleration); });
  EXPECT_VEC_NEAR(blade->AngularVelocity(), kUp * 60.f, 0.5f);
  EXPECT_GT(blade->object()->Up().y, 0.999f);
  EXPECT_VEC_NEAR(blade->object()->LocalPosition(), Vec3(0, 0.1f, -2.3f), 0.02f);
}

// A piece frozen in place, as a weapon is held still for a while, is carried by its robot and holds its joint by that
// alone: the robot drives on at full speed.
TEST_F(WeaponJointTest, ARobotDrivesAtFullSpeedWithAFrozenPieceThatStaysOnItsMount) {
  const auto hammer = Part("Hammer");
  hammer->SetKinematic(true);
  float travelled = 0.f;
  Vec3 last = robot->Position();
  Circle(50, [&] {
    travelled += Distance(robot->Position(), last);
    last = robot->Position();
  });
  // The first callback compares the start position with itself, so 50 callbacks measure only 49
  // steps of travel at speed 16.
  EXPECT_NEAR(travelled, 49 * 16.f * Time::kPhysicsStep, 0.2f);
  EXPECT_VEC_NEAR(hammer->object()->LocalPosition(), Vec3(0, 0.7f, 0), 1e-3f);
  EXPECT_LT(Angle(hammer->object()->LocalRotation(), Quat()), 0.1f);
  // Let go, it swings again.
  hammer->SetKinematic(false);
  Circle(10, [&] { hammer->AddTorque(hammer->object()->Right() * 30.f, ForceMode::VelocityChange); });
  EXPECT_GT(SignedAngle(robot->object()->Up(), hammer->object()->Up(), robot->object()->Right()), 30.f);
}

TEST_F(WeaponJointTest, WeaponsStayOnARobotThatIsTeleportedOrGrows) {
  Circle(5);
  robot->object()->SetPose({50, 0.5f, 50}, FromEuler(0, 120, 0));
  for (const float scale : {1.f, 1.3f, 1.6f, 2.f}) {
    robot->object()->SetLocalScale(Vec3(scale));
    Step(2);
    // Local positions leave out the robot's own scale, so the same mount point is expected at
    // every size.
    EXPECT_VEC_NEAR(Part("Fist")->object()->LocalPosition(), Vec3(0.7f, 0, 1.8f), 0.03f);
  }
  Step(50);
  // At scale 2 the robot's resting height doubles from 0.5 to 1.
  EXPECT_VEC_NEAR(robot->Position(), Vec3(50, 1, 50), 0.2f);
}

using JointTest = PhysicsTest;

TEST_F(JointTest, AHingeMotorTurnsAndASpringHolds) {
  const auto wheel =
      Body({0, 5, 0}, "BoxCollider, {HingeJoint: {axis: [0, 0, 1], drive: {damper: 100}, targetSpeed: 90}}");
  const auto flap = Body({5, 5, 0}, "BoxCollider, {HingeJoint: {drive: {spring: 500, damper: 20}, targetAngle: 170}}");
  Step(50);
  // Fifty steps of 0.02 s make one second, in which 90 degrees per second turns the wheel by 90.
  EXPECT_LT(Angle(wheel->Rotation(), AngleAxis(90, kForward)), 2.f);
  EXPECT_LT(Angle(flap->Rotation(), AngleAxis(170, kRight)), 1.f);
  EXPECT_VEC_NEAR(wheel->Position(), Vec3(0, 5, 0), 0.01f);
}

TEST_F(JointTest, ALimbHangsAtItsSwingLimit) {
  const auto arm = Body({1, 5, 0}, "{CapsuleCollider: {axis: X, radius: 0.2}}, {RagdollJoint: {anchor: [-1, 0, 0]}}");
  Step(100);
  EXPECT_NEAR(Angle(arm->object()->Right(), kRight), 40.f, 1.f);
  // The anchor lies at (-1, 0, 0) on a body placed at x = 1, so the arm hangs from the world point
  // (0, 5, 0).
  EXPECT_VEC_NEAR(arm->object()->PointToWorld(kLeft), Vec3(0, 5, 0), 0.01f);
}

TEST_F(JointTest, TheConnectedBodyChangesLiveAndLetsGoWhenDestroyed) {
  const auto load = Body({0, 5, 0}, "BoxCollider, FixedJoint");
  const auto crane = Body({0, 8, 0}, "BoxCollider", "kinematic: true");
  Step(10);
  load->Get<Joint>()->SetConnectedBody(crane);
  Step(50, [&] { crane->MovePosition(crane->Position() + kRight * 0.1f); });
  // The crane moved 50 * 0.1 = 5 to the right, and the load kept the 3 below it that it had when
  // they were connected.
  EXPECT_VEC_NEAR(load->Position(), Vec3(5, 5, 0), 0.01f);
  // The anchor is in the crane's space: 2 below its height of 8 puts the load at 6.
  load->Get<Joint>()->SetConnectedAnchor({0, -2, 0});
  Step(2);
  EXPECT_VEC_NEAR(load->Position(), Vec3(5, 6, 0), 0.01f);
  DestroyNow(crane->object());
  Step(50);
  EXPECT_LT(load->Position().y, 2.f);
}

TEST_F(JointTest, AMountedPieceTiesItselfToTheBodyThatCarriesIt) {
  const auto carrier = Body({0, 1, 0}, "BoxCollider", "kinematic: true");
  // The mount has no body of its own, so the search for a body above has to pass through it to the
  // carrier.
  const Ref<SceneObject> mount = Spawn("name: Mount", carrier->object());
  const auto arm = Put({0, 2, 0}, "RigidBody, BoxCollider, {HingeJoint: {connectToBodyAbove: true}}", mount);
  EXPECT_EQ(arm->Get<Joint>()->connectedBody(), carrier);
  Step(20, [&] { carrier->MovePosition(carrier->Position() + kForward * 0.1f); });
  EXPECT_VEC_NEAR(arm->Position(), Vec3(0, 2, 2), 0.05f);
  // Loose, it keeps to the world.
  EXPECT_FALSE(Body({5, 5, 0}, "BoxCollider, {FixedJoint: {connectToBodyAbove: true}}")->Get<Joint>()->connectedBody());
}

TEST_F(JointTest, AMassScaleDecidesWhoFeelsAPush) {
  const auto base = Body(kZero, "BoxCollider", "useGravity: false");
  const auto arm = Body(kRight, "BoxCollider, {FixedJoint: {massScale: 9}}", "useGravity: false");
  arm->Get<Joint>()->SetConnectedBody(base);
  arm->SetVelocity(kRight * 10.f);
  Step();
  // Both bodies have the same mass, but the joint makes the arm yield nine times as much as the
  // base. The base gains 10 / (1 + 9) = 1 while the arm loses 9, and both end at 1.
  EXPECT_VEC_NEAR(base->Velocity(), kRight, 1e-3f);
}

}  // namespace
}  // namespace engine
