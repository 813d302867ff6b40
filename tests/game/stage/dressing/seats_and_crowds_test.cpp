/*
 * Checks stage dressing that reacts to the camera, to time or to the match: seats that hide when
 * they block the view of the local player, spectators that turn to the camera, scrolling gate
 * water and a pyramid that shows up at the match start. The seat tests share a camera and a stand
 * built by the fixture, and add the robot afterwards, so the stand has to pick the player up while
 * frames run.
 */
#include <cmath>

#include "engine/render/materials/material.h"
#include "engine/render/materials/surface.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/dressing/crowd_look_at_controller.h"
#include "game/stage/dressing/egypt_gate_handle.h"
#include "game/stage/dressing/egypt_pyramid_handle.h"
#include "game/stage/dressing/seat_controller.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {
namespace {

/// A camera behind the player's robot, and a stand of two seats: one on the line between them, one off to the side.
class SeatsTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    camera = Spawn("{tag: MainCamera, position: [0, 4, -12], rotation: [15, 0, 0], components: [Camera]}");
    Spawn("{name: Stage, components: [QZFightingStage]}");
    // The line from the camera at (0, 4, -12) to a player at (0, 0.5, 0) passes z = -10 at a
    // height of about 3.4. The hitbox of InTheWay spans 2.5 to 3.5 there, so it is hit, while
    // Aside is 8 units off to the side.
    stand = Spawn(R"(
components: [SeatController]
children:
  - name: Seats
    children:
      - name: InTheWay
        position: [0, 3, -10]
        children:
          - {name: Hitbox, layer: Seat, components: [BoxCollider: {size: 1, trigger: true}]}
          - name: Audience
            children: [{name: Fan, components: [Mesh: arenas/dressing/spectators/blue]}, {name: Empty}]
      - name: Aside
        position: [8, 3, -10]
        children: [{name: Hitbox, layer: Seat, components: [BoxCollider: {size: 1, trigger: true}]}]
)");
  }

  Ref<SceneObject> Seat(std::string_view name) const { return stand->FindChild(fmt::format("Seats/{}", name)); }

  Ref<SceneObject> camera, stand;
};

TEST_F(SeatsTest, ASeatInTheCamerasViewOfThePlayerStepsAsideUntilTheViewIsClear) {
  const Ref<SeatController> seats = stand->Get<SeatController>();
  ASSERT_EQ(seats->FetchSeats().size(), 2u);
  const auto audience = seats->FetchAudienceRenderers();
  ASSERT_EQ(audience.size(), 2u);  // The fan's mesh, and an empty entry for the object without one.
  EXPECT_TRUE(audience[0]);
  EXPECT_FALSE(audience[1]);

  const Ref<QZRobot> player = Robot("player", true, {0, 0.5f, 0});
  RunFrames(3);
  ASSERT_EQ(seats->LocalPlayerRobot(), player);
  EXPECT_FALSE(Seat("InTheWay")->IsActiveSelf());
  EXPECT_TRUE(Seat("Aside")->IsActiveSelf());
  RunFrames(2);
  EXPECT_FALSE(Seat("InTheWay")->IsActiveSelf()) << "hidden every frame while in the way";

  // The camera swings round to the side; the seat is out of the way and back on the next frame.
  camera->SetPosition({-12, 4, 0});
  // Seen from (-12, 4, 0), the line to the player stays at z = 0, ten units away from the seats.
  RunFrames(1);
  EXPECT_TRUE(Seat("InTheWay")->IsActiveSelf());
  EXPECT_TRUE(Seat("Aside")->IsActiveSelf());
}

TEST_F(SeatsTest, WithoutTheLocalPlayersRobotNoSeatIsCleared) {
  // The second argument makes this robot someone else's, so the seat stays although the robot
  // stands in the very place that hides it in the test above.
  Robot("bot", false, {0, 0.5f, 0});
  RunFrames(5);
  EXPECT_FALSE(stand->Get<SeatController>()->LocalPlayerRobot());
  EXPECT_TRUE(Seat("InTheWay")->IsActiveSelf());
}

