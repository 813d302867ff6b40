#include <set>

#include "drive/command.h"
#include "drive/finger.h"
#include "drive/screen_view.h"
#include "drive/stick.h"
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
    for (const std::string& screen : reached_) fmt::print("reached {}\n", screen);
    reached_.clear();
  }

 private:
  void Act(Driver& driver) {
    if (TextField::Focused() && dice_->Chance(0.7f)) {
      Input::TypeText(dice_->Pick(kScribbles));
      return driver.Frame();
    }
    // A new player's road runs through fights, which are driven with the joystick.
    if (dice_->Chance(0.4f) && Steer(driver)) return;
    const Vec2 point = PickPoint();
    const float roll = dice_->Value();
    if (roll < 0.7f) return Tap(driver, point);
    // Held: fire buttons and skills act while pressed, and some buttons repeat.
    if (roll < 0.8f) return Tap(driver, point, dice_->Range(0.3f, 2.f));
    const Vec2 to = Anywhere();
    Drag(driver, point, to, dice_->Range(0.05f, 0.6f));
  }

  /// Drags the joystick one way for a while, tapping on the way now and then. False when there is none.
  bool Steer(Driver& driver) {
    Stick stick;
    const float angle = dice_->Range(0.f, 2 * kPi);
    Vec2 push = Vec2(std::cos(angle), std::sin(angle)) * dice_->Range(0.4f, 1.f);
    if (!stick.Hold(push)) return false;
    for (int left = RoundToInt(dice_->Range(0.5f, 4.f) * Driver::kFramesPerSecond); left > 0; --left) {
      driver.Frame();
      if (dice_->Chance(0.01f)) push = -push;
      if (!stick.Hold(push)) break;
    }
    stick.Release();
    driver.Frame();
    return true;
  }

  Vec2 PickPoint() {
    const ScreenView view;
    std::vector<Sight> open = view.Tappables();
    std::erase_if(open, [&](const Sight& sight) { return !view.Obstacle(sight).empty(); });
    for (const Sight& sight : open) reached_.insert(ScreenOf(sight.object->Path()));
    return open.empty() || dice_->Chance(0.1f) ? Anywhere() : dice_->Pick(open).bounds.Center();
  }

  Vec2 Anywhere() { return FromFractions({dice_->Value(), dice_->Value()}); }

  /// A canvas and its first level: "MainScreenUI/BossMap", "PilotScreen/Header".
  static std::string ScreenOf(std::string_view path) {
    const size_t first = path.find('/');
    return std::string(path.substr(0, first == std::string_view::npos ? first : path.find('/', first + 1)));
  }

  std::optional<RandomSource> dice_;
  std::set<std::string> reached_;  ///< The screens whose buttons it could press, since the command began.
};

DRIVE_WATCHER(Monkey);

}  // namespace

DRIVE_COMMAND("monkey S",
              "S seconds of seeded random taps, holds and drags on whatever takes them, and of driving; then "
              "prints `reached` and each screen whose buttons it met, as a canvas and its first level") {
  driver.BeginAction();
  driver.Get<Monkey>().Play(driver, arguments.Seconds(0));
}

}  // namespace qz::drive
