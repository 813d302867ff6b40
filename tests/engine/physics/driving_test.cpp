/*
 * Steps robots, crates and platforms through the physics and checks where they end, how they
 * collide and how they are drawn between steps. Driving and MovePosition carry a body along for
 * one step without adding to its Velocity, so tests read LastStepVelocity for the motion that
 * really took place. A step lasts 0.02 seconds, and Drive without a speed goes at 16 units a
 * second. SmoothedPoses shows bodies at in-between poses while it lives and puts them back when it
 * is destroyed, which is why the tests keep it in narrow scopes.
 */
#include "engine/core/math/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/smoothed_poses.h"

namespace engine {
namespace {

// Half of it is 1.2 wide, 0.5 high and 1.5 long, from which the resting places expected below
// follow.
constexpr std::string_view kChassis = "{BoxCollider: [2.4, 1, 3]}";

class DrivingTest : public PhysicsTest {
 protected:
  /// Eight robots ram the walls and each other with their weapons going. Answers where they ended.
  std::vector<Vec3> Brawl(int steps, bool draw) {
    Spawn("use: physics/arena");
    std::vector<Ref<RigidBody>> robots;
    for (int i = 0; i < 8; ++i) robots.push_back(Robot(AngleAxis(45.f * i, kUp) * Vec3(0, 0.5f, 10)));
    std::vector<Vec3> headings(robots.size());
    float farthest = 0, highest = 0, widestJoint = 0;
    for (int step = 0; step < steps; ++step) {
      for (size_t i = 0; i < robots.size(); ++i) {
        const Ref<SceneObject> robot = robots[i]->object();
        if (step % 100 == 0) headings[i] = AngleAxis(Random().Range(0.f, 360.f), kUp) * kForward;
        // Six seconds of random headings alternate with six of chasing the robot three places on,
        // so robot 6 goes after robot 1.
        const bool chasing = step / 300 % 2 == 1;
        Drive(robots[i], chasing ? WithY(robots[(i + 3) % 8]->Position() - robot->Position(), 0) : headings[i]);
        // A strike lasts 20 steps out of 60, and the offset of 7 steps a robot keeps them from
        // striking in unison.
        const bool striking = (step + 7 * i) % 60 < 20;
        robot->Child(0)->Get<RigidBody>()->AddTorque(robot->Right() * (striking ? 30.f : -6.f),
                                                     ForceMode::VelocityChange);
        robot->Child(2)->Get<RigidBody>()->AddTorque(robot->Up() * 2.f, ForceMode::VelocityChange);
      }
      Step();
      // Smooths the poses and puts them back at once, as drawing a frame would. It must leave no
      // trace in the simulation.
      if (draw) const physics::SmoothedPoses drawn;
      for (const Ref<RigidBody>& robot : robots) {
        const Vec3 at = robot->Position();
        farthest = std::max({farthest, std::abs(at.x), std::abs(at.z)});
        highest = std::max(highest, at.y);
        for (const Ref<Joint>& joint : robot->GetAllInChildren<Joint>()) {
          // How far a jointed part has been pulled from its anchor.
          widestJoint = std::max(widestJoint, Distance(joint->object()->LocalPosition(), joint->connectedAnchor()));
        }
      }
    }
    EXPECT_LT(farthest, 14.f);  // The wall is at 15 and the chassis 1.2 to either side.
    EXPECT_LT(highest, 2.f);
    EXPECT_LT(widestJoint, 0.1f);
    std::vector<Vec3> ends;
    for (const Ref<RigidBody>& robot : robots) ends.push_back(robot->Position());
    return ends;
  }
};

TEST_F(DrivingTest, EightRobotsBrawlForTwoMinutesAndEndTheSameDrawnOrNot) {
  const std::vector<Vec3> first = Brawl(6000, false);
  // The second run must start from the same state, because the end positions are compared exactly.
  Restart();
  EXPECT_EQ(Brawl(6000, true), first);
}

TEST_F(DrivingTest, AMoveArrivesInOneStepAndLeavesTheVelocityAlone) {
  // The collider's centre is off the body's origin, so a turn about the wrong point would shift
  // the position.
  const auto body = Body({0, 5, 0}, "{BoxCollider: {center: [0, 0, 1]}}", "useGravity: false");
  body->SetVelocity({0, 1, 0});
  body->MovePosition({0.3f, 5, 0});
  body->MoveRotation(FromEuler(0, 10, 0));
  Step();
  // The move gives x 0.3, and the velocity of 1 adds 0.02 of height in the same step.
  EXPECT_VEC_NEAR(body->Position(), Vec3(0.3f, 5.02f, 0), 1e-4f);
  EXPECT_NEAR(body->object()->Euler().y, 10.f, 0.01f);
  EXPECT_VEC_NEAR(body->Velocity(), kUp, 1e-5f);
  EXPECT_VEC_NEAR(body->AngularVelocity(), kZero, 1e-5f);
  // 0.3 units in 0.02 seconds is 15 a second, which shows here though Velocity leaves it out.
  EXPECT_VEC_NEAR(body->LastStepVelocity(), Vec3(15, 1, 0), 0.01f);
}

TEST_F(DrivingTest, StopsAtAWallWithoutSinkingInAndSlidesAlongIt) {
  Floor();
  Put({0, 1, 10.5f}, "{BoxCollider: [200, 2, 1]}");
  const auto car = Body({0, 0.5f, 0}, kChassis);
  Step(50, [&] {
    Drive(car, kForward);
    // The wall's face is at z 10 and the car's nose 1.5 ahead of its centre, so it stops at 8.5.
    // Checked in each step, since sinking in and being pushed back would not show at the end.
    EXPECT_LT(car->Position().z, 8.51f);
  });
  EXPECT_VEC_NEAR(car->Position(), Vec3(0, 0.5f, 8.5f), 0.02f);
  Step(50, [&] { Drive(car, {1, 0, 1}); });
  // The share of 16 along the wall, 16 / sqrt(2), is kept; the share into it is lost.
  EXPECT_NEAR(car->LastStepVelocity().x, 11.3f, 0.3f);
  EXPECT_NEAR(car->LastStepVelocity().z, 0.f, 0.1f);
  EXPECT_VEC_NEAR(car->Velocity(), kZero, 0.01f);
}

TEST_F(DrivingTest, CrossesSeamsAtFullSpeed) {
  // The tiles reach from z -1.5 to 40.5, beyond the 32 units that the car covers in two seconds.
  for (int tile = 0; tile < 14; ++tile) Put({0, -0.5f, 3.f * tile}, "{BoxCollider: [10, 1, 3]}");
  const auto car = Body({0, 0.5f, 0}, kChassis);
  Step(100, [&] { Drive(car, kForward); });
  EXPECT_VEC_NEAR(car->Position(), Vec3(0, 0.5f, 32), 0.02f);
}

TEST_F(DrivingTest, ClimbsARampAndParksOnIt) {
  Floor();
  // The collider hangs below and ahead of the pivot, so the ramp's upper face starts at z 5 at
  // floor height, however it is tilted.
  Put({0, 0, 5}, "{BoxCollider: {center: [0, -0.5, 15], size: [10, 1, 30]}}")->SetEuler({-15, 0, 0});
  const auto car = Body({0, 0.5f, 0}, kChassis);
  Step(50, [&] { Drive(car, kForward); });
  const Vec3 parked = car->Position();
  EXPECT_GT(parked.y, 3.f);
  Step(150, [&] {
    // The downward speed is kept so that gravity goes on acting; clearing it too would hide a
    // slide.
    car->SetVelocity({0, car->Velocity().y, 0});
    car->MoveRotation(kNoRotation);
  });
  EXPECT_VEC_NEAR(car->Position(), parked, 0.1f);
}

TEST_F(DrivingTest, RammingThrowsLightThingsAndShovesRobotsByWeight) {
  Floor();
  const auto car = Body({0, 0.5f, 0}, kChassis, "mass: 30");
  const auto crate = Body({0, 0.5f, 4});
  const auto heavy = Body({20, 0.5f, 0}, kChassis, "mass: 30");
  const auto light = Body({20, 0.5f, 6}, kChassis, "mass: 10");
  // Turned round beforehand, so that the two meet nose to nose and not while one is still turning.
  light->SetRotation(LookRotation(kBack));
  Step(30, [&] {
    Drive(car, kForward);
    Drive(heavy, kForward);
    Drive(light, kBack);
  });
  EXPECT_GT(crate->Velocity().z, 14.f);
  // The push is shared by weight: (30 * 16 - 10 * 16) / 40 = 8, in the heavy one's direction.
  EXPECT_VEC_NEAR(light->LastStepVelocity(), Vec3(0, 0, 8), 0.2f);
  EXPECT_VEC_NEAR(light->Velocity(), kZero, 0.05f);
}

TEST_F(DrivingTest, AHeavyRobotCannotCrushALightOneIntoAWall) {
  Floor();
  Put({0, 1, 10.5f}, "{BoxCollider: [200, 2, 1]}");
  const auto heavy = Body({0, 0.5f, 0}, kChassis, "mass: 1000");
  const auto light = Body({0, 0.5f, 5}, kChassis, "mass: 20");
  // The light robot does not drive, but holds its heading against the push.
  const auto shove = [&] {
    Drive(heavy, kForward);
    light->MoveRotation(kNoRotation);
  };
  Step(40, shove);  // Through the crash and its jolt.
  Step(70, [&] {
    shove();
    EXPECT_LT(Angle(light->Rotation(), kNoRotation), 0.2f);
  });
  // Pressed to the wall's face at 10, the light one rests at 8.5, and the heavy one a chassis
  // length of 3 behind it.
  EXPECT_NEAR(light->Position().z, 8.5f, 0.1f);
  EXPECT_NEAR(heavy->Position().z, 5.5f, 0.1f);
}

TEST_F(DrivingTest, CannotTurnInAGapThatIsTooNarrow) {
  Floor();
  // The inner faces are at x -1.5 and 1.5, wide enough for the chassis lengthways but not for its
  // corners in a turn.
  for (const float x : {-2.f, 2.f}) Put({x, 1, 0}, "{BoxCollider: [1, 2, 20]}");
  const auto car = Body({0, 0.5f, 0}, kChassis);
  Step(50, [&] { Drive(car, kRight); });
  // Its half width at angle a is 1.2 cos a + 1.5 sin a, which reaches 1.5 at about 12.7 degrees.
  EXPECT_NEAR(car->object()->Euler().y, 12.7f, 1.f);  // Where its corners touch both walls.
  EXPECT_VEC_NEAR(car->Position(), Vec3(0, 0.5f, 0), 0.05f);
}

TEST_F(DrivingTest, AnOverturnedRobotIsRightedWithoutBeingThrown) {
  Floor();
  const auto car = Body({0, 0.5f, 0}, kChassis);
  // One degree short of upside down, so that there is one shortest way back.
  car->SetRotation(FromEuler(0, 0, 179));
  Step(80, [&] {
    car->MoveRotation(RotateTowards(car->Rotation(), kNoRotation, 10.f));
    // Tipping over an edge lifts the centre to sqrt(1.2 * 1.2 + 0.5 * 0.5) = 1.3; more would mean
    // a throw.
    EXPECT_LT(car->Position().y, 1.4f);
  });
  EXPECT_GT(car->object()->Up().y, 0.999f);
  EXPECT_NEAR(car->Position().y, 0.5f, 0.02f);
}

TEST_F(DrivingTest, FramesShowAnEvenMotionBetweenSteps) {
  const auto body = Body(kZero, "BoxCollider", "useGravity: false");
  body->SetVelocity({6, 0, 0});
  // The position is read before the smoothed poses are destroyed on return, so this is the drawn
  // place and not the simulated one.
  const auto drawnX = [&] {
    const physics::SmoothedPoses drawn;
    return body->Position().x;
  };
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = drawnX();
    RunFrames();
    // A frame's share of 6 units a second is 0.1, while a step moves the body 0.12. Unsmoothed,
    // frames would show jumps of 0.12 or none.
    EXPECT_NEAR(drawnX() - before, 0.1f, 1e-3f);
  }
}

TEST_F(DrivingTest, SmoothingOneBodyMovesItAndWhatHangsOnItAloneAndPutsItBackAfter) {
  const auto body = Body(kZero, "BoxCollider", "useGravity: false");
  const auto other = Body({5, 0, 0}, "BoxCollider", "useGravity: false");
  const auto hanging = SceneObject::Create("Foot", body->object());
  body->SetVelocity({6, 0, 0});
  other->SetVelocity({6, 0, 0});
  RunFrames(3);
  RunFrames();  // between two steps
  const Vec3 bit = body->Position(), otherBit = other->Position(), footBit = hanging->Position();
  float shownX = 0.f, shownFootX = 0.f, otherX = 0.f;
  {
    // The subject has no body of its own; the body above it must be smoothed for it to be shown
    // right.
    const physics::SmoothedPoses smoothed(*hanging);
    shownX = body->Position().x;
    shownFootX = hanging->Position().x;
    otherX = other->Position().x;
  }
  float wholeOtherX = 0.f;
  {
    const physics::SmoothedPoses whole;
    wholeOtherX = other->Position().x;
  }
  EXPECT_NE(shownX, bit.x);
  // The foot is carried by exactly as much as its parent.
  EXPECT_FLOAT_EQ(shownFootX - footBit.x, shownX - bit.x);
  EXPECT_EQ(otherX, otherBit.x);  // not on the foot's line
  EXPECT_NEAR(wholeOtherX - otherBit.x, shownX - bit.x, 1e-4f);
  EXPECT_EQ(body->Position(), bit);
  EXPECT_EQ(hanging->Position(), footBit);

  // A body below the subject is on its line too, also when it was put there after the last step.
  const auto rack = SceneObject::Create("Rack");
  // No step has run since the body was hung here, so the first check below relies on the hierarchy
  // as it is now.
  other->object()->SetParent(rack);
  const auto shownMoved = [&] {
    const Vec3 at = other->Position();
    const physics::SmoothedPoses smoothed(*rack);
    return other->Position() != at;
  };
  EXPECT_TRUE(shownMoved());
  RunFrames(2);
  // Still so after more frames have passed with the new parent.
  EXPECT_TRUE(shownMoved());
}

TEST_F(DrivingTest, SmoothingSeveralSubjectsShowsEachAsSmoothingAllDoesAndLeavesTheRest) {
  const auto body = Body(kZero, "BoxCollider", "useGravity: false");
  const auto other = Body({5, 0, 0}, "BoxCollider", "useGravity: false");
  const auto third = Body({-5, 0, 0}, "BoxCollider", "useGravity: false");
  const auto foot = SceneObject::Create("Foot", body->object());
  const auto arm = Body({5, 1, 0}, "BoxCollider", "useGravity: false");  // A body on a body, as a weapon is.
  arm->object()->SetParent(other->object());
  for (const auto& each : {body, other, third, arm}) each->SetVelocity({6, 0, 0});
  // A motion unlike its parent's, so that being carried along cannot pass for being smoothed
  // itself.
  arm->SetVelocity({0, 0, 4});
  RunFrames(3);
  RunFrames();  // between two steps
  const std::vector<Ref<SceneObject>> watched{body->object(), foot, other->object(), arm->object(), third->object()};
  const auto positions = [&] {
    std::vector<Vec3> at;
    for (const Ref<SceneObject>& each : watched) at.push_back(each->Position());
    return at;
  };
  const std::vector<Vec3> bit = positions();
  std::vector<Vec3> whole, some;
  {
    const physics::SmoothedPoses all;
    whole = positions();
  }
  {
    // A null among the subjects is passed over. The arm is not named, but hangs below one that is.
    const std::array<const SceneObject*, 3> subjects{foot.get(), nullptr, other->object().get()};
    const physics::SmoothedPoses smoothed(subjects);
    some = positions();
  }
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(whole[i], bit[i]) << i;
    EXPECT_EQ(some[i], whole[i]) << i;  // exactly
  }
  EXPECT_EQ(some[4], bit[4]);  // on no subject's line
  EXPECT_EQ(positions(), bit);

