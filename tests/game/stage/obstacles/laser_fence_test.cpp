#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/electric/laser_fence.h"
#include "game/stage/obstacles/hazard_fixture.h"

namespace qz {
namespace {

using LaserFenceTest = HazardTest;

// A timed fence's lamps have swollen to 0.3 by the time the beams return.
TEST_F(LaserFenceTest, ATimedFencesLampsWarnWhileDark) {
  const Ref<SceneObject> fence = Spawn("{use: stages/hazards/laser_fence, with: {always: false}}");
  RunSeconds(2.1f);
  EXPECT_FALSE(fence->Get<LaserFence>()->IsLive());
  RunSeconds(2.8f);
  EXPECT_NEAR(fence->FindChild("LeftPost/Warning")->LocalScale().x, 0.3f, 0.02f);
}

// Three groups are lit in turn for 3 s each; after the last all go dark and the first is lit again at once. A fence
// whose group is dark spares a robot in its beams.
TEST_F(LaserFenceTest, AControllerLightsItsGroupsInTurn) {
  const Ref<SceneObject> root = Spawn(R"(
name: Fences
components:
  - LaserControllerGroup: {enableDuration: 3, lazerGroups: [{LaserFences: [./A]}, {LaserFences: [./B]}, {LaserFences: [./C]}]}
children:
  - {use: stages/hazards/laser_fence, name: A, position: [0, 0, 0]}
  - {use: stages/hazards/laser_fence, name: B, position: [0, 0, 8]}
  - {use: stages/hazards/laser_fence, name: C, position: [0, 0, 16]}
)");
  const auto lit = [&] {
    std::string names;
    for (const char* name : {"A", "B", "C"}) {
      if (root->FindChild(name)->Get<LaserFence>()->IsLive()) names += name;
    }
    return names;
  };
  RunFrames(2);
  EXPECT_EQ(lit(), "A");
  Place(victim, Vec3(0.f, 0.3f, 8.f));
  const float before = victim->Health();
  RunSeconds(2.5f);
  EXPECT_EQ(victim->Health(), before) << "B is dark";
  RunSeconds(1.f);
  EXPECT_EQ(lit(), "B");
  EXPECT_LT(victim->Health(), before) << "B is lit";
  RunSeconds(3.f);
  EXPECT_EQ(lit(), "C");
  RunSeconds(3.f);
  EXPECT_EQ(lit(), "A");
}

// A one-post beam ends just past a laser stopper in its way and reaches out again when the stopper goes.
TEST_F(LaserFenceTest, AOnePostBeamStopsAtAStopper) {
  const Ref<SceneObject> fence = Spawn("{use: stages/hazards/laser_fence, set: {LaserFence.isOnePillar: true}}");
  const Ref<SceneObject> stopper = Spawn(
      "{name: Stopper, layer: Wall, position: [0, 1.1, 0], components: [{BoxCollider: [0.4, 3, 1]}, LaserStopper]}");
  RunFrames(2);
  const Ref<SceneObject> right = fence->FindChild("Mid/RightRay");
  EXPECT_NEAR(right->Position().x, -0.2f + 0.1f, 0.05f);
  DestroyNow(stopper);
  RunFrames(2);
  EXPECT_NEAR(right->Position().x, 2.6f, 0.01f);
}

}  // namespace
}  // namespace qz
