/*
 * Walks a body on two procedural legs frame by frame and compares the feet before and after each
 * frame, which tells a planted foot from a stepping one. The fixture spawns a mirrored pair of
 * legs and runs frames before a test starts, so the first measurements see legs already posed.
 * Other tests change the skeleton: a bone between hip and knee, a leg torn off, and hips that hang
 * on moving rigid bodies.
 */
#include "engine/animation/stepping_legs.h"

#include "engine/physics/physics_test.h"
#include "engine/physics/smoothed_poses.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SteppingLegsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each foot rests at (1, 0.5, 0) + (0.5, -1.5, 0) from its hip, 1.5 to the side and 1 below,
    // so with the body at height 1 it touches y = 0. The yaw of 180 mirrors the left leg to x =
    // -1.5.
    body = Spawn(R"(
position: [0, 1, 0]
components:
  - SteppingLegs:
      legs:
        - {hip: ./Left, knee: ./Left/Knee, foot: ./Left/Knee/Foot}
        - {hip: ./Right, knee: ./Right/Knee, foot: ./Right/Knee/Foot}
children:
  - each: [{side: Left, yaw: 180}, {side: Right, yaw: 0}]
    name: $(side)
    rotation: [0, $(yaw), 0]
    children: [{name: Knee, position: [1, 0.5, 0], children: [{name: Foot, position: [0.5, -1.5, 0]}]}]
)");
    walker = body->Get<SteppingLegs>();
    RunFrames();
  }

  Vec3 Foot(int leg) const { return walker->legs[leg].foot->Position(); }

  Ref<SceneObject> body;
  Ref<SteppingLegs> walker;
};

TEST_F(SteppingLegsTest, FeetStayPlantedAndStepInTurnThenSettle) {
  int lifted[2] = {};
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before[] = {Foot(0), Foot(1)};
    body->Move(kForward * 2.f * kFrameTime);
    RunFrames();
    ASSERT_LT(std::min(Foot(0).y, Foot(1).y), 0.001f) << "one foot is always down";
    for (const int leg : {0, 1}) {
      lifted[leg] += Foot(leg).y > 0.1f;
      // A slide can be judged only while the foot is down both before and after the frame; lifting
      // off or landing may move it.
      if (before[leg].y < 0.001f && Foot(leg).y < 0.001f) ASSERT_LT(Distance(before[leg], Foot(leg)), 0.001f);
      ASSERT_GT(walker->legs[leg].knee->Position().y, 1.f) << "knees fold upward, as modelled";
    }
  }
  // Both legs must have stepped; one that was merely dragged along would keep its count near zero.
  EXPECT_GT(std::min(lifted[0], lifted[1]), 30);

  RunSeconds(1.f);
  // 120 frames at 2 units a second are 2 seconds of walking, so each foot ends at its rest place
  // plus 4 in z.
  EXPECT_LT(Distance(Foot(0), Vec3(-1.5f, 0, 4)), 0.1f);
  EXPECT_LT(Distance(Foot(1), Vec3(1.5f, 0, 4)), 0.1f);
}

// The joints need not be each other's children: a leg whose knee hangs on a turned thigh bone below the hip plants its
// foot where it is sent just the same, and it stays there while the body walks on.
TEST_F(SteppingLegsTest, AFootReachesItsPlaceAlsoWithABoneBetweenHipAndKnee) {
  Destroy(body);
  body = Spawn(R"(
position: [0, 1, 0]
components:
  - SteppingLegs:
      legs:
        - {hip: ./Left, knee: ./Left/Thigh/Knee, foot: ./Left/Thigh/Knee/Foot}
        - {hip: ./Right, knee: ./Right/Thigh/Knee, foot: ./Right/Thigh/Knee/Foot}
children:
  - each: [{side: Left, yaw: 180}, {side: Right, yaw: 0}]
    name: $(side)
    rotation: [0, $(yaw), 0]
    children:
      - name: Thigh
        position: [0.4, 0.2, 0]
        rotation: [20, 35, -40]
        children: [{name: Knee, position: [0.4, 0.3, 0.3], children: [{name: Foot, position: [0.5, -1.5, 0]}]}]
)");
  walker = body->Get<SteppingLegs>();
  RunFrames();
  // The turned thigh shifts where the feet rest, so heights are compared with this first stance
  // instead of with 0.
  const Vec3 stance[] = {Foot(0), Foot(1)};
  int planted = 0;
  for (int frame = 0; frame < 90; ++frame) {
    const Vec3 before[] = {Foot(0), Foot(1)};
    body->Move(kForward * 2.f * kFrameTime);
    RunFrames();
    for (const int leg : {0, 1}) {
      if (before[leg].y >= stance[leg].y + 0.001f || Foot(leg).y >= stance[leg].y + 0.001f) continue;
      ++planted;
      ASSERT_LT(Distance(before[leg], Foot(leg)), 0.001f) << "leg " << leg << ", frame " << frame;
    }
  }
  // At most 2 * 90 = 180 pairs can count. Without this minimum the loop would also pass if no foot
  // were ever down.
  EXPECT_GT(planted, 60);
  RunSeconds(1.f);
  for (const int leg : {0, 1}) EXPECT_LT(Distance(Foot(leg), stance[leg] + Vec3(0, 0, 3)), 0.1f) << leg;
}

