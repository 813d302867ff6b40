#include "drive/command.h"
#include "drive/finger.h"
#include "drive/screen_view.h"
#include "engine/core/math/random.h"
#include "engine/input/input.h"
#include "engine/text/text_field.h"

namespace qz::drive {
namespace {

constexpr const char* kScribbles[] = {"a", "Rex 9", "-1", "<b>", "<size=999>", "\xF0\x9F\xA4\x96", "\xC3", "{[Value]}"};

/// A player without a plan. It has its own dice, so that it leaves the game's alone.
class Monkey : public Watcher {
 public:
  static constexpr double kDeadEnd = 60;

  void Play(Driver& driver, double seconds) {
    if (!dice_) dice_.emplace(driver.options().seed);
    const double end = driver.Seconds() + seconds;
    double lastWayOn = driver.Seconds();
    while (driver.Seconds() < end) {
      // Loading screens and fly-overs take no touches for a while, but a screen that never does again is a dead end.
      if (!ScreenView().Tappables().empty()) lastWayOn = driver.Seconds();
      if (driver.Seconds() - lastWayOn > kDeadEnd)
        Fail("nothing has taken a touch for {} s: a screen with no way on", kDeadEnd);
      Act(driver);
      // Mostly a human pause, and sometimes none, which finds the double taps.
      if (dice_->Chance(0.8f)) driver.Wait(std::min<double>(dice_->Range(0.05f, 0.5f), end - driver.Seconds()));
    }
  }

 private:
  void Act(Driver& driver) {
    if (TextField::Focused() && dice_->Chance(0.7f)) {
      Input::TypeText(dice_->Pick(kScribbles));
      return driver.Frame();
    }
    const Vec2 point = PickPoint();
    if (dice_->Chance(0.8f)) return Tap(driver, point);
    const Vec2 to = Anywhere();
    Drag(driver, point, to, dice_->Range(0.05f, 0.6f));
  }

  Vec2 PickPoint() {
    const ScreenView view;
    std::vector<Sight> open = view.Tappables();
    std::erase_if(open, [&](const Sight& sight) { return !view.Obstacle(sight).empty(); });
    return open.empty() || dice_->Chance(0.1f) ? Anywhere() : dice_->Pick(open).bounds.Center();
  }

  Vec2 Anywhere() { return FromFractions({dice_->Value(), dice_->Value()}); }

  std::optional<RandomSource> dice_;
};

DRIVE_WATCHER(Monkey);

}  // namespace

DRIVE_COMMAND("monkey S", "S seconds of seeded random taps and drags on whatever takes them") {
  driver.BeginAction();
  driver.Get<Monkey>().Play(driver, arguments.Seconds(0));
}

}  // namespace qz::drive
