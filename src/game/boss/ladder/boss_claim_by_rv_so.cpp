/*
 * Looks a boss's video count up in the map: 3 reads as 3, -2 or a missing key as 0.
 */
#include "game/boss/ladder/boss_claim_by_rv_so.h"

#include <algorithm>

namespace qz {

ENGINE_DESCRIBE(BossClaimByRVData) { FIELD(claimRVProgress); }
ENGINE_DESCRIBE(BossClaimByRVSO) {}

int BossClaimByRVData::operator[](const std::string& key) const {
  const auto it = claimRVProgress.find(key);
  return it == claimRVProgress.end() ? 0 : std::max(it->second, 0);
}

}  // namespace qz
