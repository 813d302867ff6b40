#pragma once

#include "engine/core/math/math.h"

union SDL_Event;

namespace engine {

/// How the window's coordinates lie on the game's screen.
struct WindowMapping {
  Vec2 windowSize{1.f};  ///< In the desktop's units.
  Vec2 pixelSize{1.f};
  Vec2i screenCorner{0};  ///< Where the screen starts, in pixels: beside the left bar.

  /// From shares of the window, counted from its top left.
  Vec2 ToScreen(Vec2 share) const { return Vec2(share.x, 1.f - share.y) * pixelSize - Vec2(screenCorner); }
};

/// Hands a mouse, finger, key or text event to `Input`; ignores any other.
void FeedInput(const SDL_Event& event, const WindowMapping& mapping);

}  // namespace engine
