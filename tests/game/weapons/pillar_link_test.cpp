/*
 * Checks when a PillarLink gives its own hinge the body that a neighbour's hinge is connected to,
 * and when the link then removes itself. One rig covers both cases: Held starts with a body
 * already set, while Pillar must wait until Arm's hinge gets one.
 */
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/melee/shield_behaviour.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using PillarLinkTest = EngineTest;

/// A base, an arm that is hooked onto it late (as a part is fitted to a robot at spawn), and a pillar to follow it.
constexpr std::string_view kRig = R"(
children:
  - {name: Base, components: [{RigidBody: {kinematic: true}}]}
  - {name: Arm, position: [0, 1, 0], components: [{RigidBody: {useGravity: false}}, HingeJoint]}
  - name: Pillar
    position: [0, 2, 0]
    components: [{RigidBody: {useGravity: false}}, HingeJoint, {PillarLink: {_jointThis: ., _jointOther: $Arm:HingeJoint}}]
  - name: Held
    position: [0, 3, 0]
    components:
      - {RigidBody: {useGravity: false}}
      - {HingeJoint: {connectedBody: $Arm:RigidBody}}
      - {PillarLink: {_jointThis: ., _jointOther: $Pillar:HingeJoint}})";

TEST_F(PillarLinkTest, APillarTakesTheBodyItsNeighbourIsHookedToThenLeaves) {
  const auto rig = Spawn(kRig);
  const auto pillar = rig->FindChild("Pillar"), held = rig->FindChild("Held");
  const Ref<RigidBody> base = rig->FindChild("Base")->Get<RigidBody>(), arm = rig->FindChild("Arm")->Get<RigidBody>();
  RunFrames(3);
  EXPECT_FALSE(pillar->Get<HingeJoint>()->connectedBody()) << "nothing to share yet";
  EXPECT_TRUE(pillar->Get<PillarLink>());
  // Held's neighbour is Pillar, whose hinge is still empty here, so a link that copied regardless
  // would have replaced Arm with nothing.
  EXPECT_EQ(held->Get<HingeJoint>()->connectedBody(), arm) << "one that is already hooked up keeps its body";
  EXPECT_FALSE(held->Get<PillarLink>());

  rig->FindChild("Arm")->Get<HingeJoint>()->SetConnectedBody(base);
  RunFrames();
  EXPECT_EQ(pillar->Get<HingeJoint>()->connectedBody(), base);
  // The link goes after it has done its copy, so its removal is checked a few frames later than
  // the body.
  RunFrames(2);
  EXPECT_FALSE(pillar->Get<PillarLink>());
}

}  // namespace
}  // namespace qz
