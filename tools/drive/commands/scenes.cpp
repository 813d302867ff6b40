// Scenes, and ways for authors to look at content without playing up to it.
#include "drive/command.h"
#include "engine/content/content.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"

namespace qz::drive {
namespace {

void AwaitScene(Driver& driver, const std::string& name, double seconds) {
  driver.Open();
  // Checked before the wait, so that a misspelt name fails at once instead of using up all the
  // seconds.
  if (!Scenes::Exists(name)) Fail("content has no such scene");
  if (!driver.WaitUntil([&] { return static_cast<bool>(Scenes::Find(name)); }, seconds)) {
    Fail("the scene is {}", Scenes::Active()->name());
  }
}

}  // namespace

DRIVE_COMMAND("until scene NAME [S]", "waits until the scene is loaded") {
  AwaitScene(driver, arguments.Text(0), arguments.Seconds(1, kLongestWait));
}

DRIVE_COMMAND("expect scene NAME", "fails unless the scene is loaded") { AwaitScene(driver, arguments.Text(0), 0); }

DRIVE_COMMAND("content DIR", "first in a script: lays another content folder over the game's") {
  // Refused before the list is touched, so a late `content` leaves the options as they were.
  if (driver.IsOpen()) Fail("content is already open");
  driver.options().extraContent.push_back(arguments.Path(0));
}

DRIVE_COMMAND("start SCENE", "before the first frame: boots into this scene") {
  driver.options().firstScene = arguments.Text(0);
  if (driver.IsBooted()) Fail("the game has already started");
}

DRIVE_COMMAND("show TEMPLATE", "for authors: makes the template, on a canvas above all others") {
  driver.Game();
  const Ref<Canvas> canvas = SceneObject::Create("Shown")->Add<Canvas>();
  // 32767 is the largest 16-bit value, so no canvas with a 16-bit order sorts higher, though one
  // could tie.
  canvas->SetSortingOrder(INT16_MAX);
  // The copy is switched on explicitly, since a template saved inactive would otherwise stay
  // unseen.
  Instantiate(Content::Load<SceneObject>(arguments.Text(0)), canvas->object())->SetActive(true);
  // One frame runs so that the next command meets the template already in the game.
  driver.Frame();
}

}  // namespace qz::drive
