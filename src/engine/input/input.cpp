/*
 * Queues what the window or a test feeds in, and at the start of a frame plays the queue into the
 * state that the getters read. The feeding calls only append, so their input does not show before
 * the next BeginFrame. That call clears what belonged to the last frame, then applies the events
 * in order and drops those that mean nothing from the event list. Held keys, fingers still down
 * and the primary finger carry over.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/core/phases.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using KeySet = std::bitset<static_cast<size_t>(Key::Backslash) + 1>;

// KeySet ends at Backslash, and operator[] does not check its range, so a key placed after it
// needs a larger set.
size_t Bit(Key key) { return static_cast<size_t>(key); }

/// What has been fed, and what the current frame sees.
struct InputState {
  std::vector<InputEvent> fed;
  std::vector<InputEvent> current;
  std::vector<Touch> touches;
  std::optional<int> primaryFinger;
  Vec2 pointerPosition;
  bool pointerPressed = false;
  bool pointerReleased = false;
  KeySet held, pressed, released;
  bool multiTouch = true;

  Touch* FindDown(int finger) {
    // A finger that lifts and lands again within a frame has two entries; the ended one must not
    // take the new events.
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& touch) { return touch.finger == finger && touch.phase != TouchPhase::Ended; });
    return found == touches.end() ? nullptr : &*found;
  }

  bool AnyDown() const {
    return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
  }

  /// False when the event means nothing, such as the release of a finger that is not down.
  bool ApplyPointer(const InputEvent& event) {
    Touch* touch = FindDown(event.finger);
    // After the primary finger lifts while others stay down, the pointer stands still until the
    // screen is clear.
    if (!AnyDown() || primaryFinger == event.finger) pointerPosition = event.position;
    if (event.kind == Kind::Press) {
      if (touch) return false;
      if (!multiTouch && AnyDown()) return false;  // The finger's later events then find no touch either.
      // Asked before the push below, which would itself count as a finger down.
      if (!AnyDown()) {
        primaryFinger = event.finger;
        pointerPressed = true;
      }
      touches.push_back({.finger = event.finger, .position = event.position});
      return true;
    }
    if (!touch) return false;
    // Moves within a frame add up: x going from 10 to 14 to 11 leaves 1.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == Kind::Move) {
      // A new touch stays Began for its whole first frame even if it moves, unless it lifts.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    }
    // The touch stays in the list until the next BeginFrame, so a tap that fits between two frames
    // still shows; for the primary finger, both pointer flags are then set.
    touch->phase = TouchPhase::Ended;
    if (primaryFinger == event.finger) {
      primaryFinger.reset();
      pointerReleased = true;
    }
    return true;
  }

  void Apply(InputEvent event) {
    switch (event.kind) {
      case Kind::Press:
      case Kind::Move:
      case Kind::Release:
      case Kind::Cancel:
        if (!ApplyPointer(event)) return;
        break;
      case Kind::KeyDown:
        // A repeat still becomes an event but does not count as a press.
        if (!held[Bit(event.key)]) pressed.set(Bit(event.key));
        held.set(Bit(event.key));
        break;
      case Kind::KeyUp:
        if (!held[Bit(event.key)]) return;
        held.reset(Bit(event.key));
        released.set(Bit(event.key));
        break;
      case Kind::Wheel:
      case Kind::Text:
        break;
    }
    current.push_back(std::move(event));
  }

  void ReleaseAll() {
    for (const Touch& touch : touches)
      Apply({.kind = Kind::Cancel, .finger = touch.finger, .position = touch.position});
    // KeyUp is dropped for a key that is not held, so trying every bit lifts just the held ones.
    for (size_t bit = 0; bit < held.size(); ++bit) Apply({.kind = Kind::KeyUp, .key = static_cast<Key>(bit)});
  }
};

InputState& State() { return PerRun<InputState>(); }

void FeedPointer(Kind kind, int finger, Vec2 position) {
  State().fed.push_back({.kind = kind, .finger = finger, .position = position});
}

float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) {
  // Opposite keys cancel out, and two keys for the same direction count once.
  const auto push = [](Key a, Key b) { return Input::KeyHeld(a) || Input::KeyHeld(b) ? 1.f : 0.f; };
  return push(more, otherMore) - push(less, otherLess);
}

ENGINE_PHASE_HOOK(Phase::Input, -100, Input::BeginFrame);

}  // namespace

void Input::PressPointer(int finger, Vec2 position) { FeedPointer(Kind::Press, finger, position); }
void Input::MovePointer(int finger, Vec2 position) { FeedPointer(Kind::Move, finger, position); }
void Input::ReleasePointer(int finger, Vec2 position) { FeedPointer(Kind::Release, finger, position); }
// Queued like the rest, so a finger pressed after it stays down. It names no finger, as BeginFrame
// expands it to all.
void Input::ReleaseAll() { State().fed.push_back({.kind = Kind::Cancel}); }

void Input::Scroll(Vec2 position, Vec2 notches) {
  State().fed.push_back({.kind = Kind::Wheel, .position = position, .wheel = notches});
}

void Input::SetKey(Key key, bool down) {
  if (key != Key::None) State().fed.push_back({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Input::TypeText(std::string utf8) { State().fed.push_back({.kind = Kind::Text, .text = std::move(utf8)}); }

std::span<const InputEvent> Input::Events() { return State().current; }

void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Input::MultiTouchEnabled() { return State().multiTouch; }
std::span<const Touch> Input::Touches() { return State().touches; }

Vec2 Input::PointerPosition() { return State().pointerPosition; }
bool Input::PointerHeld() { return State().primaryFinger.has_value(); }
bool Input::PointerPressed() { return State().pointerPressed; }
bool Input::PointerReleased() { return State().pointerReleased; }

bool Input::KeyHeld(Key key) { return State().held[Bit(key)]; }
bool Input::KeyPressed(Key key) { return State().pressed[Bit(key)]; }
bool Input::KeyReleased(Key key) { return State().released[Bit(key)]; }

Vec2 Input::KeyDirection() {
  return Normalized(Vec2(KeyAxis(Key::Left, Key::A, Key::Right, Key::D), KeyAxis(Key::Down, Key::S, Key::Up, Key::W)));
}

void Input::BeginFrame() {
  InputState& state = State();
  state.current.clear();
  state.pressed.reset();
  state.released.reset();
  state.pointerPressed = state.pointerReleased = false;
  // This comes before the queue is applied, or touches that end in this frame would be gone before
  // it saw them.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  for (InputEvent& event : state.fed) {
    if (event.kind == Kind::Cancel) {
      state.ReleaseAll();
    } else {
      state.Apply(std::move(event));
    }
  }
  state.fed.clear();
}

}  // namespace engine
