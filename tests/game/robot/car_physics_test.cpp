/*
 * Drives real chassis through fixed physics steps and checks speed, turning, braking, flipping and
 * the ground probe. A test builds its car, usually starts the level so that the car may move, then
 * sets stick and throttle and reads the rigid body after a number of steps. Fifty steps make one
 * second, which is how the expected distances are derived. Several tests write the body's velocity
 * directly; the car wipes such a push on its next step unless it is marked as dashing, so that
 * flag decides whether the push survives.
 */
#include "game/robot/driving/car_physics.h"

#include "engine/physics/physics_test.h"
#include "engine/physics/primitive_colliders.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/match_events.h"
#include "game/robot/driving/car_config_so.h"

namespace qz {
namespace {

/// A chassis of the shipped templates without a robot: its car drives it unboosted.
class CarTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Spawn("components: [AddressableAssetManager]");  // Bodies load their skins through it.
  }
  // The name selects both the body template and the chassis data given to Setup, so the two match.
  // The default height leaves the car just above the floor.
  Ref<CarPhysics> Car(std::string_view chassis = "scrappy", Vec3 at = {0, 0.05f, 0}) {
    const Ref<SceneObject> body = Spawn(fmt::format("use: parts/chassis/{}", chassis));
    body->SetPosition(at);
    const Ref<CarPhysics> car = body->Get<CarPhysics>();
    car->Setup(Content::Load<QZChassisSO>(fmt::format("parts/chassis/{}", chassis)));
    return car;
  }
  // Called once the car exists: the event gives it the vote without which CanMove() stays false.
  static void StartLevel() { GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart); }
  static float Heading(const Ref<CarPhysics>& car) { return car->object()->Euler().y; }
  static float Tilt(const Ref<CarPhysics>& car) { return Angle(car->object()->Up(), kUp); }
};

TEST_F(CarTest, EveryChassisDrivesAtItsSpeedTurnsTenDegreesAStepIsStoppedByWallsAndRightsItself) {
  std::vector<std::string> names;
  for (const Ref<QZChassisSO>& chassis : Content::LoadAll<QZChassisSO>("parts/chassis")) {
    // Keeps what follows the last slash, so "parts/chassis/scrappy" becomes "scrappy". Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    names.push_back(chassis->path().substr(chassis->path().rfind('/') + 1));
  }
  // Without this, an empty folder would let the loop below pass without testing a single chassis.
  ASSERT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Restart();
    // The manager spawned in SetUp belongs to the scene before the restart, so each round needs
    // its own.
    Spawn("components: [AddressableAssetManager]");
    Floor();
    Put({0, 1, 30.5f}, "{BoxCollider: [200, 2, 1]}");
    const Ref<CarPhysics> car = Car(name);
    const Ref<QZChassisSO> chassis = Content::Load<QZChassisSO>("parts/chassis/" + name);
    StartLevel();
    Step();

    // One second straight on: the chassis speed with its wheels, in units of 16/3 a second.
    const float speed = chassis->GetSpeed() * CarPhysics::MAX_SPEED;
    // The tolerances below are shares of the speed; at a speed of zero, a car that never moves
    // would pass them.
    ASSERT_GT(speed, 5.f);
    car->SetInputDir(kForward);
    car->SetAccelInput(1);
    const Vec3 start = car->CarRb()->Position();
    Step(50);
    EXPECT_NEAR(Distance(car->CarRb()->Position(), start), speed, 0.05f * speed);
    EXPECT_NEAR(Length(car->MeasuredVelocity()), speed, 0.01f * speed);

    // A quarter turn in nine steps of ten degrees, the last landing exactly.
    car->SetInputDir(kZero);
    Step();
    car->SetInputDir(kRight);
    Step(8);
    EXPECT_NEAR(Heading(car), 80.f, 0.5f);
    Step();
    EXPECT_NEAR(Heading(car), 90.f, 0.01f);

    // Into the wall, whose face stands at 30.
    const float reach = car->Get<BoxCollider>()->size().z / 2;
    car->SetInputDir(kForward);
    // The front is checked after every step, so passing into the wall and being pushed out again
    // would also fail. The check after it proves that the car did reach the wall.
    Step(200, [&] { EXPECT_LT(car->CarRb()->Position().z, 30.f - reach + 0.01f); });
    EXPECT_GT(car->CarRb()->Position().z, 30.f - reach - 0.1f);

    // Thrown on its back, with the stick let go: it turns upright on its own.
    car->SetInputDir(kZero);
    // Lifted by 2 and set 5 back from the wall, so that it has room to turn over.
    car->CarRb()->object()->SetPose(car->CarRb()->Position() + Vec3(0, 2, -5), FromEuler(0, 0, 180));
    Step(60);
    EXPECT_LT(Tilt(car), 1.f);
    EXPECT_FALSE(car->IsImmobilized());
  }
}