TEST_F(SeatsTest, SpectatorsInViewTurnAboutTheVerticalOnlyToFaceTheCamera) {
  // The camera at z = -12 looks towards +z, so Near is in its view and Behind, at z = -40, is at
  // its back. The controller carries a mesh of its own, which must not count as one of its crowd.
  const Ref<SceneObject> crowd = Spawn(R"(
components: [CrowdLookAtController, Mesh: arenas/dressing/spectators/blue]
position: [2, 0, 0]
children:
  - {name: Near, position: [0, 0, 0], rotation: [10, 0, 5], components: [Mesh: arenas/dressing/spectators/blue]}
  - {name: Behind, position: [0, 0, -40], components: [Mesh: arenas/dressing/spectators/blue]}
)");
  EXPECT_EQ(crowd->Get<CrowdLookAtController>()->Crowds().size(), 2u) << "not its own renderer";
  RunFrames(3);
  const Ref<SceneObject> near = crowd->FindChild("Near");
  // An untouched object with the same starting lean serves as the reference. Turning about the
  // vertical leaves the angle between an object's up and the world's up unchanged, so the two must
  // match.
  const Ref<SceneObject> tilted = Spawn("{rotation: [10, 0, 5]}");
  // Drops the height so that only the compass heading is compared; the camera is 4 units up and
  // the spectator does not tilt towards it.
  const auto flat = [](Vec3 v) { return Normalized(Vec3(v.x, 0, v.z)); };
  EXPECT_NEAR(Dot(flat(near->Forward()), flat(camera->Position() - near->Position())), 1.f, 1e-4f);
  EXPECT_NEAR(Dot(near->Up(), kUp), Dot(tilted->Up(), kUp), 1e-4f) << "its lean stays";
  EXPECT_NEAR(crowd->FindChild("Behind")->Euler().y, 0.f, 0.01f) << "out of view, it is left alone";
  EXPECT_NEAR(crowd->Euler().y, 0.f, 0.01f);
}

TEST_F(SeatsTest, TheStandsMaterialsAreSwappedByItsTable) {
  // The table maps iron to chrome. The rail's second slot holds iron, so it is the one that must
  // come out as chrome.
  const Ref<SceneObject> swapped = Spawn(R"(
components: [SeatController: {m_MaterialDictionary: {iron: chrome}}]
children: [{name: Rail, components: [Mesh: {model: arenas/dressing/seat, materials: [~, iron]}]}]
)");
  const auto materials = swapped->FindChild("Rail")->Get<Mesh>()->SharedMaterials();
  ASSERT_GE(materials.size(), 2u);
  EXPECT_EQ(materials[1], Content::Load<Material>("chrome"));
}

TEST_F(SeatsTest, TheGateWaterScrollsAndRipplesOnItsOwnCopyAndThePyramidAppearsAtTheMatchStart) {
  const Ref<SceneObject> gate = Spawn(R"(
components: [Mesh: {model: arenas/dressing/seat, materials: [~, iron]}, EgyptGateHandle: {scrollSpeed: 0.5}]
)");
  RunFrames(1);
  const Ref<Material> water = gate->Get<EgyptGateHandle>()->WaterMaterial();
  ASSERT_TRUE(water);
  // The scrolling writes to the material, so it has to work on a copy; otherwise everything else
  // using the shared iron would scroll too.
  EXPECT_NE(water, Content::Load<Material>("iron"));
  const auto offsetOf = [&] { return water->GetVector(kTilingOffsetProperty); };
  const Vec4 before = offsetOf();
  RunSeconds(2.f);
  // Two seconds at 0.5 make 1. The ripple may be at opposite extremes in the two samples, which
  // gives a tolerance of 0.05 + 0.05 = 0.1, plus a little for rounding.
  const Vec4 after = offsetOf();
  // A second of scrolling is 0.5 along each axis, and the ripple moves it by at most 0.05 either side.
  EXPECT_NEAR(after.z - before.z, 1.f, 0.1f + 1e-3f);
  EXPECT_NEAR(after.w - before.w, 1.f, 0.1f + 1e-3f);

  const Ref<SceneObject> pyramid =
      Spawn("{components: [Mesh: arenas/dressing/stand, EgyptPyramidHandle: {m_PyramidRenderer: .}]}");
  RunFrames(1);
  EXPECT_FALSE(pyramid->Get<Mesh>()->IsEnabled());
  // The pyramid's mesh is switched on within this call, without another frame.
  GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, nullptr);
  EXPECT_TRUE(pyramid->Get<Mesh>()->IsEnabled());
}

}  // namespace
}  // namespace qz
