// What is on the screen.
#include <algorithm>
#include <cmath>
#include <limits>

#include "drive/command.h"
#include "drive/finger.h"
#include "drive/screen_view.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_rect.h"

namespace qz::drive {
namespace {

void AwaitText(Driver& driver, const std::string& pattern, double seconds) {
  // The view is made inside the condition, so each check sees the screen as it is then. A view
  // made once outside would keep showing the first moment.
  if (driver.WaitUntil([&] { return ScreenView().ShowsText(pattern); }, seconds)) return;
  const ScreenView view;
  std::string shown;
  // Each text brings its own leading space, which is why the message has none after its colon:
  // `the screen reads: "Play" "Shop"`.
  for (const Sight& sight : view.texts()) shown += fmt::format(" \"{}\"", sight.text);
  Fail("the screen reads:{}", shown.empty() ? " nothing" : shown);
}

void AwaitSight(Driver& driver, const std::string& name, double seconds) {
  if (driver.WaitUntil([&] { return !ScreenView().Find(name).empty(); }, seconds)) return;
  Fail("no text or object named {} is visible", name);
}

void AwaitAbsence(Driver& driver, const std::string& name, double seconds) {
  // The reverse of `AwaitSight`: a name that was never visible satisfies it at once, so it does
  // not prove that the thing was ever there.
  if (driver.WaitUntil([&] { return ScreenView().Find(name).empty(); }, seconds)) return;
  Fail("{} is visible", ScreenView().Find(name).front().object->Path());
}

/// Every visible text or object named `name`; fails when none is.
std::vector<Sight> FindShown(const ScreenView& view, const std::string& name) {
  // Commands that check each match would pass on an empty list without having checked anything,
  // and several read `front()` for their message. Failing here rules out both.
  std::vector<Sight> found = view.Find(name);
  if (found.empty()) Fail("no text or object named {} is visible", name);
  return found;
}

/// Where a text's letters stand, rather than its whole rectangle, found by what it reads or by its name; another
/// object's bounds as they are.
Rect InkBounds(const Sight& sight) {
  // Only a text on the object itself counts; a button with a label on a child object keeps its
  // full bounds.
  const Ref<Text> text = sight.object->Get<Text>();
  if (!text) return sight.bounds;
  const Rect shown = text->ShownRect();
  const Ref<UiRect> rect = sight.object->Get<UiRect>();
  // `ShownRect` is in the object's own coordinates, so two opposite corners are carried over to
  // the screen. A flipped or turned object can swap them, hence the min and max below.
  const Vec2 low = rect->LocalToScreen(shown.Min()), high = rect->LocalToScreen(shown.Max());
  // Cut to the sight's bounds, so the result can be empty. Callers that must not count such a
  // rectangle test its width and height, as `Meeting` does.
  return Rect::FromMinMax(glm::min(low, high), glm::max(low, high)).Intersection(sight.bounds);
}

/// The first active object whose name is `name`, or whose path ends with it (`Stand/Robot`).
Ref<SceneObject> FindActiveByPath(std::string_view name) {
  const auto named = [&](const Ref<SceneObject>& object) {
    if (object->name() == name) return true;
    const std::string path = object->Path();
    // A path must break at a slash: `Stand/Robot` fits `Hall/Stand/Robot`, but `and/Robot` does
    // not, as a `t` stands before it. The size test comes first because the index would otherwise
    // wrap below zero.
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
  };
  std::vector<Ref<SceneObject>> open;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) open.push_back(root);
  // The list grows while it is walked, which makes the search go level by level: the match nearest
  // a root wins. It needs an index and a copied `Ref`, since `push_back` may move the elements and
  // leave iterators and references dangling.
  for (size_t i = 0; i < open.size(); ++i) {
    const Ref<SceneObject> object = open[i];
    // Skipping an inactive object skips everything under it too, as its children are never added.
    if (!object->IsActive()) continue;
    if (named(object)) return object;
    for (const Ref<SceneObject>& child : object->Children()) open.push_back(child);
  }
  return nullptr;
}

/// Left, top, right and bottom, in the fractions that `tap` takes.
std::string Describe(const Rect& bounds) {
  const Vec2 low = ToFractions(bounds.Min());
  const Vec2 high = ToFractions(bounds.Max());
  // Screen pixels count upwards but fractions count down from the top, so the top comes from
  // `high` and the bottom from `low`. On a 1000 by 2000 screen, a box from (100, 200) to (300,
  // 600) reads [0.100 0.700 0.300 0.900].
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
    // The pattern is held against what the text reads, not against object names as in most
    // commands here.
    if (!Matches(sight.text, arguments.Text(0))) continue;
    seen = true;
    const float shown = sight.object->Get<Text>()->ShownSize();
    // Exactly PX passes. The message rounds, so a size of 29.6 fails against 30 and yet is printed
    // as 30.
    if (shown < least) Fail("\"{}\" draws letters of {:.0f} px", sight.text, shown);
  }
  // Without this, a pattern that fits nothing would pass as if all were readable.
  if (!seen) Fail("no visible text reads {}", arguments.Text(0));
}

