#include "game/robot/transformer/body_transformer.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/cameras/cinematic_camera_transformation_controller.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

/// The player's Shifter, and a robot that comes and goes.
class BodyTransformerTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: weapons/bullet_pool");
    visitor = Robot("bot", false, kAway);  // A plain robot: the chassis changes below, for the player's alone.
    visitor->object()->Get<AIBotController>()->SetEnabled(false);
    visitor->SetDisarmed(true);
    visitor->SetMaxHealth(1e6f);
    Content::Load<ItemSOVariable>("parts/loadout/chassis")
        ->SetValue(Content::Load<ItemSO>("parts/transformers/shifter"));
    owner = Robot("player", true);
    owner->SetMaxHealth(1e6f);
    RunFrames(2);
  }

  Ref<BodyTransformer> Transformer() const { return owner->ChassisInstance()->Get<BodyTransformer>(); }
  void Visit(Vec3 at) {
    visitor->ChassisInstance()->RobotBaseBody()->SetPosition(at);
    visitor->ChassisInstance()->RobotBaseBody()->SetVelocity(kZero);
  }
  /// Until the change under way, if any, has ended.
  void Settle() {
    RunSeconds(0.5f);
    RunSeconds(2.f);
  }
  void Respawn() {
    owner->SetHealth(0.f);
    RunSeconds(0.3f);
    owner->BuildRobot(false);
    owner->SetMaxHealth(1e6f);
    RunFrames(2);
  }

  static constexpr Vec3 kAway{60.f, 0.f, 60.f};
  static constexpr Vec3 kNear{0.f, 0.f, 6.f};
  Ref<QZRobot> owner, visitor;
};

TEST_F(BodyTransformerTest, StandsUpForAnyRobotNearOnceTheLevelRunsAndArmsOnlyWhenUp) {
  ASSERT_TRUE(Transformer());
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Idle);
  EXPECT_TRUE(owner->IsDisarmed()) << "a racer's weapons are folded away";
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 1.f);

  Visit(kNear);  // A teammate counts as an opponent does.
  RunSeconds(1.f);
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Idle) << "not before the level starts";

  StartLevel();
  RunSeconds(0.4f);
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Attack);
  EXPECT_TRUE(Transformer()->IsTransformationInProgress());
  EXPECT_TRUE(owner->IsDisarmed()) << "armed only once it stands";
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 0.75f);
  Settle();
  EXPECT_FALSE(owner->IsDisarmed());

  Visit(kAway);
  RunSeconds(1.2f);
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Idle);
  EXPECT_TRUE(owner->IsDisarmed()) << "disarmed as soon as it starts to fold";
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 1.f);
}

// Each body used to cast a disarm vote and apply the walker's speed of its own, so that a death in the wrong form left
// the robot disarmed for good or slower with every respawn.
TEST_F(BodyTransformerTest, ABodyThatDiesInEitherFormLeavesNeitherADisarmNorASlowdownBehind) {
  StartLevel();
  Respawn();  // Died as a racer, its vote still cast.
  Visit(kNear);
  Settle();
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Attack);
  EXPECT_FALSE(owner->IsDisarmed()) << "one vote across bodies";
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 0.75f);

  Respawn();  // Died standing: the new body starts as a racer.
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 1.f);
  EXPECT_TRUE(owner->IsDisarmed());
  Settle();
  EXPECT_EQ(Transformer()->currentState(), BodyTransformerState::Attack);
  EXPECT_FLOAT_EQ(owner->MovementSpeedMultiplier(), 0.75f) << "not 0.75 twice";
  EXPECT_FALSE(owner->IsDisarmed());
}

TEST_F(BodyTransformerTest, ARobotThatDiesWhileStandingUpGetsNeitherLegsNorWeaponsBack) {
  StartLevel();
  Visit(kNear);
  RunSeconds(0.4f);
  ASSERT_TRUE(Transformer()->IsTransformationInProgress());
  owner->SetHealth(0.f);
  RunSeconds(2.5f);
  EXPECT_TRUE(owner->IsDisarmed());
}

// A rig bone drives the wheels of the racer: its first child's height lowers them, and a front wheel steers against
// the bone's turn on a pivot of its own.
TEST_F(BodyTransformerTest, WheelBonesFollowTheRig) {
  const Ref<SceneObject> rig = Spawn(R"(
children:
  - {name: Bone, rotation: [0, 20, 0], children: [{name: Driver, position: [0, 50, 0], rotation: [30, 0, 0]}]}
  - {name: Axle, children: [{name: Wheel, position: [1, 0, 2]}, {name: Rear, position: [1, 0, -2]}]}
)");
  const Ref<SceneObject> wheel = rig->FindChild("Axle/Wheel"), rear = rig->FindChild("Axle/Rear");
  BodyTransformer::BoneParentConstraint front{
      .m_IsFrontWheel = true, .m_Source = rig->FindChild("Bone"), .m_Targets = {wheel}};
  BodyTransformer::BoneParentConstraint back{.m_Source = rig->FindChild("Bone"), .m_Targets = {rear}};
  front.Init();
  back.Init();
  ASSERT_TRUE(front.m_FrontWheelPivot);
  EXPECT_EQ(front.m_FrontWheelPivot->name(), "wheel_front.l_pivot");
  EXPECT_EQ(wheel->Parent(), front.m_FrontWheelPivot);
  front.UpdatePositionAndRotation();
  back.UpdatePositionAndRotation();
  EXPECT_NEAR(Distance(wheel->LocalPosition(), Vec3(1.f, -0.5f, 2.f)), 0.f, 1e-4f)
      << "down by a hundredth of its height";
  EXPECT_NEAR(Distance(rear->LocalPosition(), Vec3(0.5f, 0.f, -2.f)), 0.f, 1e-4f) << "a rear one along -X";
  EXPECT_NEAR(front.m_FrontWheelPivot->LocalEuler().y, 340.f, 1e-3f) << "against the bone's 20 degrees";
  EXPECT_NEAR(rear->LocalEuler().x, 30.f, 1e-3f);
}

TEST_F(BodyTransformerTest, TheCinematicCameraShowsOnlyThePlayersFirstStandingUp) {
  const Ref<CinematicCameraTransformationController> shot =
      Spawn("use: cameras/match_cameras")->Get<CinematicCameraTransformationController>();
  ASSERT_TRUE(shot);
  RunFrames(2);
  ASSERT_EQ(shot->ShotsLeft(), 1);
  StartLevel();
  Respawn();  // The instant change of a new body shows nothing.
  EXPECT_EQ(shot->ShotsLeft(), 1);
  Visit(kNear);
  RunSeconds(0.4f);
  EXPECT_TRUE(shot->IsFocusing());
  Settle();
  Visit(kAway);
  Settle();  // Folding down shows nothing either.
  EXPECT_FALSE(shot->IsFocusing());
  Visit(kNear);
  RunSeconds(0.4f);
  EXPECT_FALSE(shot->IsFocusing()) << "one shot a scene";
  RunSeconds(3.f);
}

}  // namespace
}  // namespace qz
