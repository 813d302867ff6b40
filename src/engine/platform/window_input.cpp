/*
 * Translates SDL's mouse, finger, wheel, key and text events into calls on `Input`. Mouse and
 * finger positions both become shares of the window, which `mapping.ToScreen` turns into places on
 * the game's screen. `KeyOf` and `FingerOf` translate the identifiers; keys without a counterpart
 * and mouse buttons other than the left are dropped.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

// Several codes may give one key, as both Shift keys do. The digit 0 stands here because SDL
// places it after 9, outside the run from 1.
constexpr std::pair<SDL_Scancode, Key> kSingleKeys[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                        {SDL_SCANCODE_LEFT, Key::Left},
                                                        {SDL_SCANCODE_RIGHT, Key::Right},
                                                        {SDL_SCANCODE_UP, Key::Up},
                                                        {SDL_SCANCODE_DOWN, Key::Down},
                                                        {SDL_SCANCODE_SPACE, Key::Space},
                                                        {SDL_SCANCODE_RETURN, Key::Enter},
                                                        {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                        {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                        {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                        {SDL_SCANCODE_DELETE, Key::Delete},
                                                        {SDL_SCANCODE_TAB, Key::Tab},
                                                        {SDL_SCANCODE_HOME, Key::Home},
                                                        {SDL_SCANCODE_END, Key::End},
                                                        {SDL_SCANCODE_LSHIFT, Key::Shift},
                                                        {SDL_SCANCODE_RSHIFT, Key::Shift},
                                                        {SDL_SCANCODE_LCTRL, Key::Control},
                                                        {SDL_SCANCODE_RCTRL, Key::Control},
                                                        {SDL_SCANCODE_LALT, Key::Alt},
                                                        {SDL_SCANCODE_RALT, Key::Alt},
                                                        {SDL_SCANCODE_BACKSLASH, Key::Backslash}};

// The first and last code of a run, both included, and the key for the first. The values of `Key`
// have to follow each other in the same order as SDL's codes, or `KeyOf` would count its way to a
// wrong key.
constexpr std::tuple<SDL_Scancode, SDL_Scancode, Key> kKeyRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                                                                    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                                                                    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1}};

Key KeyOf(SDL_Scancode code) {
  for (const auto& [first, last, firstKey] : kKeyRuns) {
    // SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it gives the key 2 past `Key::A`.
    if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(firstKey) + (code - first));
  }
  for (const auto& [known, key] : kSingleKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

int FingerOf(const SDL_TouchFingerEvent& touch) {
  // The mask keeps the low 24 bits of a 64-bit id, at most 16,777,215, so the result fits an int
  // and is not negative before the sum. Adding 1 keeps fingers apart from the mouse even for id 0.
  return kMouseFinger + 1 + static_cast<int>(touch.fingerId & 0xFFFFFF);
}

}  // namespace

void FeedInput(const SDL_Event& event, const WindowMapping& mapping) {
  // The half aims at the middle of a unit: in a window 200 wide, x 0 becomes 0.0025 and x 199
  // becomes 0.9975.
  const auto mouseAt = [&](int x, int y) { return mapping.ToScreen((Vec2(x, y) + 0.5f) / mapping.windowSize); };
  // SDL already gives these as shares of the window, so nothing is divided. Valid for finger
  // events only, as `tfinger` shares its memory with the other kinds.
  const auto fingerAt = [&] { return mapping.ToScreen({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 position = mouseAt(event.button.x, event.button.y);
      event.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer(kMouseFinger, position)
                                        : Input::ReleasePointer(kMouseFinger, position);
      break;
    }
    case SDL_MOUSEMOTION:
      // Comes without a button held too, so the pointer also follows a hovering mouse.
      Input::MovePointer(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      Vec2i mouse;
      // The place is asked of SDL, while the event supplies only the distance, with the fractions
      // of a smooth wheel.
      SDL_GetMouseState(&mouse.x, &mouse.y);
      Input::Scroll(mouseAt(mouse.x, mouse.y), {event.wheel.preciseX, event.wheel.preciseY});
      break;
    }
    case SDL_FINGERDOWN:
      Input::PressPointer(FingerOf(event.tfinger), fingerAt());
      break;
    case SDL_FINGERMOTION:
      Input::MovePointer(FingerOf(event.tfinger), fingerAt());
      break;
    case SDL_FINGERUP:
      Input::ReleasePointer(FingerOf(event.tfinger), fingerAt());
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Scancodes stand for places on the keyboard, whatever the layout prints there. A held key
      // repeats SDL_KEYDOWN, which sets the same state again.
      if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None)
        Input::SetKey(key, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      // UTF-8, with layout and modifiers already applied, so one character may take several bytes.
      Input::TypeText(event.text.text);
      break;
  }
}

}  // namespace engine