DRIVE_COMMAND("expect centred \"T\"",
              "fails unless each visible text or object named T stands in the middle of the screen's width") {
  driver.Game();
  const std::vector<Sight> found = FindShown(ScreenView(), arguments.Text(0));
  // A hundredth of the width allows for rounding; a card one column off misses by a fifth or more.
  for (const Sight& sight : found) {
    // Only the horizontal middle counts, and for a text that of its whole bounds, not of its
    // letters. On a screen 1080 wide the tolerance is 10.8 pixels: a centre at 550 passes and one
    // at 555 fails.
    const float centre = ToFractions(sight.bounds.Center()).x;
    if (std::abs(centre - 0.5f) > 0.01f) {
      Fail("{} stands at {}, off the middle by {:.3f} of the width", sight.object->Path(), Describe(sight.bounds),
           centre - 0.5f);
    }
  }
}

namespace {

/// The first visible A and B that stand less than `gap` screen pixels apart, edge to edge, as a failure reads; empty
/// when none do. A text counts by where its letters stand.
std::string Meeting(const ScreenView& view, const std::string& nameA, const std::string& nameB, float gap) {
  const std::vector<Sight> first = view.Find(nameA), second = view.Find(nameB);
  for (const Sight& a : first) {
    const Rect inkA = InkBounds(a);
    if (inkA.width <= 0.f || inkA.height <= 0.f) continue;  // all of it off the screen
    // A's rectangle grown by `gap` on all four sides, so one overlap test covers both touching and
    // coming near. If A spans 100 to 200 across and the gap is 10, it becomes 90 to 210: a B
    // starting at 205 meets it, one starting at 215 does not.
    const Rect near{inkA.x - gap, inkA.y - gap, inkA.width + 2.f * gap, inkA.height + 2.f * gap};
    for (const Sight& b : second) {
      const Rect inkB = InkBounds(b);
      if (inkB.width <= 0.f || inkB.height <= 0.f) continue;
      // Both names can match the same object, which would overlap itself.
      if (a.object != b.object && near.Overlaps(inkB)) {
        return fmt::format("{} {} {} {} {}", a.object->Path(), Describe(inkA), gap > 0.f ? "comes near" : "overlaps",
                           b.object->Path(), Describe(inkB));
      }
    }
  }
  return {};
}

/// The first visible T that a side of the screen cuts, or that comes within `margin` pixels of one, as a failure
/// reads; empty when none does. A text counts by where its letters stand; one wholly off the screen is not seen.
std::string CutByEdge(const ScreenView& view, const std::string& name, float margin) {
  const Vec2 screen = Screen::Size();
  for (const Sight& sight : view.Find(name)) {
    // The full rectangle, not `InkBounds`: that one is cut to the sight's bounds, which could
    // remove the very part that sticks out past the edge.
    Rect whole = sight.object->Get<UiRect>()->ScreenBounds();
    if (const Ref<Text> text = sight.object->Get<Text>()) {
      const Rect shown = text->ShownRect();
      const Ref<UiRect> rect = sight.object->Get<UiRect>();
      const Vec2 low = rect->LocalToScreen(shown.Min()), high = rect->LocalToScreen(shown.Max());
      whole = Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    }
    // A thing still wholly outside, such as a panel about to slide in, is passed over; it starts
    // to count once a part of it is on the screen.
    if (whole.width <= 0.f || whole.height <= 0.f || !whole.Overlaps(Rect::FromMinMax({}, screen))) continue;
    // With a margin of 20 on a screen 1080 wide, a right edge at 1060 passes and one at 1061
    // fails. With a margin of 0, a thing may reach exactly to the side.
    if (whole.x < margin || whole.y < margin || whole.Max().x > screen.x - margin ||
        whole.Max().y > screen.y - margin) {
      return fmt::format("{} {} is cut by the screen's edge", sight.object->Path(), Describe(whole));
    }
  }
  return {};
}

/// Pairs that must stand apart, and things that must stand whole on the screen, after every frame, from `watch apart`
/// and `watch whole` until `watch off`.
class ApartWatch : public Watcher {
 public:
  // Two names as `Find` takes them, and the gap in screen pixels; 0 asks only that they do not
  // overlap.
  struct Pair {
    std::string a, b;
    float gap = 0.f;
  };
  std::vector<Pair> pairs;
  // A name and the margin in pixels that it must keep from each side of the screen.
  std::vector<std::pair<std::string, float>> wholes;

