#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The ways a part can fight.
ENGINE_ENUM(QZGearProfileEnum, HorizontalSpinner, DrumSpinner, Shield, Lifter, Smasher, Flamethrower, Wheel, RocketGun, Puncher, StandStill);

/// Whether damage comes in hits or over time.
ENGINE_ENUM(QZDamageTypeEnum, Impact, Continuous);

/// How one way of fighting deals its damage.
struct AbstractGearProfile {
  QZDamageTypeEnum DamageType = QZDamageTypeEnum::Impact;
  float PerHitRatio = 0;
};

/// No kind has a shared profile: each part carries its own ratio in `QZStats`.
struct QZGearProfile {
  template <std::derived_from<AbstractGearProfile> T>
  static std::optional<T> GetGearProfile(QZGearProfileEnum) {
    return std::nullopt;
  }
};

}  // namespace qz
