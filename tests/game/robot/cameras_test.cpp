#include "engine/audio/sound_listener.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/cameras/aim_field_of_view.h"
#include "game/robot/cameras/camera_follow_transform_setter.h"
#include "game/robot/cameras/camera_shake.h"
#include "game/robot/cameras/slow_mo_rot_cam.h"
#include "robot_fixture.h"

namespace qz {
namespace {

/// The shipped fight cameras over robots of the fixture.
class CamerasTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    cameras = Spawn("use: cameras/match_cameras");
  }
  Ref<VirtualCamera> Cam(std::string_view name) const { return cameras->FindChild(name)->Get<VirtualCamera>(); }
  Ref<CameraFollowTransformSetter> Setter() const { return cameras->Get<CameraFollowTransformSetter>(); }
  Ref<CameraShake> Shake() const { return cameras->FindChild("ThirdPerson")->Get<CameraShake>(); }
  static void SetMode(int mode) { Content::Load<PPrefIntVariable>("match/camera_mode")->SetValue(mode); }
  static void Force(const Ref<QZRobot>& hit, const Ref<QZRobot>& attacker, float speed) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnRobotReceiveForce, hit->ChassisInstance(),
                             attacker->ChassisInstance(), speed);
  }

  Ref<SceneObject> cameras;
};

TEST_F(CamerasTest, ThePlayersRobotIsFollowedInTheChosenViewAndBotsOnlyWidenIt) {
  SetMode(1);
  const Ref<QZRobot> bot = Robot("bot", false, {25, 0, 0});
  EXPECT_FALSE(Cam("ThirdPerson")->follow) << "a bot's spawn moves no camera";
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<SceneObject> body = player->ChassisInstanceTransform();
  EXPECT_EQ(Cam("ThirdPerson")->follow, body);
  EXPECT_TRUE(body->Get<SoundListener>());
  EXPECT_TRUE(Cam("ThirdPerson")->IsEnabled()) << "the first second is always from behind";
  RunSeconds(1.1f);
  EXPECT_TRUE(Cam("TopDown")->IsEnabled());
  EXPECT_FALSE(Cam("ThirdPerson")->IsEnabled());
  RunSeconds(0.3f);
  EXPECT_NEAR(Cam("TopDown")->object()->Euler().x, 55.f, 0.5f) << "it looks down on the robot, not at its point";

  struct Case {
    int mode;
    const char* on;
  };
  for (const Case& c : {Case{0, "ThirdPerson"}, Case{2, "FirstPerson"}, Case{7, "FirstPerson"}, Case{1, "TopDown"}}) {
    SetMode(c.mode);
    for (const char* name : {"ThirdPerson", "TopDown", "FirstPerson"}) {
      EXPECT_EQ(Cam(name)->IsEnabled(), std::string_view(name) == c.on) << c.mode << " " << name;
    }
  }

  // 25 apart along X: halfway between the near and the far depth.
  SetMode(0);
  RunSeconds(8.f);
  EXPECT_NEAR(Cam("ThirdPerson")->followOffset.z, -16.f, 0.1f);
  bot->object()->SetPosition({0, 0, 25});
  Destroy(bot->object());
  RunSeconds(8.f);
  EXPECT_NEAR(Cam("ThirdPerson")->followOffset.z, -12.f, 0.1f) << "a destroyed robot leaves the zoom";

  player->BuildRobot(false);
  RunFrames();
  EXPECT_FALSE(body);
  EXPECT_TRUE(player->ChassisInstanceTransform()->Get<SoundListener>()) << "the ears move to the new body";
  EXPECT_EQ(Cam("ThirdPerson")->follow, player->ChassisInstanceTransform());
}

