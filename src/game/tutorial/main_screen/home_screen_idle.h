#pragma once

namespace qz {

/// The home screen is loaded, on its own tab and free: no lesson holds the blocker and no popup covers the middle of
/// the screen. A lesson that begins by itself waits for this, so that it never opens over another.
bool IsHomeScreenIdle();

/// Whether the home screen has stayed idle for a while, asked once a frame: a popup queue leaves the screen free for a
/// frame or two between its popups.
struct HomeScreenIdleWatch {
  float idleSeconds = 0.f;
  bool HeldFor(float seconds);
};

}  // namespace qz
