/*
 * Registers the reward-script and range records, tells whether a script pays a given kind of
 * reward, and draws an integer from an arena's range.
 */
#include "game/progression/win_streak/win_streak_types.h"

#include "engine/core/math/random.h"

#include <algorithm>

namespace qz {

ENGINE_DESCRIBE(ScriptStreak) {
  FIELD(ScriptStreakStandSet);
  FIELD(ScriptStreakPremiumSet);
}

bool ScriptStreak::Contains(ScriptWinStreak kind, bool inStand, bool inPremium) const {
  const auto has = [kind](const std::vector<ScriptWinStreak>& set) {
    return std::find(set.begin(), set.end(), kind) != set.end();
  };
  return (inStand && has(ScriptStreakStandSet)) || (inPremium && has(ScriptStreakPremiumSet));
}

ENGINE_DESCRIBE(WinStreakRewardArenaBase) {
  FIELD(MinValue);
  FIELD(MaxValue).Note("Included.");
  FIELD(Multiplier);
}

// A MaxValue below MinValue counts as MinValue: 5 and 2 give Range(5, 6), end excluded, so 5.
// Multiplier is not applied here.
int WinStreakRewardArenaBase::Draw() const { return Random().Range(MinValue, std::max(MinValue, MaxValue) + 1); }

ENGINE_DESCRIBE(WinStreakRangeConfig) {
  FIELD(StandSetConfig);
  FIELD(PremiumSetConfig);
}

}  // namespace qz
