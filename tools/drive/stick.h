#pragma once

#include <optional>

#include "drive/driver.h"

namespace engine {
class Joystick;
}

namespace qz::drive {

/// A thumb on the on-screen joystick. It is a finger of its own, so that taps can happen while it steers, and it runs
/// no frames, so that a watcher can work it from `BeforeFrame`.
class Stick {
 public:
  /// Call it before every frame. `push` is no longer than 1, with +y up the screen. False, with the thumb lifted,
  /// while no joystick is there to take it.
  bool Hold(Vec2 push);
  void Release();

 private:
  /// Puts the thumb down in the middle of the ring.
  void Grab();

  Ref<Joystick> joystick_;
  std::optional<Vec2> center_;  ///< While the thumb is down.
};

}  // namespace qz::drive