  // Leaving the bodies below out shows the subjects and all above them the same.
  for (const SceneObject* subject : {other->object().get(), arm->object().get()}) {
    const physics::SmoothedPoses smoothed(std::span(&subject, 1), physics::BodiesBelow::Left);
    EXPECT_EQ(other->Position(), whole[2]);
    // With the arm as subject, its parent is smoothed as well and both match. With the parent as
    // subject, the arm is merely carried along and ends up elsewhere.
    EXPECT_EQ(arm->Position() == whole[3], subject == arm->object().get());
  }
  EXPECT_EQ(positions(), bit);
}

TEST_F(DrivingTest, SmoothingAnObjectThatNoLongerCarriesAColliderMovesNoBody) {
  Body(kZero, "BoxCollider", "useGravity: false");
  const auto post = Put({0, 0, 5}, "BoxCollider");  // Followed for its collider, then not.
  RunFrames(2);
  // Added after the post has been followed, so that a leftover entry for the post could be
  // mistaken for this body.
  const auto other = Body({5, 0, 0}, "BoxCollider", "useGravity: false");
  post->Get<Collider>()->SetEnabled(false);
  other->SetVelocity({6, 0, 0});
  RunFrames(3);
  RunFrames();  // between two steps
  const Vec3 bit = other->Position();
  const SceneObject* subject = post.get();
  {
    const physics::SmoothedPoses smoothed(std::span(&subject, 1), physics::BodiesBelow::Left);
    EXPECT_EQ(other->Position(), bit);
  }
  {
    const SceneObject* const mover = other->object().get();
    const physics::SmoothedPoses smoothed(std::span(&mover, 1), physics::BodiesBelow::Left);
    // The same body does move when it is the subject, so the check above has something to miss.
    EXPECT_NE(other->Position(), bit);
  }
}

