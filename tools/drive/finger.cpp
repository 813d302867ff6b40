/*
 * Converts between screen fractions and pixels, and plays taps and drags with a single pointer,
 * running a frame after each press, move and release.
 */
#include "drive/finger.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace qz::drive {

// Pixels count from the bottom, so y is flipped: on 540x960, (0.5, 0.25) becomes (270, 720).
Vec2 FromFractions(Vec2 fractions) { return Vec2(fractions.x, 1.f - fractions.y) * Screen::Size(); }

Vec2 ToFractions(Vec2 pixels) { return {pixels.x / Screen::Size().x, 1.f - pixels.y / Screen::Size().y}; }

void Tap(Driver& driver, Vec2 point, double holdSeconds) {
  Input::PressPointer(kMouseFinger, point);
  driver.Frame();
  driver.Wait(holdSeconds);
  Input::ReleasePointer(kMouseFinger, point);
  driver.Frame();
}

void Drag(Driver& driver, Vec2 from, Vec2 to, double seconds) {
  Input::PressPointer(kMouseFinger, from);
  driver.Frame();
  // Even a drag of 0 s makes one move, to the end point, before the release.
  const int steps = std::max(1, RoundToInt(seconds * Driver::kFramesPerSecond));
  for (int step = 1; step <= steps; ++step) {
    Input::MovePointer(kMouseFinger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    driver.Frame();
  }
  Input::ReleasePointer(kMouseFinger, to);
  driver.Frame();
}

}  // namespace qz::drive