 private:
  void AfterFrame(Driver& driver, double) override {
    // Leaves early when nothing is watched, which spares every ordinary frame the making of a
    // view, and before the game has booted.
    if ((pairs.empty() && wholes.empty()) || !driver.IsBooted()) return;
    const ScreenView view;
    // All pairs and wholes are judged by the one view, so they speak of the same frame. A name
    // that is not visible yields an empty string and so no failure; that is what lets a watch
    // begin before its things appear.
    for (const Pair& pair : pairs) {
      const std::string meeting = Meeting(view, pair.a, pair.b, pair.gap);
      if (!meeting.empty()) Fail("after the frame at {:.2f} s of game time: {}", Time::Now(), meeting);
    }
    for (const auto& [name, margin] : wholes) {
      const std::string cut = CutByEdge(view, name, margin);
      if (!cut.empty()) Fail("after the frame at {:.2f} s of game time: {}", Time::Now(), cut);
    }
  }
  // Drops the watches with the run that set them, so they cannot fail the frames of a later one.
  void OnRunEnding(Driver&) override {
    pairs.clear();
    wholes.clear();
  }
};

DRIVE_WATCHER(ApartWatch);

}  // namespace

DRIVE_COMMAND(
    "expect apart \"A\" \"B\" [PX]",
    "fails if a visible text or object named A overlaps one named B, or comes within PX screen pixels of it; a "
    "text by its letters") {
  driver.Game();
  const ScreenView view;
  // Called only for its failure: `Meeting` returns empty for a name that is not visible, and the
  // command would pass without having compared anything.
  FindShown(view, arguments.Text(0));
  FindShown(view, arguments.Text(1));
  const std::string meeting = Meeting(view, arguments.Text(0), arguments.Text(1),
                                      arguments.size() > 2 ? static_cast<float>(arguments.Number(2)) : 0.f);
  if (!meeting.empty()) Fail("{}", meeting);
}

DRIVE_COMMAND("expect near \"A\" \"B\" PX",
              "fails unless each visible text or object named A comes within PX screen pixels of a visible one named "
              "B, edge to edge; a text by its letters") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> first = FindShown(view, arguments.Text(0)), second = FindShown(view, arguments.Text(1));
  const float most = static_cast<float>(arguments.Number(2));
  for (const Sight& a : first) {
    const Rect inkA = InkBounds(a);
    float nearest = std::numeric_limits<float>::max();
    const Sight* closest = nullptr;
    for (const Sight& b : second) {
      // An object that bears both names would be at distance 0 from itself and always pass.
      if (a.object == b.object) continue;
      const Rect inkB = InkBounds(b);
      // When the two stand side by side, one of the differences is the space between them; when
      // they overlap in this direction, both are negative and the 0 wins. If A ends at 200 and B
      // starts at 230, `across` is 30; with 40 between them vertically, `gap` is 50.
      const float across = std::max({inkB.x - inkA.Max().x, inkA.x - inkB.Max().x, 0.f});
      const float along = std::max({inkB.y - inkA.Max().y, inkA.y - inkB.Max().y, 0.f});
      const float gap = std::hypot(across, along);
      // `closest` points into `second`, which must therefore stay unchanged until the message is
      // made.
      if (gap < nearest) nearest = gap, closest = &b;
    }
    // Reached when the only thing named B is the A being checked.
    if (!closest) Fail("no other {} is visible", arguments.Text(1));
    // Each A needs just one B close enough, and exactly PX still passes.
    if (nearest > most) {
      Fail("{} {} stands {:.0f} px from the nearest {}, {} {}", a.object->Path(), Describe(inkA), nearest,
           arguments.Text(1), closest->object->Path(), Describe(InkBounds(*closest)));
    }
  }
}

