#pragma once

#include <map>
#include <string>

#include "game/foundation/saving/saved_data_so.h"

namespace qz {

/// The videos watched towards claiming each boss's robot, by the boss's `ClaimByRVAmountKey`.
struct BossClaimByRVData : SavedData {
  /// 0 for a boss never watched; a damaged count below 0 reads as 0.
  int operator[](const std::string& key) const;
  /// Adds or replaces.
  void Set(const std::string& key, int count) { claimRVProgress[key] = count; }

  std::map<std::string, int> claimRVProgress;

  ENGINE_RECORD(BossClaimByRVData, SavedData);
};

/// Saved with the other saved-data assets by the `SavedDataManager`.
class BossClaimByRVSO : public SavedDataSO<BossClaimByRVData> {
 public:
  using Data = BossClaimByRVData;

 private:
  ENGINE_TYPE(BossClaimByRVSO, SavedDataSO<BossClaimByRVData>);
};

}  // namespace qz
