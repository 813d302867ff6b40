/*
 * Checks the moving parts of three special bodies: a tank's scrolling belts, a rocket's leaning
 * nozzles and a spider's legs. Each test puts a chassis into the loadout, builds the player's
 * robot from it, and drives the body through its components, its car or its health. Much of the
 * behaviour sets in only after a delay or over some frames, so the time run between the steps is
 * part of what is tested.
 */
#include "engine/animation/stepping_legs.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/materials/material.h"
#include "game/robot/controls/double_tap_to_reverse.h"
#include "game/robot/movement/spider_handles.h"
#include "game/robot/movement/wheel_tank_handle.h"
#include "robot_fixture.h"

namespace qz {
namespace {

/// The player's robot on one of the special bodies.
class MovementTest : public RobotTest {
 protected:
  Ref<QZRobot> PlayerOn(std::string_view chassis) {
    // The loadout has to be filled first, because the robot is built from it.
    Loadout("chassis")->SetValue(Content::Load<ItemSO>(fmt::format("parts/chassis/{}", chassis)));
    return Robot("player", true);
  }
  static Ref<SceneObject> Body(const Ref<QZRobot>& robot) { return robot->ChassisInstance()->object(); }
};

TEST_F(MovementTest, ATanksBeltsScrollWithTheBrakeAndTheTurnOnceTheBodyHasSettled) {
  const Ref<QZRobot> tank = PlayerOn("bulwark");
  const Ref<WheelTankHandle> belts = Body(tank)->Get<WheelTankHandle>();
  ASSERT_TRUE(belts);
  // 2.5 s stays short of the settling time and the next 0.6 s passes it; until then there is no
  // material list to read.
  RunSeconds(2.5f);
  EXPECT_FALSE(belts->Materials()) << "nothing scrolls in the first three seconds";
  RunSeconds(0.6f);
  ASSERT_TRUE(belts->Materials());
  ASSERT_EQ(belts->Materials()->size(), 1u);
  const Ref<Material> belt = belts->Materials()->front();

  belts->RunWheel(false, 5.f);
  // The second call asks for ten times the speed, so an offset near 5 after one second proves that
  // the first run went on undisturbed.
  belts->RunWheel(true, 50.f);  // Ignored: one runs.
  RunSeconds(1.f);
  EXPECT_NEAR(belt->offset.y, 5.f, 0.2f);
  belts->StopWheel();
  const float stopped = belt->offset.y;
  RunSeconds(0.5f);
  EXPECT_EQ(belt->offset.y, stopped) << "a stopped belt stays where it is";

  belts->RunWheelJoyStick(0.5f);
  // The belt stood near 5, so the stick does not scroll on from there. Half a turn gives -0.2 and
  // the full turn then adds only -0.1, both at once, without a frame.
  EXPECT_NEAR(belt->offset.y, -0.2f, 1e-5f);
  belts->RunWheelJoyStick(1.f);
  EXPECT_NEAR(belt->offset.y, -0.3f, 1e-5f) << "a small turn scrolls faster than a full one";
  belts->RunWheelJoyStick(0.f);
  RunSeconds(1.5f);
  EXPECT_EQ(belt->offset.y, 0.f) << "let go, the belt glides to rest";
}

TEST_F(MovementTest, ARocketsNozzlesLeanWithSpeedAndBurnBlueWhenItIsBoosted) {
  // The stick and the gesture must be in the scene before the rocket, which looks for them.
  Spawn("{canvas: 0, children: [{use: ui/joystick}]}");
  const Ref<DoubleTapToReverse> reverse = Spawn("components: [DoubleTapToReverse]")->Get<DoubleTapToReverse>();
  const Ref<QZRobot> rocket = PlayerOn("comet");
  const Ref<SceneObject> body = Body(rocket);
  const Ref<SceneObject> nozzle = body->FindDescendant("NozzleLeft");
  const Ref<SceneObject> jet = nozzle->FindChild("Jet");
  const Ref<SceneObject> booster = nozzle->FindChild("Booster");
  const Ref<CarPhysics> car = rocket->ChassisInstance()->CarPhysics();
  StartLevel();
  RunSeconds(1.f);
  EXPECT_NEAR(nozzle->LocalEuler().x, 60.f, 0.5f) << "at rest";

  car->SetInputDir(kForward);
  car->SetAccelInput(1);
  RunSeconds(1.f);
  // Kept as the measure for the boosted speed further down.
  const float speed = Length(car->MeasuredVelocity());
  ASSERT_LT(speed * 5.5f, 80.f);
  EXPECT_GT(nozzle->LocalEuler().x, 66.f);
  EXPECT_TRUE(jet->IsActiveSelf());
  EXPECT_FALSE(booster->IsActiveSelf());

  reverse->OnStartReversing.Raise();
  RunSeconds(0.5f);
  // Compared as an angle difference because Euler angles wrap: 295 degrees is the same lean as
  // -65.
  EXPECT_NEAR(DeltaAngle(nozzle->LocalEuler().x, -65.f), 0.f, 3.f) << "a reverse leans the nozzles forward";

  rocket->SetMovementSpeedMultiplier(1.5f);
  RunSeconds(0.2f);
  EXPECT_NEAR(Length(car->MeasuredVelocity()), speed * 1.5f, 0.05f * speed) << "a speed boost drives faster";
  EXPECT_FALSE(jet->IsActiveSelf());
  EXPECT_TRUE(booster->IsActiveSelf());
}

// The gesture and the stick are found once, not each time a rocket is built: one built after the gesture was
// replaced must still hear the new one.
TEST_F(MovementTest, ARocketBuiltAgainAfterTheGestureWasReplacedLeansForTheNewOne) {
  Spawn("{canvas: 0, children: [{use: ui/joystick}]}");
  const Ref<SceneObject> first = Spawn("components: [DoubleTapToReverse]");
  const Ref<QZRobot> rocket = PlayerOn("comet");
  StartLevel();
  RunSeconds(0.5f);
  // Removed at once, so that the old gesture is gone before its successor appears and the rocket
  // is built again.
  DestroyNow(first);
  const Ref<DoubleTapToReverse> reverse = Spawn("components: [DoubleTapToReverse]")->Get<DoubleTapToReverse>();
  rocket->BuildRobot(false);
  RunSeconds(0.5f);
  // Looked up only after the rebuild, which replaces the body and its nozzles.
  const Ref<SceneObject> nozzle = Body(rocket)->FindDescendant("NozzleLeft");
  reverse->OnStartReversing.Raise();
  RunSeconds(0.5f);
  EXPECT_NEAR(DeltaAngle(nozzle->LocalEuler().x, -65.f), 0.f, 3.f);
}

TEST_F(MovementTest, ASpidersLegsFlyOffWhenItDies) {
  const Ref<QZRobot> spider = PlayerOn("skitter");
  const Ref<SceneObject> body = Body(spider);
  ASSERT_TRUE(body->Get<SpiderDeadHandle>());
  // Held from before the death, since the leg leaves the body and could not be found under it
  // afterwards.
  const Ref<SceneObject> leg = body->FindDescendant("Leg1");
  StartLevel();
  RunSeconds(0.5f);
  spider->SetHealth(0.f);
  RunFrames(2);
  EXPECT_FALSE(leg->IsUnder(body));
  ASSERT_TRUE(leg->Get<RigidBody>());
  EXPECT_TRUE(leg->Get<Collider>()->IsEnabled());
  // The stepping component has to go, or it would keep moving legs that now belong to physics.
  EXPECT_FALSE(body->FindDescendant("Legs")->Get<SteppingLegs>());
  // Collision passes from the body's box to the wreck, and the component that handled the death
  // removes itself.
  EXPECT_TRUE(body->FindDescendant("Wreck")->Get<Collider>()->IsEnabled());
  EXPECT_FALSE(body->Get<BoxCollider>()->IsEnabled());
  EXPECT_FALSE(body->Get<SpiderDeadHandle>());
}

TEST_F(MovementTest, ASpidersLegsHangOnItsChassisOnceItIsBuilt) {
  const Ref<SceneObject> body = Body(PlayerOn("skitter"));
  // The rig is hung on the finished body before the handle is added, so that the handle has a
  // joint to connect.
  Spawn("{name: Rig, components: [RigidBody, FixedJoint]}", body);
  body->Add<SpiderRigHandle>();
  const Ref<Joint> joint = body->FindChild("Rig")->Get<Joint>();
  EXPECT_FALSE(joint->connectedBody());
  // The joint is connected some frames later, not when the handle is added.
  RunFrames(3);
  EXPECT_EQ(joint->connectedBody(), body->Get<RigidBody>());
}

}  // namespace
}  // namespace qz