/// A platform's ways of moving, which must all take a rider along once and only once.
struct Ride {
  const char* name;
  // Whether the platform is a kinematic body moved by MovePosition, or plain scenery whose
  // position is set.
  bool kinematic;
  // What the robot hangs under: nothing, the platform itself, or an empty object that is moved
  // along with the platform. A parent that moves also moves its child, on top of what contact
  // does.
  enum { Loose, UnderPlatform, UnderCarrier } rider;
  Vec3 velocity;
};

class RidingTest : public PhysicsTest, public testing::WithParamInterface<Ride> {};

TEST_P(RidingTest, TheRiderKeepsItsPlace) {
  const Ride& ride = GetParam();
  const auto platform = Put({0, -0.5f, 0}, "{BoxCollider: [12, 1, 12]}");
  const auto carrier = Put(platform->Position(), "");
  if (ride.kinematic) platform->Add<RigidBody>()->SetKinematic(true);
  const auto robot = Robot({0, 0.5f, 0});
  if (ride.rider != Ride::Loose) robot->object()->SetParent(ride.rider == Ride::UnderCarrier ? carrier : platform);
  Step(10);
  const auto travel = [&](Vec3 velocity) {
    robot->MoveRotation(kNoRotation);
    // Set before the platform moves on, so the carrier takes the place the platform has reached by
    // now.
    carrier->SetPosition(platform->Position());
    const Vec3 next = platform->Position() + velocity * Time::kPhysicsStep;
    ride.kinematic ? platform->Get<RigidBody>()->MovePosition(next) : platform->SetPosition(next);
    // Centre to centre they are 1 apart at rest. Going down, the rider may hang back a little
    // further above.
    EXPECT_LT(robot->Position().y - platform->Position().y, ride.velocity.y < 0 ? 1.3f : 1.1f);
  };
  Step(100, [&] { travel(ride.velocity); });
  // A second at rest follows, in which a ride counted twice or not at all would show as an offset.
  Step(50, [&] { travel(kZero); });
  EXPECT_VEC_NEAR(robot->Position() - platform->Position(), kUp, 0.1f);
}

