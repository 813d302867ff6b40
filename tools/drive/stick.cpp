/*
 * Steers an on-screen joystick with a simulated finger. `Hold` finds a joystick through `Grab`
 * when the thumb is up, then moves the thumb; `Release` lifts it. An engaged `center_` means that
 * the thumb is down, and `joystick_` counts only then. The `stick` command runs the frames between
 * the calls.
 */
#include "drive/stick.h"

#include "drive/command.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_input.h"

namespace qz::drive {
namespace {

constexpr int kThumb = kMouseFinger + 1;

bool IsUsable(Ref<Joystick> joystick) {
  return joystick && joystick->IsRunning() && UiInput::IsEnabled() && UiGroup::AllowsInteraction(*joystick->object());
}

}  // namespace

bool Stick::Hold(Vec2 push) {
  // Once released here, the thumb may land on another joystick within the same call.
  if (center_ && !IsUsable(joystick_)) Release();
  if (!center_) Grab();
  if (!center_) return false;
  // A joystick that let go takes the thumb again only when it moves, and no real thumb is ever still.
  const Vec2 tremor(Time::FrameCount() % 2 == 0 ? 0.01f : 0.f, 0.f);
  // A push of (0.5, 0) on a radius of 80 pixels puts the thumb 40 pixels right of the centre, give
  // or take the tremor.
  Input::MovePointer(kThumb, *center_ + ClampLength(push, 1.f) * joystick_->ScreenRadius() + tremor);
  return true;
}

void Stick::Release() {
  if (center_) Input::ReleasePointer(kThumb, *center_);
  center_.reset();
}

void Stick::Grab() {
  for (const Ref<Canvas>& root : Canvas::Roots()) {
    for (const Ref<Joystick>& joystick : root->GetAllInChildren<Joystick>()) {
      if (!IsUsable(joystick)) continue;
      const Vec2 center = joystick->background()->ScreenBounds().Center();
      const Ref<SceneObject> hit = UiInput::HitAt(center);
      // Passes over a joystick whose middle is covered by something else.
      if (!hit || !hit->IsUnder(joystick->object())) continue;
      joystick_ = joystick;
      center_ = center;
      return Input::PressPointer(kThumb, center);
    }
  }
}

DRIVE_COMMAND("stick X Y S", "holds the joystick for S seconds; X is right and Y is up, each from -1 to 1") {
  const Vec2 push = arguments.Pair(0);
  const double seconds = arguments.Seconds(2);
  Stick stick;
  driver.BeginAction();
  if (!driver.WaitUntil([&] { return stick.Hold(push); }, kPatience)) Fail("no joystick takes the thumb");
  // At least one frame is held, even for 0 seconds.
  for (int left = std::max(1, RoundToInt(seconds * Driver::kFramesPerSecond)); left > 0; --left) {
    driver.Frame();
    stick.Hold(push);
  }
  stick.Release();
  // Gives the game a frame in which to notice that the thumb is up.
  driver.Frame();
}

}  // namespace qz::drive
