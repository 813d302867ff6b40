/*
 * Places weapon colliders and aiming helpers in an arena and checks them by the events they raise
 * or the geometry they produce. The fixture spawns one robot at the origin and listens for its
 * part collisions, storing one number from each event in a shared list. The collider tests let
 * physics run for a second and then judge the length and contents of that list. The aiming tests
 * ignore the list and read line points, rotations and target state instead.
 */
#include "engine/effects/lines/line_renderer.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/aiming/auto_aim_part.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/colliders/beam_colliders.h"
#include "game/weapons/colliders/continuous_colliders.h"
#include "game/weapons/colliders/impact_collider.h"

namespace qz {
namespace {

/// A weapon that stands in the arena: a behaviour on a part, with colliders to test.
class WeaponCollidersTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    // Calling victim() here creates the robot, so it stands at the origin in every test of this
    // fixture, and a weapon placed near x = 0 meets it. The listener is bound to that robot, and
    // the list grows by one entry for each event.
    GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, victim().get(),
                                     [this](const EventParams& hit) { hits.push_back(hit.GetNumber(2)); });
  }
  /// Robots that take the hits, so that the messages have a chassis to go to.
  Ref<QZRobot> victim() {
    if (!target) target = Robot("bot", false, Vec3(0, 0, 0));
    return target;
  }
  Ref<SceneObject> Weapon(std::string_view collider, Vec3 at, std::string_view tag = "") {
    return Spawn(fmt::format(R"(
position: [{}, {}, {}]
components:
  - ConnectedPart
  - PartBehaviour
  - RigidBody: {{mass: 5, useGravity: false, continuous: true}}
  - BoxCollider: [0.6, 0.6, 0.6]
  - {}: {{partBehaviour: .}}
)",
                             at.x, at.y, at.z, collider));
  }

  Ref<QZRobot> target;
  std::vector<float> hits;
};

TEST_F(WeaponCollidersTest, AContinuousColliderHitsEveryFifthOfASecondForAllItTouches) {
  ASSERT_TRUE(Robot("bot2", false, Vec3(2.4f, 0, 0)));
  // The saw is 0.6 wide and sits halfway between the robots at x = 0 and x = 2.4, so it reaches
  // for both at once. It is made kinematic so that contact cannot push it away from either.
  const Ref<SceneObject> saw = Weapon("ContinuousCollider", Vec3(1.2f, 0.6f, 0));
  saw->Get<RigidBody>()->SetKinematic(true);
  // One second at a hit each 0.2 seconds gives five; the bounds of four and six leave room for
  // where the first and last hits fall. A separate timer for each robot would give about ten.
  RunSeconds(1.f);
  // Touching two robots, it still hits about five times a second in all.
  EXPECT_GE(hits.size(), 4u);
  EXPECT_LE(hits.size(), 6u);
  for (float force : hits) EXPECT_FLOAT_EQ(force, 0.1f);
}

TEST_F(WeaponCollidersTest, ATaserInsideARobotZapsItEveryFifthOfASecondWithoutPush) {
  ASSERT_TRUE(victim());
  // The box is a trigger in the middle of the robot, so the two overlap for the whole second
  // without being forced apart.
  Spawn(R"(
position: [0, 0.6, 0]
components:
  - ConnectedPart
  - PartBehaviour
  - RigidBody: {kinematic: true, useGravity: false}
  - BoxCollider: {size: [0.6, 0.6, 0.6], trigger: true}
  - TaserCollider: {partBehaviour: .})");
  RunSeconds(1.f);
  EXPECT_GE(hits.size(), 4u);
  EXPECT_LE(hits.size(), 6u);
  // The lower bound on the count matters here too: with an empty list this loop would check
  // nothing.
  for (float push : hits) EXPECT_EQ(push, 0.f);
}

