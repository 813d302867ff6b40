#pragma once

#include "drive/driver.h"

namespace qz::drive {

/// From fractions of the screen, counted from its top left, to pixels.
Vec2 FromFractions(Vec2 fractions);
Vec2 ToFractions(Vec2 pixels);

// These take screen pixels, and run the frames that they need.
void Tap(Driver& driver, Vec2 point, double holdSeconds = 0);
void Drag(Driver& driver, Vec2 from, Vec2 to, double seconds);

}  // namespace qz::drive
