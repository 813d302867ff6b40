#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/doors/automatic_double_door.h"
#include "game/stage/obstacles/doors/automatic_single_door.h"
#include "game/stage/obstacles/doors/two_wing_door_obstacle_responsive.h"
#include "game/stage/obstacles/hazard_fixture.h"

namespace qz {
namespace {

using DoorState = AutomaticDoorBase::DoorState;

class DoorTest : public HazardTest {
 protected:
  /// Runs frames until the door is in `state`, for at most `seconds`.
  void RunUntil(const Ref<AutomaticDoorBase>& door, DoorState state, float seconds = 12.f) {
    for (float t = 0.f; t < seconds && door->CurrentState() != state; t += 1.f / 60.f) RunFrames(1);
    ASSERT_EQ(door->CurrentState(), state);
  }

  float VictimZ() const { return BodyOf(victim)->Position().z; }
};

struct PhaseAt {
  float seconds;
  DoorState state;
};

// The double door started at 0 rests closed until 1 s, opens until 4 s, stays open until 6 s, closes until 7.5 s and
// opens again at 9.5 s.
TEST_F(DoorTest, ADoubleDoorRunsItsCycleOnTime) {
  const Ref<AutomaticDoorBase> door = Spawn("use: stages/hazards/automatic_door")->Get<AutomaticDoorBase>();
  const PhaseAt phases[] = {{0.9f, DoorState::Closed},       {1.1f, DoorState::Opening},
                            {3.9f, DoorState::Opening},      {4.1f, DoorState::OpenCooldown},
                            {5.9f, DoorState::OpenCooldown}, {6.1f, DoorState::Closing},
                            {7.4f, DoorState::Closing},      {7.6f, DoorState::CloseCooldown},
                            {8.6f, DoorState::Closed},       {9.6f, DoorState::Opening}};
  RunThrough(phases, [&](const PhaseAt& phase) { EXPECT_EQ(door->CurrentState(), phase.state); });
}

// A single door's cycle waits its start delay a second time: with a delay of 2 it first opens at 5 s, not 3 s.
TEST_F(DoorTest, ASingleDoorWaitsItsStartDelayTwice) {
  const Ref<SceneObject> root = Spawn("{use: stages/hazards/single_door, with: {delay: 2}}");
  const Ref<SceneObject> slab = root->FindChild("Slab");
  RunSeconds(4.9f);
  EXPECT_EQ(root->Get<AutomaticDoorBase>()->CurrentState(), DoorState::Closed);
  EXPECT_NEAR(slab->LocalPosition().x, 0.f, 0.001f);
  RunSeconds(0.4f);
  EXPECT_GT(slab->LocalPosition().x, 0.01f) << "opening";
  RunSeconds(3.f);
  EXPECT_NEAR(slab->LocalPosition().x, 6.f, 0.01f) << "open";
}

struct BlockCase {
  const char* name;
  const char* door;
};

class DoorBlockTest : public DoorTest, public testing::WithParamInterface<BlockCase> {};

// A shut door stops a robot driving at it; an open one lets it through. So again for the robot built anew.
TEST_P(DoorBlockTest, AShutDoorStopsARobotAndAnOpenOneLetsItThrough) {
  const Ref<AutomaticDoorBase> door = Spawn(GetParam().door)->Get<AutomaticDoorBase>();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    RunUntil(door, DoorState::CloseCooldown);
    Place(victim, Vec3(0.f, 0.3f, -5.f));
    Drive(victim, kForward, 1.2f);
    EXPECT_LT(VictimZ(), -0.3f) << "shut";
    RunUntil(door, DoorState::OpenCooldown);
    Place(victim, Vec3(0.f, 0.3f, -5.f));
    Drive(victim, kForward, 1.5f);
    EXPECT_GT(VictimZ(), 2.f) << "open";
    if (life == 0) Respawn();
  }
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorBlockTest,
                         testing::Values(BlockCase{"Double", "use: stages/hazards/automatic_door"},
                                         BlockCase{"Single", "use: stages/hazards/single_door"},
                                         BlockCase{"TwoWing", "use: stages/hazards/two_wing_door"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A robot caught between the double door's wings as they close makes them creep while it is pushed out; once the
// doorway is clear the door closes and runs its cycle again.
TEST_F(DoorTest, ADoubleDoorCreepsShutOnARobotAndPushesItOut) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/automatic_door");
  const Ref<AutomaticDoorBase> door = root->Get<AutomaticDoorBase>();
  RunUntil(door, DoorState::OpenCooldown);
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  RunUntil(door, DoorState::Closing);
  RunSeconds(0.8f);
  EXPECT_FALSE(door->IsRunning()) << "caught";
  RunSeconds(3.f);
  EXPECT_GT(std::abs(VictimZ()), 1.2f) << "pushed out of the doorway";
  RunUntil(door, DoorState::OpenCooldown, 20.f);
  EXPECT_TRUE(door->IsRunning()) << "running again";
}

// A robot between the folding wings while they close stops them where they are; they open again 1.5 s later. While
// they open, the same robot does not stop them.
TEST_F(DoorTest, TwoWingsStopOnARobotCaughtWhileTheyCloseAndOpenAgain) {
  const Ref<SceneObject> root = Spawn("use: stages/hazards/two_wing_door");
  const Ref<AutomaticDoorBase> door = root->Get<AutomaticDoorBase>();
  const Ref<SceneObject> wing = root->FindChild("LeftWing");
  RunUntil(door, DoorState::OpenCooldown);
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  RunUntil(door, DoorState::Opening, 6.f);
  const float stopped = wing->LocalScale().x;
  EXPECT_GT(stopped, 1.f);
  EXPECT_LT(stopped, 3.f) << "stopped short of the middle";
  RunSeconds(1.f);
  EXPECT_LT(wing->LocalScale().x, stopped) << "folding back";
  RunUntil(door, DoorState::OpenCooldown);
  EXPECT_NEAR(wing->LocalScale().x, 0.8f, 0.01f);
  EXPECT_TRUE(door->IsRunning());
}

// Without anything in the way, the folding wings meet in the middle.
TEST_F(DoorTest, TwoWingsMeetInTheMiddleWhenNothingIsInTheWay) {
  const Ref<SceneObject> root = Spawn("{use: stages/hazards/two_wing_door, with: {open: true}}");
  const Ref<AutomaticDoorBase> door = root->Get<AutomaticDoorBase>();
  RunFrames(2);
  EXPECT_NEAR(root->FindChild("LeftWing")->LocalScale().x, 0.8f, 0.01f) << "open from the first frames";
  RunUntil(door, DoorState::CloseCooldown);
  EXPECT_NEAR(root->FindChild("LeftWing")->LocalScale().x, 3.2f, 0.01f);
  EXPECT_NEAR(root->FindChild("RootLeft")->Position().x, 0.f, 0.01f);
}

struct RouteCase {
  const char* name;
  const char* door;
  bool open;
  float west, east;  ///< The door's ends on its x.
};

class DoorRouteTest : public DoorTest, public testing::WithParamInterface<RouteCase> {};

// The door stands in a wall across the yard: while it is shut drivers find no way through, while it is open they
// drive straight through.
TEST_P(DoorRouteTest, DriversFindTheWayThroughOnlyWhileTheDoorIsOpen) {
  const float west = GetParam().west, east = GetParam().east;
  const Ref<SceneObject> stage = Spawn(fmt::format(R"(
name: Stage
components: [NavSurface]
children:
  - {{name: Ground, layer: Ground, position: [0, -0.5, 0], components: [{{BoxCollider: [40, 1, 30]}}]}}
  - {{name: WallWest, layer: Wall, position: [{}, 1, 0], components: [{{BoxCollider: [{}, 2, 0.8]}}]}}
  - {{name: WallEast, layer: Wall, position: [{}, 1, 0], components: [{{BoxCollider: [{}, 2, 0.8]}}]}}
)",
                                                   (west - 20.f) / 2.f, west + 20.f, (east + 20.f) / 2.f, 20.f - east));
  const Ref<AutomaticDoorBase> door = Spawn(GetParam().door, stage)->Get<AutomaticDoorBase>();
  RunUntil(door, GetParam().open ? DoorState::OpenCooldown : DoorState::CloseCooldown);
  RunFrames(2);
  NavPath path;
  navigation::FindPath(Vec3(0.f, 0.f, -8.f), Vec3(0.f, 0.f, 8.f), path);
  EXPECT_EQ(path.IsComplete(), GetParam().open);
  if (GetParam().open) EXPECT_LT(path.Length(), 17.f);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DoorRouteTest,
    testing::Values(RouteCase{"DoubleShut", "use: stages/hazards/automatic_door", false, -4.9f, 4.9f},
                    RouteCase{"DoubleOpen", "use: stages/hazards/automatic_door", true, -4.9f, 4.9f},
                    RouteCase{"SingleShut", "use: stages/hazards/single_door", false, -3.4f, 9.2f},
                    RouteCase{"SingleOpen", "use: stages/hazards/single_door", true, -3.4f, 9.2f},
                    RouteCase{"TwoWingShut", "use: stages/hazards/two_wing_door", false, -3.8f, 3.8f},
                    RouteCase{"TwoWingOpen", "use: stages/hazards/two_wing_door", true, -3.8f, 3.8f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz
