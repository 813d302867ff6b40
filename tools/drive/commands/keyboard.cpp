/*
 * Turns key names and text from a script into calls on the engine's input, running frames after
 * each change so that the game can react to it.
 */
#include <strings.h>

#include "drive/command.h"
#include "engine/input/input.h"
#include "engine/text/text_field.h"

namespace qz::drive {
namespace {

Key KeyNamed(const std::string& name) {
  if (strcasecmp(name.c_str(), "Return") == 0) return Key::Enter;
  if (strcasecmp(name.c_str(), "Back") == 0) return Key::Escape;
  for (const Key key : EnumValues<Key>()) {
    // Case is ignored for full names, but the digit shorthand compares exactly: "1" finds
    // `Digit1`.
    if (strcasecmp(name.c_str(), EnumName(key).c_str()) == 0 || "Digit" + name == EnumName(key)) return key;
  }
  Fail("there is no key '{}'", name);
}

}  // namespace

DRIVE_COMMAND("key NAME [S]", "presses a key (Enter, Escape, Backspace, Left, A, 1, F1...), holding it S seconds") {
  const Key key = KeyNamed(arguments.Text(0));
  driver.BeginAction();
  Input::SetKey(key, true);
  driver.Frame();
  // The frame before this wait shows the game the key held down, however short the hold; the one
  // after the release shows it let go.
  driver.Wait(arguments.Seconds(1));
  Input::SetKey(key, false);
  driver.Frame();
}

DRIVE_COMMAND("type \"T\"", "types into the text field that is being edited") {
  driver.BeginAction();
  if (!TextField::Focused()) Fail("no text field is being edited");
  Input::TypeText(arguments.Text(0));
  driver.Frame();
}

}  // namespace qz::drive
