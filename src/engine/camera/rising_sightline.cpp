/*
 * Splits the way to a wanted place into a flat direction and an elevation, from which raised
 * directions are then built.
 */
#include "engine/camera/rising_sightline.h"

#include <cmath>

namespace engine {

RisingSightline::RisingSightline(Vec3 watched, Vec3 wanted) : watched_(watched) {
  const Vec3 away = wanted - watched;
  distance_ = Length(away);
  const Vec3 flat = WithY(away, 0.f);
  // Returning here leaves `highest_` at 0, so `LowestFitting` answers 0 without a test.
  if (distance_ < 1e-3f || Length(flat) < 1e-3f) return;
  canRise_ = true;
  flat_ = Normalized(flat);
  elevation_ = std::atan2(away.y, Length(flat)) * kRadToDeg;
  // A place at 30 degrees can rise by 58; one above 88 can't rise.
  highest_ = std::max(0.f, kHighestElevation - elevation_);
}

Vec3 RisingSightline::Direction(float lift) const {
  const float angle = std::min(elevation_ + lift, kHighestElevation) * kDegToRad;
  return flat_ * std::cos(angle) + kUp * std::sin(angle);
}

}  // namespace engine