TEST_F(CarTest, BeforeTheLevelStartsNothingMovesAndPushesAreWiped) {
  Floor();
  const Ref<CarPhysics> car = Car();
  car->SetInputDir(kForward);
  car->SetAccelInput(1);
  Step(2);
  EXPECT_EQ(car->InputDir(), kZero);
  EXPECT_EQ(car->AccelInput(), 0.f);
  car->CarRb()->SetVelocity({5, 0, 5});
  Step();
  // Only the horizontal part is compared, since gravity may still act on the vertical one.
  EXPECT_NEAR(Length(WithY(car->CarRb()->Velocity(), 0)), 0.f, 1e-4f);
  // A push of 5 covers 0.1 in a single step of 0.02 s, so 0.15 allows one step of drift but not
  // two.
  EXPECT_NEAR(car->CarRb()->Position().z, 0.f, 0.15f);

  StartLevel();
  // Two votes against need two votes for: the first true still leaves the car held, the second
  // frees it.
  car->SetCanMove(false);
  car->SetCanMove(false);
  car->SetCanMove(true);
  EXPECT_FALSE(car->CanMove()) << "votes are counted";
  car->SetCanMove(true);
  EXPECT_TRUE(car->CanMove());
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, nullptr, nullptr);
  EXPECT_FALSE(car->CanMove()) << "the end of the fight takes the level's vote back";
}

TEST_F(CarTest, AnyDirectionDrivesAtTheThrottlesShareOfFullSpeedAndReleasingStopsAtOnce) {
  Floor();
  const Ref<CarPhysics> car = Car();
  StartLevel();
  const float step = car->DriveSpeed() * Time::kPhysicsStep;
  struct Case {
    Vec3 input;
    float throttle;
    float moved;
  };
  // The stick gives only a direction: lengths of 0.0001 and 5 drive equally fast, while 0.000001
  // counts as no direction. A throttle of 3 is held to 1, and 0.4 gives 0.4 of a full step.
  for (const Case& c :
       {Case{kForward * 1e-4f, 1.f, step}, Case{kForward * 5.f, 1.f, step}, Case{kForward * 5.f, 3.f, step},
        Case{kForward, 0.4f, 0.4f * step}, Case{kForward, 0.f, 0.f}, Case{kForward * 1e-6f, 1.f, 0.f}}) {
    // The cases share one moving car, so the row with no throttle also proves that the speed of
    // the row before it is gone within one step.
    const float before = car->CarRb()->Position().z;
    car->SetInputDir(c.input);
    car->SetAccelInput(c.throttle);
    Step();
    EXPECT_NEAR(car->CarRb()->Position().z - before, c.moved, 0.02f) << c.input.z << " at " << c.throttle;
  }
}

TEST_F(CarTest, BackingGoesAgainstTheStickOrTheNoseAndSpeedFollowsTheRobot) {
  Floor();
  const Ref<CarPhysics> car = Car();
  StartLevel();
  Step();
  const float speed = car->DriveSpeed();
  car->SetAccelInput(-1);
  Vec3 start = car->CarRb()->Position();
  Step(25);
  EXPECT_VEC_NEAR(car->CarRb()->Position() - start, Vec3(0, 0, -speed / 2), 0.05f * speed);
  EXPECT_NEAR(Heading(car), 0.f, 0.01f) << "without a stick it backs straight";

  car->SetInputDir(kRight);
  start = car->CarRb()->Position();
  Step(25);
  // Half a second at full speed covers 0.5 of it; the bound of 0.4 leaves slack for the quarter
  // turn made meanwhile.
  EXPECT_LT(car->CarRb()->Position().x - start.x, -0.4f * speed);
  EXPECT_NEAR(Heading(car), 90.f, 0.01f) << "it faces the stick while it backs away";
}

TEST_F(CarTest, ADashKeepsItsVelocityWhileOtherPushesAreWiped) {
  Floor();
  const Ref<CarPhysics> car = Car();
  StartLevel();
  car->SetCanMove(false);  // A dash takes the vote.
  car->IsDashing = true;
  car->CarRb()->SetVelocity({0, 0, 20});
  Step(10);
  // At 20 a second, ten steps of 0.02 s cover about 4. Had the push been wiped, the car would have
  // stayed near 0.
  EXPECT_GT(car->CarRb()->Position().z, 3.f);
  car->IsDashing = false;
  // The vote is still withheld here, so clearing the flag alone is what lets the push be wiped.
  Step();
  EXPECT_NEAR(car->CarRb()->Velocity().z, 0.f, 1e-3f);  // What the solver leaves of a wiped push.
}

