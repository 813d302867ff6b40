/*
 * Runs harpoon parts in small scenes, without robots. One test lets a tester pull a body for some
 * physics steps and compares a near target with one beyond the limit. The other throws a hook into
 * empty space and watches the rope segment, the place where the head ends and the joint that held
 * the holder.
 */
#include "game/weapons/harpoon/hook_rope.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_test.h"

namespace qz {
namespace {

using HookRopeTest = PhysicsTest;

TEST_F(HookRopeTest, APullTesterDrawsInOnlyWhatIsWithinReach) {
  const Ref<SceneObject> rig = Spawn(R"(
position: [0, 5, 0]
components: [{TestEffectHarpoon: {targetRB: ./Near, pullForce: 2, maxDistance: 10}}]
children:
  - {name: Near, position: [0, 0, 5], components: [{RigidBody: {useGravity: false}}, BoxCollider]}
  - {name: Far, position: [0, 0, -12], components: [{RigidBody: {useGravity: false}}, BoxCollider, TestEffectHarpoon]}
)");
  const Ref<SceneObject> near = rig->FindChild("Near"), far = rig->FindChild("Far");
  // Far's own tester names no target and is switched off, so Far serves as a weightless body that
  // the rig's tester does not aim at.
  far->Get<TestEffectHarpoon>()->SetEnabled(false);
  Step(25);
  EXPECT_LT(near->Position().z, 4.f) << "pulled towards the tester";
  // The same force and limit as before, but the target is 12 away against a maxDistance of 10;
  // Near began at 5.
  const Ref<SceneObject> outOfReach = Spawn(R"(
position: [0, 5, 0]
components: [{TestEffectHarpoon: {targetRB: ./Body, pullForce: 2, maxDistance: 10}}]
children: [{name: Body, position: [0, 0, -12], components: [{RigidBody: {useGravity: false}}, BoxCollider]}]
)");
  Step(25);
  EXPECT_FLOAT_EQ(outOfReach->FindChild("Body")->Position().z, -12.f) << "out of reach";
  EXPECT_FLOAT_EQ(far->Position().z, -12.f);
}

// A throw that hooks nothing lets go of the holder; the rope's segments show when it is thrown.
TEST_F(HookRopeTest, AHookThrownAtNothingDropsItsHolder) {
  const Ref<SceneObject> rig = Spawn(R"(
components: [{HookRopeBehavior: {_headHookRope: ./Head, _holderHookRope: ./Holder, _hookRope: [./Segment]}}]
children:
  - {name: Anchor, position: [0, 5, 0], components: [{RigidBody: {kinematic: true}}, BoxCollider]}
  - {name: Holder, position: [0, 4, 0], components: [RigidBody, BoxCollider, {HingeJoint: {connectedBody: ../Anchor}}]}
  - name: Head
    position: [0, 4, 1]
    components: [{RigidBody: {kinematic: true}}, SphereCollider, HingeJoint, {HeadHookRope: {_hingeJoint: .}}]
  - {name: Segment, active: false}
)");
  const Ref<SceneObject> head = rig->FindChild("Head"), segment = rig->FindChild("Segment");
  const Ref<HingeJoint> holder = rig->FindChild("Holder")->Get<HingeJoint>();
  RunFrames(2);
  // Without this link at the start, the last check would pass even if the throw released nothing.
  ASSERT_TRUE(holder->connectedBody());
  head->Get<HeadHookRope>()->Fire();
  EXPECT_TRUE(segment->IsActive());
  RunSeconds(1.3f);
  // The head starts at (0, 4, 1), so ten units counted from there would end at (0, 4, 11), about
  // 4.1 away and far outside the tolerance.
  EXPECT_NEAR(Distance(head->Position(), Vec3(0, 0, 10)), 0.f, 0.01f) << "ten along its heading from the origin";
  EXPECT_FALSE(holder->connectedBody());
}

}  // namespace
}  // namespace qz
