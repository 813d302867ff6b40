#pragma once

#include <span>

#include "engine/core/math/math.h"
#include "engine/core/reflection/enum.h"

namespace engine {

/// How hard an agent looks for a way round the others.
ENGINE_ENUM(NavAvoidance, None, Low, High);

namespace nav {

/// An agent as the others see it.
struct Mover {
  Vec3 position, velocity, wanted;
  float radius = 0.f;
};

/// Seconds for which agents look ahead for each other.
inline constexpr float kLookAhead = 1.f;

/// The level velocity closest to the wanted one that keeps `self` clear of the `others`.
Vec3 Avoid(const Mover& self, float speed, std::span<const Mover> others, NavAvoidance quality);

}  // namespace nav
}  // namespace engine
