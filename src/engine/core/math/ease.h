#pragma once

#include "engine/core/reflection/enum.h"

namespace engine {

/// The named eases, listed once so that an enumeration that adds members of its own around them keeps in step.
// clang-format off
#define ENGINE_EASE_MEMBERS                   \
  Linear,                                     \
  InSine, OutSine, InOutSine,                 \
  InQuad, OutQuad, InOutQuad,                 \
  InCubic, OutCubic, InOutCubic,              \
  InQuart, OutQuart, InOutQuart,              \
  InQuint, OutQuint, InOutQuint,              \
  InExpo, OutExpo, InOutExpo,                 \
  InCirc, OutCirc, InOutCirc,                 \
  InElastic, OutElastic, InOutElastic,        \
  InBack, OutBack, InOutBack,                 \
  InBounce, OutBounce, InOutBounce,           \
  InFlash, OutFlash, InOutFlash, Flash
// clang-format on

ENGINE_ENUM(Ease, ENGINE_EASE_MEMBERS);

/// Makes a back ease overshoot by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress within [0, 1] to a blend that runs from exactly 0 to exactly 1.
///
/// `strength` is the overshoot of the back eases, the amplitude of the elastic ones, and for the flash eases the number
/// of sweeps between the two values (rounded down; an even number ends at 0). `period` is that of the elastic eases,
/// as a share of the duration; 0 picks the usual one.
float ApplyEase(Ease ease, float t, float strength = kDefaultOvershoot, float period = 0.f);

}  // namespace engine