// From the seat the fight fills the screen: the robot's own body sinks to the bottom edge, under the stick, and the
// floor far ahead stands above the middle.
TEST_F(CamerasTest, TheSeatViewKeepsTheRobotAtTheBottomEdge) {
  SetMode(2);
  const Ref<QZRobot> player = Robot("player", true);
  RunSeconds(2.f);
  ASSERT_TRUE(Cam("FirstPerson")->IsEnabled());
  const Ref<Camera> eye = cameras->FindChild("Eye")->Get<Camera>();
  const Vec3 body = player->ChassisInstanceTransform()->Position();
  const Vec3 forward = player->ChassisInstanceTransform()->Forward();
  EXPECT_LT(eye->WorldToViewport(body + Vec3{0, 1.5f, 0}).y, 0.12f);
  EXPECT_GT(eye->WorldToViewport(body + forward * 20.f).y, 0.5f);
}

TEST_F(CamerasTest, TheViewLooksTheWayThePlayerFacesAtTheStartAlongTheArenasAxes) {
  struct Case {
    float yaw;     // The robot's heading at its spawn point.
    Vec3 forward;  // Where the view then looks, on the ground.
  };
  // Each case follows the last, as a rebuilt robot would in one scene.
  for (const Case& c :
       {Case{180.f, {0, 0, -1}}, Case{0.f, {0, 0, 1}}, Case{100.f, {1, 0, 0}}, Case{-170.f, {0, 0, -1}}}) {
    const Ref<QZRobot> player = Robot("player", true, kZero, "", c.yaw);
    RunSeconds(0.5f);
    const Ref<SceneObject> eye = Cam("ThirdPerson")->object();
    const Vec3 look = Normalized(WithY(eye->Forward(), 0.f));
    EXPECT_GT(Dot(look, c.forward), 0.99f) << c.yaw;
    const Vec3 behind = WithY(eye->Position() - player->ChassisInstanceTransform()->Position(), 0.f);
    EXPECT_LT(Dot(Normalized(behind), c.forward), -0.99f) << c.yaw << ": the view stands behind the robot";
    // Drawing back as the robots spread keeps to that side.
    RunSeconds(4.f);
    EXPECT_NEAR(Dot(Cam("ThirdPerson")->followOffset, c.forward), -12.f, 0.2f) << c.yaw;
    Destroy(player->object());
    RunFrames();
  }
}

// The player's robot, far from where it was built and against a wall, is thrown on its back and wrecked. Whatever view
// the player chose, the screen shows the wreck until the robot comes back, from over the floor and with no wall before
// it; then the chosen view returns.
TEST_F(CamerasTest, TheWreckOfThePlayersRobotIsSeenInEveryView) {
  const LayerMask walls = LayerMask::Named({"Wall"});
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    SetMode(mode);
    const Ref<QZRobot> player = Robot("player", true);
    const Ref<SceneObject> wall =
        Spawn("{layer: Wall, position: [42, 1.5, 30], components: [{BoxCollider: {size: [1, 3, 12]}}]}");
    RunSeconds(1.5f);
    const Ref<SceneObject> body = player->ChassisInstanceTransform();
    body->SetPosition({40, 0.6f, 30});
    RunSeconds(1.f);
    body->SetPose({40, 2.5f, 30}, FromEuler(180.f, 90.f, 0.f));  // Thrown over by the last blows.
    const Ref<Camera> eye = cameras->FindChild("Eye")->Get<Camera>();
    int hidden = 0, underTheFloor = 0, offScreen = 0;
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames(1);
      if (frame == 20) player->SetHealth(0.f);
      if (frame < 80) continue;  // The view on its way to the wreck.
      const Vec3 from = eye->object()->Position();
      const Vec3 wreck = body->Position();
      underTheFloor += from.y < 0.5f;
      const float distance = Length(wreck - from) - 1.f;
      hidden += distance > 0.f && Physics::SphereCast(from, 0.1f, Normalized(wreck - from), distance, walls);
      const Vec3 seen = eye->WorldToViewport(wreck);
      offScreen += seen.z <= 0.f || seen.x < 0.f || seen.x > 1.f || seen.y < 0.f || seen.y > 1.f;
    }
    EXPECT_EQ(underTheFloor, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(offScreen, 0);
    player->SetHealth(player->MaxHealth());
    player->BuildRobot(false);
    RunFrames(2);
    EXPECT_TRUE(Cam(mode == 0   ? "ThirdPerson"
                    : mode == 1 ? "TopDown"
                                : "FirstPerson")
                    ->IsEnabled())
        << "the chosen view is back with the robot";
    DestroyNow(player->object());
    DestroyNow(wall);
    RunFrames(2);
  }
}