TEST_F(CarTest, BrakesFollowTheCurveAndLocksAddUp) {
  Floor();
  // A straight line from 0 to 1, so the share of speed left equals the share of braking time left:
  // of 10, half a second into a one-second brake leaves 5.
  WriteContent("data/brakes.yaml", "{is: CarConfigSO, brakingCurve: [[0, 0], [1, 1]]}");
  const Ref<CarPhysics> car = Car();
  car->carConfigSO = Content::Load<CarConfigSO>("brakes");
  StartLevel();
  Step();
  car->CarRb()->SetVelocity({0, 0, 10});
  car->IsDashing = true;  // So that only the brake takes speed away.
  car->CarRb()->SetUseGravity(false);
  car->Brake(1.f);
  EXPECT_NEAR(car->CarRb()->Velocity().z, 10.f, 0.01f) << "the curve is read from 1 down";
  RunSeconds(0.5f);
  EXPECT_NEAR(car->CarRb()->Velocity().z, 5.f, 0.5f);
  car->Brake(0.1f);  // Refused: one runs.
  // 1.1 s after the first brake began, past its full second, so the speed has come down to zero.
  RunSeconds(0.6f);
  EXPECT_NEAR(car->CarRb()->Velocity().z, 0.f, 0.01f);

  // The second lock extends the first instead of restarting it: 1 + 1 gives 2 s, so the brake is
  // still locked at 1.9 s and free at 2.1 s.
  car->SetLockBrakeTime(1.f);
  car->SetLockBrakeTime(1.f);
  EXPECT_FALSE(car->IsAbleToBrake());
  RunSeconds(1.9f);
  EXPECT_FALSE(car->IsAbleToBrake());
  RunSeconds(0.2f);
  EXPECT_TRUE(car->IsAbleToBrake());
}

TEST_F(CarTest, ACarLeftOnItsBackIsImmobilisedAndAFlipRightsIt) {
  Floor();
  const Ref<CarPhysics> car = Car("scrappy", {0, 1.5f, 0});
  car->CarRb()->SetRotation(FromEuler(0, 0, 180));
  int immobilised = 0, recovered = 0;
  Object listener;
  car->OnCarImmobilized.Add(&listener, [&] { ++immobilised; });
  car->OnCarRecoveredFromImmobilized.Add(&listener, [&] { ++recovered; });
  StartLevel();
  // 40 steps are 0.8 s, short of the second needed; the 30 after them bring it to 1.4 s, and the
  // event fires once, not on each further step.
  Step(40);
  EXPECT_EQ(immobilised, 0) << "not before a second on its back";
  Step(30);
  EXPECT_EQ(immobilised, 1);
  EXPECT_TRUE(car->IsImmobilized());
  EXPECT_TRUE(car->IsUpsideDown());

  car->Flip();
  ASSERT_TRUE(RunUntil([&] { return recovered == 1; }, 4.f)) << "tilt " << Tilt(car);
  EXPECT_EQ(immobilised, 1);
  EXPECT_FALSE(car->IsUpsideDown());
}

TEST_F(CarTest, EachFlipGradePushesWithItsOwnStrength) {
  // High up, with no floor and no gravity, the velocity read after a flip comes from the flip
  // alone.
  const Ref<CarPhysics> car = Car("scrappy", {0, 20, 0});
  car->CarRb()->SetUseGravity(false);
  Step();
  struct Case {
    FlipForce grade;
    float speed;
  };
  for (const Case& c : {Case{FlipForce::VeryLow, 1}, Case{FlipForce::Low, 2}, Case{FlipForce::Medium, 3},
                        Case{FlipForce::High, CarPhysics::FLIP_FORCE}}) {
    // Starting at 30 forward shows that the flip replaces the velocity: a push of 1 merely added
    // to it would leave about 29.
    car->CarRb()->SetVelocity({0, 0, 30});
    car->FlipTiming(c.grade);
    Step();
    EXPECT_NEAR(Length(car->CarRb()->Velocity()), c.speed, 0.01f * c.speed) << c.speed;
    EXPECT_LT(car->CarRb()->Velocity().z, 0.f) << "backwards, whatever it did before";
  }
}

TEST_F(CarTest, TheGroundIsProbedOnceAStep) {
  const Ref<SceneObject> floor = Floor();
  const Ref<CarPhysics> car = Car();
  Step();
  EXPECT_EQ(car->CurrentRaycastHitTarget().collider->object(), floor);
  // Moves the floor out from under the car without a physics step, so a fresh probe would find
  // nothing while the stored answer still names the floor.
  floor->SetPosition({0, -0.5f, 500});
  EXPECT_TRUE(car->CurrentRaycastHitTarget().collider) << "the same step keeps its answer";
  Step();
  EXPECT_FALSE(car->CurrentRaycastHitTarget().collider);
}

}  // namespace
}  // namespace qz
