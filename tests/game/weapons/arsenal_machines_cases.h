#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qz {

/// One weapon of the shipped content, and where an enemy stands to meet it.
struct MachineCase {
  std::string part;  ///< The item, under parts/.
  std::string slot;  ///< The loadout variable it goes into.
  std::string chassis = "scrappy";
  Vec3 enemyAt{0.f, 0.f, 6.f};  ///< From the owner, which faces +Z.
  float seconds = 6.f;          ///< Long enough for a few hits.
};

/// The turrets, electric weapons and harpoons.
inline std::vector<MachineCase> MachineArsenalCases() {
  return {
      {"machines/mortar", "upper_1", "scrappy", {0.f, 0.f, 6.f}, 9.f},
      {"machines/stormcoil", "upper_1", "scrappy", {0.f, 0.f, 4.f}, 7.f},
      {"machines/whaler", "upper_1", "scrappy", {0.f, 0.f, 7.f}, 9.f},
      {"machines/shock_prod", "front", "dozer", {0.f, 0.f, 3.9f}, 5.f},
  };
}

}  // namespace qz