// From the seat, the player's robot thrown on its back or on its side, or backed against a wall, is seen from over the
// floor and from this side of the wall: never from under the floor or from inside the wall.
TEST_F(CamerasTest, TheSeatViewNeverLooksFromUnderTheFloorOrFromInsideAWall) {
  SetMode(2);
  Spawn("{layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: [200, 1, 200]]}");
  const LayerMask solid = LayerMask::Named({"Ground", "Wall"});
  struct Case {
    const char* what;
    Vec3 at;
    Vec3 euler;
    bool wall;  ///< A tall wall a little behind the robot.
  };
  for (const Case& c :
       {Case{"on its back", {0, 1.6f, 0}, {0, 0, 180}, false}, Case{"on its side", {0, 1.2f, 0}, {0, 0, 90}, false},
        Case{"nose down", {0, 2.5f, 0}, {80, 0, 0}, false},
        Case{"backed against a wall", {0, 0.3f, 0}, {0, 0, 0}, true}}) {
    SCOPED_TRACE(c.what);
    const Ref<QZRobot> player = Robot("player", true);
    const Ref<SceneObject> wall =
        c.wall ? Spawn("{layer: Wall, position: [0, 4, -2.2], components: [{BoxCollider: {size: [12, 8, 1]}}]}")
               : nullptr;
    RunSeconds(1.5f);
    ASSERT_TRUE(Cam("FirstPerson")->IsEnabled());
    const Ref<SceneObject> body = player->ChassisInstanceTransform();
    body->SetPose(c.at, FromEuler(c.euler));
    const Ref<Camera> eye = cameras->FindChild("Eye")->Get<Camera>();
    int hidden = 0;
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      if (frame < 10) continue;  // The seat's view catching up with the throw.
      const Vec3 from = eye->object()->Position();
      const Vec3 middle = body->Position() + kUp * 0.5f;
      const float distance = Length(middle - from);
      hidden += from.y < 0.f || (distance > 0.5f && Physics::Raycast(from, (middle - from) / distance, distance - 0.5f,
                                                                     solid, Triggers::Ignore));
    }
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(player->IsDead()) << "the seat's view is the one on screen";
    DestroyNow(player->object());
    if (wall) DestroyNow(wall);
    RunFrames(2);
  }
}

TEST_F(CamerasTest, HardHitsOnThePlayerShakeOnceInAWhile) {
  const Ref<QZRobot> player = Robot("player", true);
  const Ref<QZRobot> bot = Robot("bot", false, {6, 0, 0});
  const Ref<QZRobot> bot2 = Robot("bot2", false, {-6, 0, 0});
  int shakes = 0;
  Object listener;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShakeCamera, &listener, [&] { ++shakes; });
  const auto gain = [&] { return Cam("ThirdPerson")->noise.frequencyGain; };

  Force(player, bot, 29.9f);
  Force(bot, bot2, 80.f);
  EXPECT_EQ(shakes, 0) << "too soft, or between bots";
  Force(bot, player, 30.f);
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(gain(), 1.f);
  RunSeconds(0.5f);
  EXPECT_EQ(gain(), 0.f);
  Force(player, bot, 90.f);
  EXPECT_EQ(shakes, 1) << "it rests five seconds after a shake";
  RunSeconds(5.f);
  Force(player, bot, 90.f);
  EXPECT_EQ(shakes, 2);

  Shake()->SetIsAbleToShakeCam(false);
  EXPECT_EQ(gain(), 0.f) << "switching shakes off settles the view at once";
  Shake()->ExplosionShake();
  EXPECT_NEAR(gain(), 0.2f, 1e-6f) << "a blast shakes whatever the switch says";
  EXPECT_EQ(shakes, 2);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

