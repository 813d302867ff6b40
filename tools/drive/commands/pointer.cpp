// Taps, drags and the wheel.
#include "drive/command.h"
#include "drive/finger.h"
#include "drive/screen_view.h"
#include "engine/input/input.h"
#include "engine/ui/controls/control.h"

namespace qz::drive {
namespace {

/// Follows what a name stands for, frame by frame, until a player could press it.
class Aim {
 public:
  explicit Aim(std::string name) : name_(std::move(name)) {}

  /// Whether it can be pressed in this frame.
  bool Look() {
    // A new view each time, since the player polls this once per look and the screen changes
    // between looks.
    const ScreenView view;
    // Empties `target_` before looking, so a look that finds nothing pressable also forgets the
    // earlier sight. The name must then be found pressable in two looks running before this
    // returns true again.
    const std::optional<Sight> previous = std::exchange(target_, std::nullopt);
    problem_.clear();
    for (const Sight& sight : view.Find(name_)) {
      std::string problem = view.Obstacle(sight);
      // The name may be that of a label inside a button, so the control is sought among the
      // parents as well. Without a running control, nothing counts as disabled.
      const Ref<Control> control = sight.object->GetInParents<Control>();
      if (problem.empty() && control && control->IsRunning() && !control->CanBeUsed()) problem = "it is disabled";
      if (problem.empty()) {
        target_ = sight;
        problem_ = "it keeps moving";
        // The first successful look has no earlier sight to compare with and returns false, so
        // even a motionless button takes two.
        return previous && IsSteady(*previous, sight);
      }
      // With several matches that cannot be pressed, the message keeps the first one's problem.
      if (problem_.empty()) problem_ = problem;
    }
    if (problem_.empty()) problem_ = "no such text or object is visible";
    return false;
  }

  bool Await(Driver& driver, double seconds) {
    return driver.WaitUntil([this] { return Look(); }, seconds);
  }
  // Valid only after `Look` or `Await` has returned true; otherwise `target_` may be empty.
  Vec2 point() const { return target_->bounds.Center(); }
  const std::string& problem() const { return problem_; }

 private:
  /// Something that slides or grows in would be gone from under the finger before it lifts.
  static bool IsSteady(const Sight& before, const Sight& now) {
    // A 200 by 100 button may shift by 3 pixels between looks, 0.03 of its shorter side. For a 20
    // by 20 icon that would be 0.6, so the floor of 1 applies.
    const float tolerance = std::max(1.f, 0.03f * std::min(now.bounds.width, now.bounds.height));
    return before.object == now.object && Distance(before.bounds.Center(), now.bounds.Center()) <= tolerance;
  }

  std::string name_;
  std::optional<Sight> target_;
  std::string problem_;
};

void PressNamed(Driver& driver, const std::string& name, double holdSeconds) {
  Aim aim(name);
  if (!aim.Await(driver, kPatience)) Fail("{}", aim.problem());
  driver.BeginAction();
  Tap(driver, aim.point(), holdSeconds);
}

}  // namespace

DRIVE_COMMAND("tap \"T\"", "presses the visible text or object named T, waiting up to 10 s for it") {
  PressNamed(driver, arguments.Text(0), 0);
}

DRIVE_COMMAND("hold \"T\" S", "the same, for S seconds") {
  PressNamed(driver, arguments.Text(0), arguments.Seconds(1));
}

DRIVE_COMMAND("try-tap \"T\" [S]", "taps T if it can be pressed within S seconds (1), and goes on either way") {
  Aim aim(arguments.Text(0));
  // Running out of time is no failure here: the script goes on without a tap.
  if (!aim.Await(driver, arguments.Seconds(1, 1))) return;
  driver.BeginAction();
  Tap(driver, aim.point());
}

DRIVE_COMMAND("until tappable \"T\" [S]", "waits until `tap` could press T") {
  Aim aim(arguments.Text(0));
  if (!aim.Await(driver, arguments.Seconds(1, kLongestWait))) Fail("{}", aim.problem());
}

DRIVE_COMMAND("tap X Y", "in fractions of the screen, from the top left") {
  driver.BeginAction();
  Tap(driver, FromFractions(arguments.Pair(0)));
}

DRIVE_COMMAND("drag X1 Y1 X2 Y2 S", "likewise, over S seconds") {
  driver.BeginAction();
  // `Pair(0)` takes arguments 0 and 1 and `Pair(2)` takes 2 and 3, which leaves the seconds at 4.
  // So `drag 0.5 0.8 0.5 0.2 1` moves upwards for a second.
  Drag(driver, FromFractions(arguments.Pair(0)), FromFractions(arguments.Pair(2)), arguments.Seconds(4));
}

DRIVE_COMMAND("wheel X Y N", "turns the mouse wheel there by N notches; positive is up") {
  driver.BeginAction();
  Input::Scroll(FromFractions(arguments.Pair(0)), Vec2(0, arguments.Number(2)));
  driver.Frame();
}

}  // namespace qz::drive
