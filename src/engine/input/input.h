#pragma once

#include <span>
#include <string>

#include "engine/core/math/math.h"
#include "engine/input/key.h"

namespace engine {

/// The finger that the mouse plays.
inline constexpr int kMouseFinger = 0;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or one lifted in this frame. Screen pixels, from the bottom left.
struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;
};

/// One thing the player did.
struct InputEvent {
  /// `Cancel` lifts a finger without completing its tap. `KeyDown` repeats while the key is held.
  enum class Kind { Press, Move, Release, Cancel, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::Press;
  int finger = kMouseFinger;
  Vec2 position;
  Vec2 wheel;  ///< Notches; +y is away from the player.
  Key key = Key::None;
  std::string text;  ///< UTF-8.
};

/// Fingers and keys. What is fed shows from the start of the next frame and holds still during it.
/// Positions are screen pixels from the bottom left.
class Input {
 public:
  // Feeding, for the window and for tests. A finger that is not down only moves `PointerPosition`.
  static void PressPointer(int finger, Vec2 position);
  static void MovePointer(int finger, Vec2 position);
  static void ReleasePointer(int finger, Vec2 position);
  static void Scroll(Vec2 position, Vec2 notches);
  static void SetKey(Key key, bool down);
  static void TypeText(std::string utf8);
  /// Cancels every finger and lifts every key, as when the window loses focus.
  static void ReleaseAll();

  /// This frame's events, in the order they happened.
  static std::span<const InputEvent> Events();
  /// Off, a finger that comes down while another is down is ignored until it lifts. On when the run starts.
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled();
  /// In the order they came down.
  static std::span<const Touch> Touches();

  // The primary pointer is the first finger that came down on an untouched screen.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerPressed();   ///< In this frame.
  static bool PointerReleased();  ///< In this frame.

  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);   ///< In this frame; repeats do not count.
  static bool KeyReleased(Key key);  ///< In this frame.
  /// The arrow keys and WASD as a direction of length 1, or zero.
  static Vec2 KeyDirection();

  /// Makes what was fed current. The engine calls it at the start of each frame.
  static void BeginFrame();
};

}  // namespace engine
