#pragma once

#include "engine/core/reflection/enum.h"
#include "game/economy/resource_location.h"

namespace qz {

/// The play modes.
ENGINE_ENUM(Mode,
    Normal,   // a duel
    Battle,   // two teams
    Boss);  // a boss fight

/// Where a currency change of a match in this mode is logged.
inline ResourceLocation MatchResourceLocation(Mode mode) {
  switch (mode) {
    case Mode::Normal:
      return ResourceLocation::SinglePvP;
    case Mode::Battle:
      return ResourceLocation::BattlePvP;
    case Mode::Boss:
      return ResourceLocation::BossFight;
  }
  return ResourceLocation::None;
}

}  // namespace qz
