/*
 * Drives a real camera from virtual ones and checks where it stands, where it looks and how wide
 * it sees, frame by frame. The fixture places the director on Eye, an enabled camera Near at the
 * origin and a disabled Far 60 units away with higher priority. Tests change these cameras, run
 * frames and read the result from Eye. Most bounds limit the movement per frame, so that a jump
 * fails even where the end position is right.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/camera_impulse.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class CameraDirectorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = Spawn(R"(
children:
  - {name: Eye, components: [Camera, {CameraDirector: {defaultBlend: {style: Linear, time: 1}}}, CameraImpulseSource]}
  - {name: Target, position: [0, 0, 20]}
  - {name: Near, components: [{VirtualCamera: {fieldOfView: 40}}]}
  - {name: Far, position: [60, 0, 0], components: [{VirtualCamera: {fieldOfView: 80, priority: 20, enabled: false}}]}
)");
    eye = root->FindChild("Eye");
    target = root->FindChild("Target");
    director = eye->Get<CameraDirector>();
    near = root->FindChild("Near")->Get<VirtualCamera>();
    far = root->FindChild("Far")->Get<VirtualCamera>();
    // Lets the director take up Near, so tests begin with no blend under way.
    RunFrames();
  }

  Ref<SceneObject> root, eye, target;
  Ref<CameraDirector> director;
  Ref<VirtualCamera> near, far;
};

TEST_F(CameraDirectorTest, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
  EXPECT_EQ(eye->Get<Camera>()->fieldOfView, 40.f) << "the first camera is cut to";
  far->SetEnabled(true);
  // Blends have to run on real time, also while the game stands still.
  Time::SetScale(0.f);
  RunFrames();
  // The blend that has begun keeps its own length of 1 second. After 30 frames it is halfway: x =
  // 30 and a field of view of (40 + 80) / 2 = 60.
  director->defaultBlend.time = 0.5f;
  RunFrames(29);
  EXPECT_EQ(director->ActiveCamera(), far);
  EXPECT_NEAR(eye->Position().x, 30.f, 0.01f);
  EXPECT_NEAR(eye->Get<Camera>()->fieldOfView, 60.f, 0.01f);

  // The camera being blended to vanishes halfway. The way back is 30 units in the new 0.5 seconds,
  // about 1 a frame, whereas a jump would be far over the bound of 2.1.
  DestroyNow(far->object());
  for (int frame = 0; frame < 31; ++frame) {
    const Vec3 before = eye->Position();
    RunFrames();
    ASSERT_LT(Distance(before, eye->Position()), 2.1f);
  }
  EXPECT_EQ(eye->Position(), kZero);
  EXPECT_FALSE(director->IsBlending());
}

TEST_F(CameraDirectorTest, TheLatestOfEqualsWinsAndADisabledDirectorKeepsOut) {
  director->defaultBlend.style = BlendStyle::Cut;
  // With equal priorities the camera enabled last takes over.
  far->priority = near->priority;
  far->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(eye->Position().x, 60.f);

  director->SetEnabled(false);
  eye->SetPosition(kOne);
  RunFrames();
  EXPECT_EQ(eye->Position(), kOne);
}

TEST_F(CameraDirectorTest, FollowsBehindTheHeadingWithDampingForEachAxis) {
  near->follow = near->lookAt = target;
  // Turned by the target's yaw of 90, 10 behind becomes x = -10; the pitch of 30 must not lift or
  // lower the camera.
  near->followOffset = {0, 5, -10};
  // The axes are those of the heading, so only the lag along the target's forward is damped.
  near->damping = {0, 0, 1};
  target->SetEuler({30, 90, 0});
  RunFrames();
  EXPECT_LT(Distance(eye->Position(), Vec3(-10, 5, 20)), 1e-3f) << "a new target is snapped to; its tilt is ignored";
  EXPECT_LT(Angle(eye->Forward(), target->Position() - eye->Position()), 0.1f);

  target->Move({100, 7, 0});
  RunFrames(30);
  // Height and side follow at once, so y is 7 + 5 = 12. Along x the goal is 100 - 10 = 90, and a
  // tenth of the 100 units is still missing.
  EXPECT_LT(Distance(eye->Position(), Vec3(80, 12, 20)), 0.01f) << "a tenth of the lag is left after half the time";

  // A pitch of 180 turns the forward direction to its opposite, which must not count as a new
  // heading.
  target->SetEuler({180, 90, 0});
  near->Snap();
  RunFrames();
  EXPECT_LT(Distance(eye->Position(), Vec3(90, 12, 20)), 0.01f) << "a flipped target does not swing the view round";

  // In world mode the offset is not turned with the target: (100, 7, 20) + (0, 5, -10) = (100, 12,
  // 10). With aiming off, the tilt comes from the virtual camera's own object.
  near->followMode = FollowMode::World;
  near->aims = false;
  near->object()->SetEuler({55, 0, 0});
  RunFrames();
  EXPECT_LT(Distance(eye->Position(), Vec3(100, 12, 10)), 0.01f);
  EXPECT_NEAR(eye->Euler().x, 55.f, 0.01f);
}

TEST_F(CameraDirectorTest, GlidesAfterABodyThoughPhysicsStepsLessOftenThanFrames) {
  near->follow = Spawn("components: [{RigidBody: {useGravity: false}}, SphereCollider]");
  near->follow->Get<RigidBody>()->SetVelocity({12, 0, 0});
  RunFrames(5);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = eye->Position().x;
    RunFrames();
    // Each frame must advance by 12 / 60 = 0.2. Following the bare physics pose would give no
    // movement in frames without a step and too much in others.
    ASSERT_NEAR(eye->Position().x - before, 12.f * kFrameTime, 0.01f);
  }
}

TEST_F(CameraDirectorTest, NoiseAndImpulsesMoveOnlyTheViewAndDieAway) {
  const auto farthest = [&] {
    float most = 0.f;
    // Measures before it runs each frame, so the state at the call counts as well.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) most = std::max(most, Length(eye->Position()));
    return most;
  };
  near->noise.position = kOne;
  EXPECT_GT(farthest(), 0.2f);
  EXPECT_EQ(near->object()->Position(), kZero);
  // Stopped noise must fade to nothing, not freeze at its last offset.
  near->noise.frequencyGain = 0.f;
  RunSeconds(0.3f);
  EXPECT_EQ(farthest(), 0.f);

  eye->Get<CameraImpulseSource>()->Emit({0, 0, -2});
  EXPECT_NEAR(farthest(), 2.f, 0.2f);
  EXPECT_EQ(eye->Position(), kZero);
}

TEST_F(CameraDirectorTest, RisesOverAWallThatHidesWhatItWatchesAndSettlesBackOnceItIsClear) {
  // Behind and above the target, as a fight's camera is, with a wall just behind the target.
  near->follow = near->lookAt = target;
  near->followMode = FollowMode::World;
  near->followOffset = {0, 12, -16};
  near->obstacles = LayerMask::Named({"Wall"});
  const Ref<SceneObject> wall =
      Spawn("{layer: Wall, position: [0, 0, 18], components: [{BoxCollider: {size: [20, 4, 1]}}]}");
  const auto sightlineClear = [&] {
    const Vec3 from = eye->Position();
    return !Physics::Linecast(from, target->Position(), near->obstacles);
  };
  const Vec3 wanted = target->Position() + near->followOffset;
  // The offset (0, 12, -16) is 20 long. Its line passes the wall's middle at height 1.5, under the
  // top at 2, so the view starts out blocked.
  ASSERT_TRUE(Physics::Linecast(wanted, target->Position(), near->obstacles)) << "the wall stands on the sightline";

  // Snapping skips the glide, so a single frame shows the final place over the wall.
  near->Snap();
  RunFrames();
  EXPECT_TRUE(sightlineClear());
  EXPECT_NEAR(Distance(eye->Position(), target->Position()), 20.f, 0.01f) << "it keeps its distance";
  EXPECT_GT(eye->Position().y, wanted.y);
  EXPECT_LT(Angle(eye->Forward(), target->Position() - eye->Position()), 0.1f) << "and still looks at the target";

  // The target drives away from the wall: the camera glides back down, without a jump.
  for (int frame = 0; frame < 120; ++frame) {
    target->Move({0, 0, 0.1f});
    const Vec3 before = eye->Position();
    RunFrames();
    ASSERT_TRUE(sightlineClear()) << "frame " << frame;
    ASSERT_LT(Distance(before, eye->Position()), 1.f) << "frame " << frame;
  }
  RunSeconds(2.f);
  // Once the wall is far behind, nothing may remain of the rise.
  EXPECT_LT(Distance(eye->Position(), target->Position() + near->followOffset), 0.01f);

  near->obstacles = {};
  target->SetPosition({0, 0, 20});
  near->Snap();
  RunFrames();
  EXPECT_LT(Distance(eye->Position(), wanted), 0.01f) << "without obstacles it stands where it is put";
  DestroyNow(wall);
}

// Risen over a wall with the target running sideways ahead of the lagging camera, a camera that keeps its heading
// only tilts: the top of the picture stays the way the offset looks, while the target stays in view.
TEST_F(CameraDirectorTest, ACameraThatKeepsItsHeadingTiltsButNeverTurns) {
  near->follow = near->lookAt = target;
  near->followMode = FollowMode::World;
  near->followOffset = {0, 18, -12};
  // Damping on all axes makes the camera trail behind sideways, which tempts an aiming camera to
  // turn.
  near->damping = Vec3(1.f);
  near->obstacles = LayerMask::Named({"Wall"});
  near->clearance = 1.4f;
  const Ref<SceneObject> wall =
      Spawn("{layer: Wall, position: [0, 0, 18], components: [{BoxCollider: {size: [40, 6, 1]}}]}");
  for (const bool keeps : {false, true}) {
    near->keepsHeading = keeps;
    target->SetPosition({0, 0, 20});
    near->Snap();
    RunFrames();
    float widest = 0.f;
    for (int frame = 0; frame < 60; ++frame) {
      target->Move({0.2f, 0, 0});  // 12 units a second along the wall
      RunFrames();
      // Looking steeply down, forward has hardly any horizontal part, but up has; their sum gives
      // a usable heading at any tilt between level and straight down.
      const Vec3 ahead = WithY(eye->Up() + eye->Forward(), 0.f);
      widest = std::max(widest, Angle(ahead, kForward));
      const Vec3 seen = eye->Get<Camera>()->WorldToViewport(target->Position());
      // Inside the picture both coordinates lie between 0 and 1, and z is positive in front of the
      // camera.
      if (keeps) ASSERT_TRUE(seen.z > 0.f && seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f) << frame;
    }
    if (keeps) {
      EXPECT_LT(widest, 0.5f) << "the picture's up stays the arena's forward";
    } else {
      // Shows that the run is hard enough: without the setting the same movement does turn the
      // view.
      EXPECT_GT(widest, 10.f) << "a camera that aims freely turns with the lag";
    }
  }
  DestroyNow(wall);
}

// A view fitted to a screen's shape takes in the same width on a narrow phone as on its own screen, and keeps its
// height on a tablet; a view without it keeps its height everywhere.
TEST_F(CameraDirectorTest, AViewFittedToAScreenShapeKeepsItsWidthOnNarrowerScreens) {
  near->fitAspect = 9.f / 16.f;
  // Half the visible width at distance 1: tan(20 degrees) * 9 / 16 = 0.205. On 1080 x 2400 the
  // same width needs a field of view of about 49 degrees.
  const float width = std::tan(40.f * kDegToRad / 2.f) * 9.f / 16.f;
  for (const Vec2i& size : {Vec2i{1080, 2400}, Vec2i{540, 960}}) {
    Screen::SetSize(size.x, size.y);
    RunFrames();
    const float fieldOfView = eye->Get<Camera>()->fieldOfView;
    EXPECT_NEAR(std::tan(fieldOfView * kDegToRad / 2.f) * size.x / size.y, width, 1e-4f) << size.x << "x" << size.y;
  }
  // 768 / 1024 = 0.75 is wider than 9 / 16, so the height is kept and the sides show more.
  Screen::SetSize(768, 1024);
  RunFrames();
  EXPECT_FLOAT_EQ(eye->Get<Camera>()->fieldOfView, 40.f);
  near->fitAspect = 0.f;
  Screen::SetSize(1080, 2400);
  RunFrames();
  EXPECT_EQ(eye->Get<Camera>()->fieldOfView, 40.f);
  // The screen size is shared by the whole program, so it is put back for the tests that follow.
  Screen::SetSize(Screen::kDefaultSize.x, Screen::kDefaultSize.y);
}

}  // namespace
}  // namespace engine
