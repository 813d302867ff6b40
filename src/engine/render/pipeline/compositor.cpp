#include "engine/render/pipeline/compositor.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/pipeline/scene_pass.h"
#include "engine/render/pipeline/stage.h"
#include "engine/render/screen.h"
#include "engine/render/texture/render_texture.h"

namespace engine {
namespace {

/// The longest side that the world is drawn at. A dense phone screen draws it at a smaller scale and stretches it,
/// as the software driver's cost follows the pixels; the interface is drawn over it at the screen's own size.
constexpr int kLongestScenePixels = 1600;

struct ScreenBuffer {
  std::optional<gl::Target> target, scene;

  ScreenBuffer() { WarmUpShaders(); }

  gl::Target& Sized(Vec2i size) {
    if (!target || target->size() != size) target.emplace(size, gl::Smoothing::Filter);
    return *target;
  }

  /// What the world is drawn into: the screen itself, or a smaller picture of the same shape.
  gl::Target& Scene(Vec2i screen) {
    const int longest = std::max(screen.x, screen.y);
    if (longest <= kLongestScenePixels) return Sized(screen);
    const float scale = static_cast<float>(kLongestScenePixels) / static_cast<float>(longest);
    const Vec2i size = glm::max(Vec2i(glm::round(Vec2(screen) * scale)), 1);
    if (!scene || scene->size() != size) scene.emplace(size, gl::Smoothing::Filter);
    return *scene;
  }
};

}  // namespace

const gl::Target& ComposeFrame() {
  const Vec2i size{Screen::Width(), Screen::Height()};
  ScreenBuffer& buffers = PerRun<ScreenBuffer>();
  gl::Target& screen = buffers.Sized(size);
  gl::Target& world = buffers.Scene(size);
  PerRun<gl::Counters>() = {};
  const physics::SmoothedPoses betweenSteps;

  // Every camera's shadow map comes first, each in a slot of its own: the driver draws them while the pictures are
  // sent, where a picture drawn straight after its map waited for it. Textures come next, so that the screen shows
  // them as they are in this frame. Each is resolved when first read, or else once the world is drawn, so that the
  // driver draws them while the world is being sent.
  const std::vector<Ref<Camera>> cameras = PerRun<Stage>().DrawingCameras();
  std::vector<std::optional<CameraPass>> passes(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i].get();
    if (!camera) continue;
    const Vec2i pixels = camera->target ? camera->target->target().size() : world.size();
    Guard([&] {
      const gl::StateScope scope;
      passes[i].emplace(*camera, pixels, static_cast<int>(i) + 1);
    });
  }
  // The maps go to the driver before any picture's list is made: the first draw that reads a map waits until the
  // driver has drawn it, which it would otherwise only begin once the first picture's target was bound.
  if (std::ranges::any_of(passes, [](const auto& pass) { return pass && pass->DrewShadowMap(); })) gl::SendDrawn();
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Ref<Camera>& camera = cameras[i];
    if (!camera || !camera->target || !passes[i]) continue;
    Guard([&] {
      const gl::StateScope scope;
      gl::Target& target = camera->target->target();
      passes[i]->Draw(*camera, target);
      target.ResolveLater();
    });
  }
  bool hasScene = false;
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Ref<Camera>& camera = cameras[i];
    if (!camera || camera->target || !passes[i]) continue;
    if (!std::exchange(hasScene, true) && camera->clear == CameraClear::Depth) {
      world.BindScene();
      gl::Clear(kBlack);
    }
    Guard([&] { passes[i]->Draw(*camera, world); });
  }

  // Resolving waits for the driver to draw what it reads.
  Guard([] { DrawEvents::OnBeforeOverlay().Raise(); });
  // The textures are resolved once the world is sent, before its picture is filtered into the screen: the filter and
  // the interface over it then reach the driver as one picture of the screen, where resolves between them made it two,
  // each with the whole screen's round of the driver's threads.
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->target) camera->target->target().ResolvePending();
  }
  if (hasScene) {
    world.Resolve();
    if (&world != &screen) screen.DrawStretched(world);
  } else {
    screen.BindFlat();
    gl::Clear(kBlack);
  }
  Guard([] { DrawEvents::OnOverlay().Raise(); });
  return screen;
}

}  // namespace engine