DRIVE_COMMAND("watch apart \"A\" \"B\" [PX]",
              "from now until watch off, fails after any frame in which expect apart would, while both are visible") {
  driver.Game();
  // Adds to the list without looking at the screen, so neither name has to be visible yet. The
  // checks come from `AfterFrame`, and several watches can run side by side.
  driver.Get<ApartWatch>().pairs.push_back(
      {arguments.Text(0), arguments.Text(1), arguments.size() > 2 ? static_cast<float>(arguments.Number(2)) : 0.f});
}

DRIVE_COMMAND("expect whole \"T\" [PX]",
              "fails if a side of the screen cuts a visible text or object named T, or comes within PX pixels of it; a "
              "text by its letters") {
  driver.Game();
  const ScreenView view;
  // `CutByEdge` is silent about a name it cannot find, so visibility is made sure of first.
  FindShown(view, arguments.Text(0));
  const std::string cut =
      CutByEdge(view, arguments.Text(0), arguments.size() > 1 ? static_cast<float>(arguments.Number(1)) : 0.f);
  if (!cut.empty()) Fail("{}", cut);
}

DRIVE_COMMAND("watch whole \"T\" [PX]",
              "from now until watch off, fails after any frame in which expect whole would, while one is visible") {
  driver.Game();
  driver.Get<ApartWatch>().wholes.emplace_back(arguments.Text(0),
                                               arguments.size() > 1 ? static_cast<float>(arguments.Number(1)) : 0.f);
}

DRIVE_COMMAND("watch off", "ends every watch apart and watch whole") {
  // Both lists go at once; a single watch cannot be ended by itself. With both empty, `AfterFrame`
  // does nothing.
  driver.Get<ApartWatch>().pairs.clear();
  driver.Get<ApartWatch>().wholes.clear();
}

namespace {

/// The first of `first` that lies on none of `second`, by `on(a, b)`; null when each lies on one.
template <class On>
const Sight* FirstOnNone(const std::vector<Sight>& first, const std::vector<Sight>& second, On on) {
  // The pointer returned leads into `first`, so the caller must keep that list in a variable while
  // using it. If `second` were empty, the first element would come back at once; the commands
  // exclude that with `FindShown`.
  for (const Sight& a : first) {
    if (std::ranges::none_of(second, [&](const Sight& b) { return on(a, b); })) return &a;
  }
  return nullptr;
}

}  // namespace

DRIVE_COMMAND("expect over \"A\" \"B\"",
              "fails unless the middle of each visible text or object named A lies on a visible one named B") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> first = FindShown(view, arguments.Text(0)), second = FindShown(view, arguments.Text(1));
  const auto onIt = [](const Sight& a, const Sight& b) { return b.bounds.Contains(a.bounds.Center()); };
  // The A's may lie on different B's; the message shows only the first B's place, as a hint.
  if (const Sight* a = FirstOnNone(first, second, onIt)) {
    Fail("the middle of {} {} lies on no {} (first at {})", a->object->Path(), Describe(a->bounds), arguments.Text(1),
         Describe(second.front().bounds));
  }
}

DRIVE_COMMAND("expect at X Y \"T\"",
              "fails unless the point X Y (fractions of the screen, from the top left) lies on a visible text or "
              "object named T") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> found = FindShown(view, arguments.Text(2));
  const Vec2 point = FromFractions(arguments.Pair(0));
  // One match under the point is enough, unlike the commands that ask something of each match.
  if (std::ranges::none_of(found, [&](const Sight& sight) { return sight.bounds.Contains(point); })) {
    Fail("no {} stands at {:.3f} {:.3f} (the first at {})", arguments.Text(2), arguments.Number(0), arguments.Number(1),
         Describe(found.front().bounds));
  }
}

DRIVE_COMMAND("expect inside \"A\" \"B\"",
              "fails unless each visible text or object named A lies wholly on a visible one named B; a text by its "
              "letters") {
  driver.Game();
  const ScreenView view;
  const std::vector<Sight> first = FindShown(view, arguments.Text(0)), second = FindShown(view, arguments.Text(1));
  const auto holds = [](const Sight& a, const Sight& b) {
    const Rect ink = InkBounds(a), &on = b.bounds;
    // One B has to hold all of A: two panels side by side that cover it only together do not
    // count. Touching edges pass. The object itself is left out, since everything lies within its
    // own bounds.
    return a.object != b.object && on.x <= ink.x && on.y <= ink.y && ink.Max().x <= on.Max().x &&
           ink.Max().y <= on.Max().y;
  };
  if (const Sight* a = FirstOnNone(first, second, holds)) {
    Fail("{} {} reaches out of every {} (first at {})", a->object->Path(), Describe(InkBounds(*a)), arguments.Text(1),
         Describe(second.front().bounds));
  }
}

