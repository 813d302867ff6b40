/*
 * Tests that constrained objects keep to their sources: first each kind of constraint with resting
 * sources, then a position constraint whose source and owner ride on different moving bodies.
 */
#include "engine/animation/constraints.h"

#include "engine/physics/physics_test.h"
#include "engine/physics/smoothed_poses.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ConstraintsTest = EngineTest;

TEST_F(ConstraintsTest, EachKindFollowsItsSourcesInItsOwnWay) {
  const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: A, position: [4, 0, 0], rotation: [0, 90, 0], scale: 3}
  - {name: B, position: [8, 0, 0]}
  - {name: Marker, components: [{PositionConstraint: {sources: [$A, {object: $B, weight: 3}], offset: [0, 3, 0]}}]}
  - {name: Rider, components: [{ParentConstraint: {sources: [{object: $A, offset: [0, 0, 2]}]}}]}
  - {name: Watcher, position: [8, 0, 5], components: [{LookAtConstraint: {sources: [$B]}}]}
)");
  const Ref<SceneObject> marker = root->FindChild("Marker");
  const Ref<SceneObject> rider = root->FindChild("Rider");
  RunFrames();
  // The weights 1 and 3 give x = (4 + 3 * 8) / 4 = 7, and the offset adds 3 to y.
  EXPECT_LT(Distance(marker->Position(), Vec3(7, 3, 0)), 1e-4f);
  EXPECT_EQ(marker->Rotation(), kNoRotation);
  // A is turned by 90 degrees, so the offset of 2 along its z points along world x: 4 + 2 = 6. A's
  // scale of 3 must not stretch it.
  EXPECT_LT(Distance(rider->Position(), Vec3(6, 0, 0)), 1e-4f);
  EXPECT_LT(Distance(rider->Forward(), kRight), 1e-4f);
  EXPECT_LT(Distance(root->FindChild("Watcher")->Forward(), kBack), 1e-4f);

  rider->SetPose({1, 2, 3}, kNoRotation);
  // Takes the present pose as the new offset, so A's step up by 1 carries the rider from (1, 2, 3)
  // to (1, 3, 3).
  rider->Get<ParentConstraint>()->KeepCurrentPose();
  root->FindChild("A")->Move(kUp);
  // With B gone only A counts: its new place (4, 1, 0) plus the offset makes (4, 4, 0).
  DestroyNow(root->FindChild("B"));
  RunFrames();
  EXPECT_LT(Distance(rider->Position(), Vec3(1, 3, 3)), 1e-4f);
  EXPECT_LT(Distance(rider->Forward(), kForward), 1e-4f);
  EXPECT_LT(Distance(marker->Position(), Vec3(4, 4, 0)), 1e-4f);
}

TEST_F(ConstraintsTest, WhatIsOnlySeenKeepsToItsSourcesAsTheyAreDrawnAlsoWhenItRidesABody) {
  const auto body = [&](Vec3 at, Vec3 velocity) {
    const Ref<SceneObject> object = Spawn("components: [{RigidBody: {useGravity: false}}, BoxCollider]");
    object->SetPosition(at);
    object->Get<RigidBody>()->SetVelocity(velocity);
    return object;
  };
  const Ref<SceneObject> carrier = body(kZero, {6, 0, 0});
  const Ref<SceneObject> mount = Spawn("{name: Mount, position: [0, 2, 0]}", carrier);
  const Ref<SceneObject> rider = body({0, 0, 10}, {0, 0, -5});
  // The marker is a child of one body but follows a mount on another, so its parent's motion must
  // not show in its position.
  const Ref<SceneObject> marker = Spawn("name: Marker", rider);
  marker->Add<PositionConstraint>()->AddSource(mount);
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    // Lives to the end of the pass, so both positions are read while it is in force.
    const physics::SmoothedPoses drawn;
    EXPECT_LT(Distance(marker->Position(), mount->Position()), 1e-4f) << frame;
  }
}

}  // namespace
}  // namespace engine