TEST_F(WeaponCollidersTest, AnImpactOnTheFloorHurtsNothing) {
  ASSERT_TRUE(Spawn(R"(
tag: Ground
components: [{BoxCollider: [4, 0.2, 4]}, RigidBody: {kinematic: true}, ConnectedPart]
position: [10, 0.1, 0])"));
  // The slab's top is at 0.2 and the hammer's underside starts at 1.2, so it drops one unit onto a
  // part tagged Ground. Weapon() turns gravity off, hence the call that turns it on again.
  const Ref<SceneObject> hammer = Weapon("ImpactCollider", Vec3(10, 1.5f, 0));
  hammer->Get<RigidBody>()->SetUseGravity(true);
  RunSeconds(1.f);
  EXPECT_TRUE(hits.empty());
}

TEST_F(WeaponCollidersTest, AnAimingLineEndsOnWhatItMeetsAndKeepsItsLengthWhenNothingIsAhead) {
  const Ref<SceneObject> muzzle =
      Spawn("position: [0, 1, 20]\ncomponents: [LineRenderer, {AimingLine: {_lineRenderer: .}}]");
  const Ref<SceneObject> wall = Spawn("layer: Wall\nposition: [0, 1, 26]\ncomponents: [{BoxCollider: [4, 4, 1]}]");
  RunFrames(2);
  // The wall is 1 thick and centred at z = 26, so its near face is at 25.5, which is 5.5 ahead of
  // the muzzle at 20. The point holds that distance, not a world position.
  EXPECT_NEAR(muzzle->Get<LineRenderer>()->points[1].z, 5.5f, 1e-3f);
  Destroy(wall);
  RunFrames(2);
  EXPECT_NEAR(muzzle->Get<LineRenderer>()->points[1].z, 5.5f, 1e-3f);
}

TEST_F(WeaponCollidersTest, AHiddenAimingLineEndsOnWhatIsAheadAsSoonAsItShowsAgain) {
  const Ref<SceneObject> muzzle =
      Spawn("position: [0, 1, 20]\ncomponents: [LineRenderer, {AimingLine: {_lineRenderer: .}}]");
  const Ref<SceneObject> wall = Spawn("layer: Wall\nposition: [0, 1, 26]\ncomponents: [{BoxCollider: [4, 4, 1]}]");
  const Ref<AimingLine> line = muzzle->Get<AimingLine>();
  RunFrames(2);
  line->OffAimLine();
  // The wall moves while the line is hidden, so the length of 5.5 is out of date. The near face is
  // now at 22.5, or 2.5 ahead, and no frame runs after OnAimLine, so that call must measure again
  // itself.
  wall->SetPosition({0, 1, 23});
  RunFrames(2);
  line->OnAimLine();
  EXPECT_TRUE(muzzle->Get<LineRenderer>()->IsEnabled());
  EXPECT_NEAR(muzzle->Get<LineRenderer>()->points[1].z, 2.5f, 1e-3f) << "before the frame draws it";
}

TEST_F(WeaponCollidersTest, APillarAimsAtAnEnemyAheadHoldsItAWhileAndSwingsBack) {
  const Ref<QZRobot> own = Robot("player", true, Vec3(0, 0, -8));
  const Ref<QZPart> gun = own->PartInstances().at(1).Parts.at(0);
  const Ref<SceneObject> pillar = Spawn(R"(
components: [{AutoAimPart: {_rbPart: /, _pillarGun: ./Pillar, maxDistance: 12}}, RigidBody: {kinematic: true}]
children: [{name: Pillar}])",
                                        gun->object());
  const Ref<AutoAimPart> aim = pillar->Get<AutoAimPart>();
  victim()->SetTeamId(1);  // The enemy stands 8 ahead.
  RunSeconds(0.5f);
  EXPECT_TRUE(aim->IsAimTarget());
  EXPECT_GT(Length(ToEuler(pillar->FindChild("Pillar")->LocalRotation())), 0.01f) << "turned towards it";
  // This puts the enemy 48 away from the player's start, far beyond the 12 of maxDistance. The aim
  // must last through the first second and be dropped by the end of the next.
  target->ChassisInstance()->object()->SetPosition(Vec3(0, 0, 40));
  RunSeconds(1.f);
  EXPECT_TRUE(aim->IsAimTarget()) << "it holds its aim for a while";
  RunSeconds(1.f);
  EXPECT_FALSE(aim->IsAimTarget());
}

TEST_F(WeaponCollidersTest, ARangeCircleLiesOnItsRadius) {
  const Ref<SceneObject> ring = Spawn("components: [LineRenderer, {CircleLineRenderer: {vertexCount: 40}}]");
  ring->Get<CircleLineRenderer>()->SetRadius(20.f);
  const std::vector<Vec3>& points = ring->Get<LineRenderer>()->points;
  ASSERT_EQ(points.size(), 40u);
  // Forty points over a full turn are 9 degrees apart. Index 39 is therefore at 351 degrees, which
  // shows that the ring does not repeat its first point at the end.
  for (int i : {0, 1, 10, 39}) {
    const float a = glm::radians(9.f * static_cast<float>(i));
    EXPECT_NEAR(Distance(points[i], Vec3(20.f * std::cos(a), 20.f * std::sin(a), 0.f)), 0.f, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace qz