DRIVE_COMMAND("expect framed \"T\" [\"A\"]",
              "fails unless the object named T is drawn wholly on the screen, clear of every visible text and button, "
              "or of each one named A") {
  driver.Game();
  const std::string name = arguments.Text(0);
  // Searched for in the scenes and not in a `ScreenView`, because the thing to be framed is drawn
  // by renderers through a camera.
  const Ref<SceneObject> object = FindActiveByPath(name);
  if (!object || !object->IsActive()) Fail("no active object is named {}", name);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Fail("no camera draws the screen");
  // The screen rectangle around every drawn box of the object, each corner seen through the camera.
  std::optional<Rect> drawn;
  for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) {
    // A renderer that is not running must not widen the rectangle.
    if (!renderer->IsRunning()) continue;
    const Bounds box = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the low or high end on each axis. Corner 5, binary 101,
      // is high in x, low in y and high in z; 0 to 7 give all eight.
      const Vec3 point = box.Min() + box.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
      const Vec3 seen = camera->WorldToScreen(point);
      // A point at or behind the camera has no meaningful place on the screen, and its coordinates
      // would spoil the rectangle.
      if (seen.z <= 0.f) Fail("{} reaches behind the camera", object->Path());
      const Rect dot{seen.x, seen.y, 0.f, 0.f};
      // The first corner starts the rectangle and the others stretch it. As it surrounds boxes and
      // not shapes, it can be somewhat larger than what is seen.
      drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), dot.Min()), glm::max(drawn->Max(), dot.Max())) : dot;
    }
  }
  if (!drawn) Fail("{} draws nothing", object->Path());
  const Vec2 screen = camera->PixelSize();
  if (drawn->x < 0.f || drawn->y < 0.f || drawn->Max().x > screen.x || drawn->Max().y > screen.y) {
    Fail("{} {} runs off the screen", object->Path(), Describe(*drawn));
  }
  const ScreenView view;
  // Given a name, only what is named so counts: the bubble that must leave the robot in sight.
  std::vector<Sight> over = arguments.size() > 1 ? view.Find(arguments.Text(1)) : view.texts();
  // Only without a second name are the tappable things added to the texts. With one, `over` holds
  // just its matches, and none visible means that nothing can cover the object.
  if (arguments.size() == 1) {
    for (const Sight& sight : view.Tappables()) over.push_back(sight);
  }
  for (const Sight& sight : over) {
    // Whole bounds are compared here, so the empty margin around a text's letters counts as
    // covering too.
    if (sight.bounds.Overlaps(*drawn)) {
      Fail("{} {} is under {} {}", object->Path(), Describe(*drawn), sight.object->Path(), Describe(sight.bounds));
    }
  }
}

DRIVE_COMMAND("ui", "prints every visible text and tappable thing, with [left top right bottom]") {
  driver.Game();
  const ScreenView view;
  // `Obstacle` gives the reason why a press would not reach the thing; an empty one leaves the
  // line unmarked.
  const auto covered = [&](const Sight& sight) { return view.Obstacle(sight).empty() ? "" : " covered"; };
  for (const Sight& sight : view.texts()) {
    fmt::print("text \"{}\" {} size {:.0f}{}\n", sight.text, Describe(sight.bounds),
               sight.object->Get<Text>()->ShownSize(), covered(sight));
  }
  for (const Sight& sight : view.Tappables()) {
    const Ref<Control> control = sight.object->Get<Control>();
    // The object may have no control of its own; it is then listed without the disabled mark.
    fmt::print("tappable \"{}\" {} {}{}{}\n", sight.object->name(), Describe(sight.bounds), sight.object->Path(),
               control && !control->CanBeUsed() ? " disabled" : "", covered(sight));
  }
}

DRIVE_COMMAND("screenshot FILE.png", "draws the screen into a file, relative to the current folder") {
  driver.Game();
  // Made absolute first, so that even a bare `shot.png` has a parent folder for the next line to
  // create.
  const std::filesystem::path file = std::filesystem::absolute(arguments.Text(0));
  create_directories(file.parent_path());
  SaveScreenshot(file);
}

}  // namespace qz::drive
