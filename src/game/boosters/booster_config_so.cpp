/*
 * Serves what each kind of booster gives, and writes its percent into the description texts.
 */
#include "game/boosters/booster_config_so.h"

#include <cmath>

namespace qz {

ENGINE_DESCRIBE(BoosterConfigSO::Booster) {
  FIELD(boosterType);
  FIELD(boostPercent);
  FIELD(boosterDesc);
  FIELD(boosterDescDecrease);
  FIELD(duration);
}

ENGINE_DESCRIBE(BoosterConfigSO) {
  FIELD(showBoosterTextDuration);
  FIELD(boosterModelMovingSpeed);
  FIELD(boosterModelRotationSpeed);
  FIELD(boosterModelMovingRange);
  FIELD(boosters);
}

std::string BoosterConfigSO::Booster::WithValue(const std::string& text) const {
  // Halves round to the even neighbour: 12.5 shows 12, 37.5 shows 38.
  const std::string value = std::to_string(static_cast<long>(std::nearbyint(boostPercent * 100.f)));
  std::string result = text;
  // Each search resumes after the number just written. A boostPercent of 0.2 turns "+{value}%"
  // into "+20%", and a text without the mark comes back unchanged.
  for (size_t at = result.find("{value}"); at != std::string::npos; at = result.find("{value}", at + value.size())) {
    result.replace(at, 7, value);
  }
  return result;
}

// The pointer leads into the asset's own list, so it must not be kept across a change to that
// list.
const BoosterConfigSO::Booster* BoosterConfigSO::GetBooster(PvPBoosterType type) const {
  for (const Booster& each : boosters) {
    if (each.boosterType == type) return &each;
  }
  return nullptr;
}

// A type without an entry counts as no boost, 0.
float BoosterConfigSO::GetBoostPercent(PvPBoosterType type) const {
  const Booster* entry = GetBooster(type);
  return entry ? entry->boostPercent : 0.f;
}

}  // namespace qz
