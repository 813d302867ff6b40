// What is on the screen.
#include <algorithm>

#include "drive/command.h"
#include "drive/finger.h"
#include "drive/screen_view.h"
#include "engine/render/frame.h"
#include "engine/text/text.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_rect.h"

namespace qz::drive {
namespace {

void AwaitText(Driver& driver, const std::string& pattern, double seconds) {
  if (driver.WaitUntil([&] { return ScreenView().ShowsText(pattern); }, seconds)) return;
  const ScreenView view;
  std::string shown;
  for (const Sight& sight : view.texts()) shown += fmt::format(" \"{}\"", sight.text);
  Fail("the screen reads:{}", shown.empty() ? " nothing" : shown);
}

void AwaitSight(Driver& driver, const std::string& name, double seconds) {
  if (driver.WaitUntil([&] { return !ScreenView().Find(name).empty(); }, seconds)) return;
  Fail("no text or object named {} is visible", name);
}

void AwaitAbsence(Driver& driver, const std::string& name, double seconds) {
  if (driver.WaitUntil([&] { return ScreenView().Find(name).empty(); }, seconds)) return;
  Fail("{} is visible", ScreenView().Find(name).front().object->Path());
}

/// Where a text's letters stand, rather than its whole rectangle; an object's bounds as they are.
Rect InkBounds(const Sight& sight) {
  const Ref<Text> text = sight.text.empty() ? nullptr : sight.object->Get<Text>();
  if (!text) return sight.bounds;
  const Rect shown = text->ShownRect();
  const Ref<UiRect> rect = sight.object->Get<UiRect>();
  const Vec2 low = rect->LocalToScreen(shown.Min()), high = rect->LocalToScreen(shown.Max());
  return Rect::FromMinMax(glm::min(low, high), glm::max(low, high)).Intersection(sight.bounds);
}

/// Left, top, right and bottom, in the fractions that `tap` takes.
std::string Describe(const Rect& bounds) {
  const Vec2 low = ToFractions(bounds.Min());
  const Vec2 high = ToFractions(bounds.Max());
  return fmt::format("[{:.3f} {:.3f} {:.3f} {:.3f}]", low.x, high.y, high.x, low.y);
}

}  // namespace

DRIVE_COMMAND("until text \"T\" [S]", "waits until a visible text reads T; * stands for anything") {
  AwaitText(driver, arguments.Text(0), arguments.Seconds(1, kLongestWait));
}

DRIVE_COMMAND("expect text \"T\"", "fails unless one does now") { AwaitText(driver, arguments.Text(0), 0); }

DRIVE_COMMAND("until shown \"T\" [S]", "waits until a text or object named T is visible") {
  AwaitSight(driver, arguments.Text(0), arguments.Seconds(1, kLongestWait));
}

DRIVE_COMMAND("expect shown \"T\"", "fails unless one is now") { AwaitSight(driver, arguments.Text(0), 0); }

DRIVE_COMMAND("until gone \"T\" [S]", "waits until no text or object named T is visible") {
  AwaitAbsence(driver, arguments.Text(0), arguments.Seconds(1, kLongestWait));
}

DRIVE_COMMAND("expect gone \"T\"", "fails if one is now") { AwaitAbsence(driver, arguments.Text(0), 0); }

DRIVE_COMMAND("expect readable \"T\" [PX]",
              "fails unless each visible text reading T draws every letter at PX (30) or more at 1080x1920") {
  driver.Game();
  const ScreenView view;
  const double least = arguments.size() > 1 ? arguments.Number(1) : 30.0;
  bool seen = false;
  for (const Sight& sight : view.texts()) {
    if (!Matches(sight.text, arguments.Text(0))) continue;
    seen = true;
    const float shown = sight.object->Get<Text>()->ShownSize();
    if (shown < least) Fail("\"{}\" draws letters of {:.0f} px", sight.text, shown);
  }
  if (!seen) Fail("no visible text reads {}", arguments.Text(0));
}

DRIVE_COMMAND("expect centred \"T\"",
              "fails unless each visible text or object named T stands in the middle of the screen's width") {
  driver.Game();
  const std::vector<Sight> found = ScreenView().Find(arguments.Text(0));
  if (found.empty()) Fail("no text or object named {} is visible", arguments.Text(0));
  // A hundredth of the width allows for rounding; a card one column off misses by a fifth or more.
  for (const Sight& sight : found) {
    const float centre = ToFractions(sight.bounds.Center()).x;
    if (std::abs(centre - 0.5f) > 0.01f) {
      Fail("{} stands at {}, off the middle by {:.3f} of the width", sight.object->Path(), Describe(sight.bounds),
           centre - 0.5f);
    }
  }
}

DRIVE_COMMAND("expect apart \"A\" \"B\"",
              "fails if a visible text or object named A overlaps one named B; a text by its letters") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> first = view.Find(arguments.Text(0)), second = view.Find(arguments.Text(1));
  if (first.empty()) Fail("no text or object named {} is visible", arguments.Text(0));
  if (second.empty()) Fail("no text or object named {} is visible", arguments.Text(1));
  for (const Sight& a : first) {
    for (const Sight& b : second) {
      const Rect inkA = InkBounds(a), inkB = InkBounds(b);
      if (a.object != b.object && inkA.Overlaps(inkB)) {
        Fail("{} {} overlaps {} {}", a.object->Path(), Describe(inkA), b.object->Path(), Describe(inkB));
      }
    }
  }
}

DRIVE_COMMAND("expect over \"A\" \"B\"",
              "fails unless the middle of each visible text or object named A lies on a visible one named B") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> first = view.Find(arguments.Text(0)), second = view.Find(arguments.Text(1));
  if (first.empty()) Fail("no text or object named {} is visible", arguments.Text(0));
  if (second.empty()) Fail("no text or object named {} is visible", arguments.Text(1));
  for (const Sight& a : first) {
    const Vec2 middle = a.bounds.Center();
    if (std::ranges::none_of(second, [&](const Sight& b) { return b.bounds.Contains(middle); })) {
      Fail("the middle of {} {} lies on no {} (first at {})", a.object->Path(), Describe(a.bounds), arguments.Text(1),
           Describe(second.front().bounds));
    }
  }
}

DRIVE_COMMAND("ui", "prints every visible text and tappable thing, with [left top right bottom]") {
  driver.Game();
  const ScreenView view;
  const auto covered = [&](const Sight& sight) { return view.Obstacle(sight).empty() ? "" : " covered"; };
  for (const Sight& sight : view.texts()) {
    fmt::print("text \"{}\" {} size {:.0f}{}\n", sight.text, Describe(sight.bounds),
               sight.object->Get<Text>()->ShownSize(), covered(sight));
  }
  for (const Sight& sight : view.Tappables()) {
    const Ref<Control> control = sight.object->Get<Control>();
    fmt::print("tappable \"{}\" {} {}{}{}\n", sight.object->name(), Describe(sight.bounds), sight.object->Path(),
               control && !control->CanBeUsed() ? " disabled" : "", covered(sight));
  }
}

DRIVE_COMMAND("screenshot FILE.png", "draws the screen into a file, relative to the current folder") {
  driver.Game();
  const std::filesystem::path file = std::filesystem::absolute(arguments.Text(0));
  create_directories(file.parent_path());
  SaveScreenshot(file);
}

}  // namespace qz::drive
