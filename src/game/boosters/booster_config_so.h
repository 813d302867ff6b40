#pragma once

#include "game/boosters/booster_type.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Which boosters vanish and return together.
ENGINE_ENUM(BoosterGroup, None, A, B, C, D);
/// A designer's category of booster; nothing reads it.
ENGINE_ENUM(BoosterProperty, Default, RegeneratesOverTime, Physics, Link);

/// What each kind of booster gives, and how the pickups float.
class BoosterConfigSO : public Asset {
 public:
  struct Booster {
    ENGINE_RECORD(Booster);

    PvPBoosterType boosterType = PvPBoosterType::Atk;
    float boostPercent = 0.2f;  ///< A fraction.
    std::string boosterDesc;    ///< "{value}" stands for the percent.
    std::string boosterDescDecrease;
    float duration = 5.f;  ///< Seconds.

    std::string BoosterDesc() const { return WithValue(boosterDesc); }
    std::string BoosterDescDecrease() const { return WithValue(boosterDescDecrease); }
    std::string WithValue(const std::string& text) const;
  };

  /// The first entry of that type, or none.
  const Booster* GetBooster(PvPBoosterType type) const;
  float GetBoostPercent(PvPBoosterType type) const;
  float GetBoosterTextDuration() const { return showBoosterTextDuration; }
  float BoosterModelMovingSpeed() const { return boosterModelMovingSpeed; }
  float BoosterModelRotationSpeed() const { return boosterModelRotationSpeed; }
  Vec3 BoosterModelMovingRange() const { return boosterModelMovingRange; }

 private:
  ENGINE_TYPE(BoosterConfigSO, Asset);

  float showBoosterTextDuration = 1.f;
  float boosterModelMovingSpeed = 0.5f;
  float boosterModelRotationSpeed = 50.f;  ///< Degrees a second.
  Vec3 boosterModelMovingRange{0.f, 1.f, 0.f};
  std::vector<Booster> boosters;
};

}  // namespace qz