TEST_P(RidingTest, ARiderThatDrivesStaysOnTop) {
  const Ride& ride = GetParam();
  const auto platform = Put({0, -0.5f, 0}, "{BoxCollider: [12, 1, 12]}");
  const auto carrier = Put(platform->Position(), "");
  if (ride.kinematic) platform->Add<RigidBody>()->SetKinematic(true);
  const auto robot = Robot({0, 0.5f, -2});
  if (ride.rider != Ride::Loose) robot->object()->SetParent(ride.rider == Ride::UnderCarrier ? carrier : platform);
  Step(10);
  int step = 0;
  float lowest = kInfinity;
  Step(150, [&] {
    const Vec3 velocity = step < 100 ? ride.velocity : kZero;
    // Four units a second for 25 steps is 2 units, so the robot shuttles between z -2 and 0 and
    // stays clear of the edges.
    Drive(robot, (step++ / 25) % 2 == 0 ? kForward : kBack, 4.f);
    carrier->SetPosition(platform->Position());
    const Vec3 next = platform->Position() + velocity * Time::kPhysicsStep;
    ride.kinematic ? platform->Get<RigidBody>()->MovePosition(next) : platform->SetPosition(next);
    // The lowest point is kept, as a brief sinking into the platform would be gone by the end.
    lowest = std::min(lowest, robot->Position().y - platform->Position().y);
  });
  EXPECT_GT(lowest, 0.9f);
  EXPECT_NEAR(robot->Position().y - platform->Position().y, 1.f, 0.1f);
  // Only x is compared, because the robot's own driving runs along z.
  EXPECT_NEAR(robot->Position().x - platform->Position().x, 0.f, 0.2f);
}

// Pairs ways of moving the platform with ways of hanging the rider. The names become parts of the
// test names, so GoogleTest needs them unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Platforms, RidingTest,
                         testing::Values(Ride{"Lift", true, Ride::Loose, {0, 3, 0}},
                                         Ride{"LiftGoingDown", true, Ride::UnderCarrier, {0, -2, 0}},
                                         Ride{"LiftWithCarrier", true, Ride::UnderCarrier, {0, 3, 0}},
                                         Ride{"TweenedScenery", false, Ride::Loose, {2, 1, 0}},
                                         Ride{"TweenedParent", false, Ride::UnderPlatform, {2, 1, 0}},
                                         Ride{"Shuttle", true, Ride::UnderCarrier, {2, 0, 0}},
                                         Ride{"ShuttleAsParent", true, Ride::UnderPlatform, {2, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
