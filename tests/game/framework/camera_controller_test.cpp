/*
 * Sends camera requests as events and checks which virtual camera is enabled, where the view ends
 * up and which changes are announced. Make builds the scene and starts listening, and Ask sends a
 * request through GameEventHandler. The switch of cameras takes effect within that call, while the
 * view needs the director's blend time to arrive.
 */
#include "game/framework/camera_controller.h"

#include "engine/camera/camera_director.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Missing is a valid value with no entry in the cameras list; it tests requests that cannot be
// met.
ENGINE_ENUM(Shot, Wide, Close, Missing);

class ShotController : public CameraController<Shot> {
  ENGINE_TYPE(ShotController, CameraController<Shot>);
};
ENGINE_DESCRIBE(ShotController) {}

class CameraSwitching : public EngineTest {
 protected:
  /// Three shots along x; the second entry of `Wide` is never the one shown.
  Ref<ShotController> Make(std::string_view start) {
    root = Spawn(fmt::format(R"(
      components:
        - ShotController:
            startCategory: {}
            cameras: [{{Category: Wide, Camera: ./A}}, {{Category: Close, Camera: ./B}}, {{Category: Wide, Camera: ./C}}]
      children:
        - {{name: Eye, components: [Camera, {{CameraDirector: {{defaultBlend: {{style: Linear, time: 1}}}}}}]}}
        - {{name: A, components: [VirtualCamera]}}
        - {{name: B, position: [10, 0, 0], components: [VirtualCamera]}}
        - {{name: C, position: [-10, 0, 0], components: [VirtualCamera]}})",
                             start));
    // Listening begins after the spawn, so completed holds only changes from then on.
    GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeComplete, &listener,
                                     [this](const EventParams& params) {
                                       completed.push_back(static_cast<Shot>(params.Get<EnumValue>(0).value()));
                                     });
    return root->Get<ShotController>();
  }
  Vec3 Eye() const { return root->FindChild("Eye")->Position(); }
  bool On(std::string_view name) const { return root->FindChild(name)->Get<VirtualCamera>()->IsEnabled(); }
  static void Ask(Shot shot) { GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, shot); }

  Ref<SceneObject> root;
  Object listener;
  std::vector<Shot> completed;
};

TEST_F(CameraSwitching, TheViewBlendsToTheAskedShotAndOnlyRealChangesAreAnnounced) {
  const auto shots = Make("Wide");
  RunFrames();
  EXPECT_EQ(Eye(), kZero);
  EXPECT_TRUE(On("A"));
  EXPECT_FALSE(On("C")) << "a second entry of a category is disabled and never chosen";

  // Only the first of these requests is announced: the second asks for the shot already shown, and
  // Missing has no camera.
  Ask(Shot::Close);
  Ask(Shot::Close);
  Ask(Shot::Missing);
  GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, 1);  // Not an enumeration value.
  EXPECT_EQ(completed, std::vector{Shot::Close});
  EXPECT_EQ(shots->CurrentCategory(), Shot::Close);
  EXPECT_FALSE(On("A"));
  EXPECT_TRUE(On("B"));

  // Thirty frames are about half of the one-second linear blend from x 0 to 10, hence 5; 31 more
  // pass its end, so the position is then exact.
  RunFrames(30);
  EXPECT_NEAR(Eye().x, 5.f, 0.2f) << "half way through the director's blend";
  RunFrames(31);
  EXPECT_EQ(Eye().x, 10.f);

  Ask(Shot::Wide);
  EXPECT_EQ(completed, (std::vector{Shot::Close, Shot::Wide}));
  EXPECT_TRUE(On("A"));
  EXPECT_FALSE(On("C"));
}

TEST_F(CameraSwitching, AStartWithoutACameraShowsNoneUntilAValidRequest) {
  Make("Missing");
  // With no camera for the starting category none is enabled, yet a later valid request still
  // works.
  EXPECT_FALSE(On("A") || On("B") || On("C"));
  EXPECT_TRUE(completed.empty());
  Ask(Shot::Close);
  EXPECT_TRUE(On("B"));
  EXPECT_EQ(completed, std::vector{Shot::Close});
}

}  // namespace
}  // namespace qz
