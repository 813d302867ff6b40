/*
 * Draws whole frames through `ComposeFrame` and hands out the result as a picture, a PNG file or
 * counts. Both ways of drawing make sure of a context first, as GL may not be called without one.
 * The events live in the run's state.
 */
#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include "engine/core/run_state.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/pipeline/compositor.h"

namespace engine {
namespace {

struct Events {
  Event<DrawList&> onCollect;
  Event<> onBeforeOverlay;
  Event<> onOverlay;
};

}  // namespace

Event<DrawList&>& DrawEvents::OnCollect() { return PerRun<Events>().onCollect; }
Event<>& DrawEvents::OnBeforeOverlay() { return PerRun<Events>().onBeforeOverlay; }
Event<>& DrawEvents::OnOverlay() { return PerRun<Events>().onOverlay; }

void DrawFrame() {
  gl::EnsureContext();
  ComposeFrame();
  glFinish();
}

DrawStats LastDrawStats() {
  const gl::Counters& counters = PerRun<gl::Counters>();
  return {counters.drawCalls, counters.triangles};
}

Bitmap CaptureScreen() {
  gl::EnsureContext();
  // A window shows the colours whatever their alpha.
  Bitmap picture = ComposeFrame().Read();
  // This has to come before alpha becomes 255, or it would change nothing. A red of 200 at alpha
  // 128 ends at about 100.
  picture.Premultiply();
  for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
  return picture;
}

void SaveScreenshot(const std::filesystem::path& pngFile) { CaptureScreen().SavePng(pngFile); }

}  // namespace engine
