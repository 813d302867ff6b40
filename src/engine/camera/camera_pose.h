#pragma once

#include "engine/core/math/math.h"

namespace engine {

/// Where a camera stands and what lens it wears.
struct CameraPose {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60.f;  ///< Vertical, in degrees.
  Vec2 lensShift;            ///< As `Lens::lensShift`.
};

/// Blends pitch, yaw and roll each by itself, so that the horizon stays level between two level cameras.
CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);

}  // namespace engine
