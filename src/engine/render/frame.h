#pragma once

#include <filesystem>

#include "engine/core/objects/event.h"
#include "engine/render/texture/bitmap.h"

namespace engine {

class DrawList;

/// Where systems that are no `Renderer` join the drawing. Neither event is raised without GL.
struct DrawEvents {
  /// For each camera, after its renderers: the moment to add canvases that stand in the world.
  static Event<DrawList&>& OnCollect();
  /// Once every camera's picture is sent and before the driver is waited for: the moment for the overlay's work that
  /// needs no GL, which the game's thread then does while the driver draws.
  static Event<>& OnBeforeOverlay();
  /// After all cameras, with the whole screen as the target (no depth, stencil or multisampling).
  static Event<>& OnOverlay();
};

/// What the last frame took.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws all cameras and the overlay into the screen's buffer and waits for the result. Without a window, the first
/// call starts GL off screen, and throws when it cannot. Pass it to `Application::Frame`, or call it between frames.
void DrawFrame();
DrawStats LastDrawStats();

/// These draw the frame first.
Bitmap CaptureScreen();
void SaveScreenshot(const std::filesystem::path& pngFile);

}  // namespace engine
