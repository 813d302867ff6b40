#include "engine/render/pipeline/compositor.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl/state.h"
#include "engine/render/pipeline/scene_pass.h"
#include "engine/render/pipeline/stage.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

struct ScreenBuffer {
  std::optional<gl::Target> target;

  ScreenBuffer() { WarmUpShaders(); }

  gl::Target& Sized(Vec2i size) {
    if (!target || target->size() != size) target.emplace(size, gl::Smoothing::Filter);
    return *target;
  }
};

}  // namespace

const gl::Target& ComposeFrame() {
  gl::Target& screen = PerRun<ScreenBuffer>().Sized({Screen::Width(), Screen::Height()});
  PerRun<gl::Counters>() = {};
  const physics::SmoothedPoses betweenSteps;

  // Textures come first, so that the screen shows them as they are in this frame.
  const std::vector<Ref<Camera>> cameras = PerRun<Stage>().DrawingCameras();
  for (const Ref<Camera>& camera : cameras) Guard([&] { camera->Render(); });
  bool hasScene = false;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || camera->target) continue;
    if (!std::exchange(hasScene, true) && camera->clear == CameraClear::Depth) {
      screen.BindScene();
      gl::Clear(kBlack);
    }
    Guard([&] { DrawCamera(*camera, screen); });
  }

  if (hasScene) {
    screen.Resolve();
  } else {
    screen.BindFlat();
    gl::Clear(kBlack);
  }
  Guard([] { DrawEvents::OnOverlay().Raise(); });
  return screen;
}

}  // namespace engine
