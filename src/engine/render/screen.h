#pragma once

#include "engine/core/math/math.h"

namespace engine {

/// The area that the game draws on, in pixels from its bottom left. It has a size with or without a window.
struct Screen {
  static constexpr Vec2i kDefaultSize{540, 960};

  static int Width();
  static int Height();
  static Vec2 Size();
  /// For the window, tools and tests. Each side is held within [1, 8192].
  static void SetSize(int width, int height);

  /// What notches and rounded corners leave free: all of the screen, unless insets were set.
  static Rect SafeArea();
  static void SetSafeInsets(float bottom, float top);

  /// Frames a second that the window does not exceed; 0 or less leaves the pace to the display.
  static int FrameRateCap();
  static void SetFrameRateCap(int framesPerSecond);
  /// Whether each frame waits for the display's refresh; on unless a game turns it off.
  static bool VerticalSync();
  static void SetVerticalSync(bool sync);
  /// Whether the display is kept from sleeping.
  static bool KeepsAwake();
  static void SetKeepsAwake(bool keepAwake);
};

}  // namespace engine
