#pragma once

#include <algorithm>

#include "engine/core/math/math.h"

namespace engine {

/// How a camera rises over what it watches to see past what stands in the way: the places at the distance of a
/// wanted place from the watched point, on the upright half-plane through the wanted place, from its elevation up to
/// nearly straight over the watched point.
class RisingSightline {
 public:
  static constexpr float kStep = 5.f;               ///< Degrees between the sightlines tried.
  static constexpr float kHighestElevation = 88.f;  ///< Straight down would leave the picture no way up.

  RisingSightline(Vec3 watched, Vec3 wanted);

  /// False when the wanted place is on the watched point, or straight over or under it: there is no way to rise.
  bool CanRise() const { return canRise_; }
  float Distance() const { return distance_; }
  /// The way out from the watched point, `lift` degrees over the wanted place's; at most nearly straight up.
  Vec3 Direction(float lift) const;
  Vec3 Place(float lift) const { return watched_ + Direction(lift) * distance_; }
  /// The least lift, in steps, at which `fits`(lift) holds; the highest when it holds at none.
  template <class Fits>
  float LowestFitting(Fits&& fits) const {
    float lift = 0.f;
    while (lift < highest_ && !fits(lift)) lift = std::min(lift + kStep, highest_);
    return lift;
  }

 private:
  Vec3 watched_;
  Vec3 flat_{0.f};  ///< The horizontal way to the wanted place, of unit length.
  float distance_ = 0.f;
  float elevation_ = 0.f;  ///< Of the wanted place, in degrees.
  float highest_ = 0.f;    ///< The most it can rise, in degrees.
  bool canRise_ = false;
};

}  // namespace engine
