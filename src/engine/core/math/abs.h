#pragma once

#include <cmath>

#include "engine/core/math/math.h"

namespace engine {

/// Each coordinate without its sign, an instruction each: glm::abs compares and picks, and keeps -0 as it is.
inline Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace engine