class MatchCamerasTest : public RobotTest {};

TEST_F(MatchCamerasTest, ThePreFightCamerasGiveWayWhenTheFightBegins) {
  const Ref<SceneObject> root = Spawn(R"(
    children:
      - {name: Wait, components: [VirtualCamera, {CameraWaitPvp: {waitVCam: .}}]}
      - {name: Ready, components: [VirtualCamera, {ReadySetFightVCamController: {readyVCam: ., delay: 0.5}}]}
  )");
  const auto on = [&](std::string_view name) { return root->FindChild(name)->Get<VirtualCamera>()->IsEnabled(); };
  GameEventHandler::Invoke(QZPvPEventCode::OnCountToFightSFX);
  GameEventHandler::Invoke(QZPvPEventCode::OnSwitchFromReadyCamToFightCam);
  EXPECT_FALSE(on("Wait"));
  RunSeconds(0.4f);
  EXPECT_TRUE(on("Ready"));
  RunSeconds(0.2f);
  EXPECT_FALSE(on("Ready"));
}

TEST_F(MatchCamerasTest, TheViewWidensWhileThePlayersTargetIsOffScreen) {
  Spawn("use: cameras/match_cameras");
  const Ref<SceneObject> lens = Spawn("components: [VirtualCamera, {CameraController: {virtualCamera: .}}]");
  const Ref<VirtualCamera> camera = lens->Get<VirtualCamera>();
  RunFrames();  // It listens from its start.
  Robot("player", true);
  // Ten units to the side is within the guns' reach, and beyond the edge of a portrait view.
  const Ref<QZRobot> bot = Robot("bot", false, {10, 0, 0}, "EnemyPart");
  bot->SetTeamId(1);
  StartLevel();
  RunSeconds(0.45f);
  ASSERT_TRUE(lens->Get<shooter::CameraController>()->GetAimTargetTransform());
  EXPECT_EQ(camera->fieldOfView, 60.f) << "not before half a second off screen";
  RunSeconds(2.f);
  const float wide = camera->fieldOfView;
  EXPECT_GT(wide, 63.f);
  EXPECT_LT(wide, 70.f) << "towards 60 and the target's distance";

  bot->ChassisInstanceTransform()->SetPosition({0, 0, 6});
  RunSeconds(0.45f);
  EXPECT_GE(camera->fieldOfView, wide);
  RunSeconds(2.f);
  EXPECT_LT(camera->fieldOfView, wide) << "back in sight, it narrows again";
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST_F(MatchCamerasTest, TheOrbitShotTurnsOnceAroundThePlayerInSlowMotion) {
  const Ref<SceneObject> cameras = Spawn("use: cameras/match_cameras");
  RunFrames();
  Robot("player", true);
  RunSeconds(1.f);
  const Ref<SceneObject> eye = cameras->FindChild("Eye");
  const Ref<SlowMoRotCam> orbit = cameras->FindChild("ThirdPerson")->Get<SlowMoRotCam>();
  orbit->StartOrbit();
  RunFrames(3);
  EXPECT_TRUE(orbit->IsRotating());
  EXPECT_EQ(Time::Scale(), 0.1f);
  EXPECT_FALSE(eye->Get<CameraDirector>()->IsEnabled());
  const Vec3 start = eye->Position();
  RunSeconds(0.5f);
  EXPECT_GT(Distance(eye->Position(), start), 5.f) << "halfway round";
  RunSeconds(0.6f);
  EXPECT_FALSE(orbit->IsRotating());
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_TRUE(eye->Get<CameraDirector>()->IsEnabled());
}

}  // namespace
}  // namespace qz