TEST_F(SteppingLegsTest, ATornOffLegIsLeftAloneAndTheOthersRestWhenDisabled) {
  const Ref<SceneObject> torn = walker->legs[0].hip;
  // The leg stays in the walker's list although its hip no longer hangs on the body.
  torn->SetParent(nullptr);
  const Vec3 lying = Foot(0);
  body->Move({0, 0, 50});
  RunFrames(3);
  EXPECT_EQ(Foot(0), lying);
  EXPECT_NEAR(Foot(1).z, 50.f, 0.6f);
  walker->SetEnabled(false);
  // No frame runs after the disabling, so the foot must be back in its modelled place at once, at
  // the body's z of 50.
  EXPECT_LT(Distance(Foot(1), Vec3(1.5f, 0, 50)), 1e-3f);
}

using SteppingLegsOnBodiesTest = PhysicsTest;

// Legs are posed between two physics steps, as they are drawn: a planted foot keeps its place on screen, also one
// whose hip hangs on a jointed body that swings below the walker's.
TEST_F(SteppingLegsOnBodiesTest, APlantedFootStaysPutAsDrawnWhereverItsHipHangs) {
  Floor();
  const Ref<RigidBody> robot = Robot({0, 0.5f, 0});
  const Ref<RigidBody> hammer = robot->object()->FindDescendant("Hammer")->Get<RigidBody>();
  const auto leg = [&](Ref<SceneObject> on, Vec3 at) {
    const Ref<SceneObject> hip = Spawn(
        "{name: Hip, children: [{name: Knee, position: [0.6, 0.3, 0], children: [{name: Foot, position: [0.3, -1.2, "
        "0]}]}]}",
        on);
    hip->SetPosition(at);
    return Leg{hip, hip->Child(0), hip->Child(0)->Child(0)};
  };
  const Ref<SteppingLegs> walker = robot->object()->Add<SteppingLegs>();
  walker->legs = {leg(robot->object(), {1.2f, 0.5f, -1}), leg(hammer->object(), {1.2f, 0.9f, 0})};
  RunFrames(5);
  const auto drawnFeet = [&] {
    // This object has to live until both positions are read; the array is built before it goes out
    // of scope.
    const physics::SmoothedPoses drawn;
    return std::array{walker->legs[0].foot->Position(), walker->legs[1].foot->Position()};
  };
  auto before = drawnFeet();
  float moved = 0.f, hipMoved = 0.f;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 hipBefore = walker->legs[1].hip->Position();
    // The torque changes sign every 15 frames, as frame / 15 % 2 gives 0, 1, 0, 1, so the hammer
    // swings to and fro.
    hammer->AddTorque(robot->object()->Right() * (frame / 15 % 2 ? -2.f : 2.f), ForceMode::VelocityChange);
    RunFrames();
    const auto now = drawnFeet();
    moved = std::max({moved, Distance(now[0], before[0]), Distance(now[1], before[1])});
    // Path lengths are summed, because a swing that returns would cancel out in a net distance.
    hipMoved += Distance(walker->legs[1].hip->Position(), hipBefore);
    before = now;
  }
  EXPECT_GT(hipMoved, 0.3f);
  EXPECT_LT(moved, 1e-4f);
}

}  // namespace
}  // namespace engine
