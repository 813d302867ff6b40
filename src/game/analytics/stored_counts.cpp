/*
 * Reads and adds to the analytics counts in the preferences, clamping on both paths.
 */
#include "game/analytics/stored_counts.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/foundation/prelude.h"

namespace qz {

namespace {

struct CountWarnings {
  bool warned = false;
};

}  // namespace

int ReadCount(std::string_view key, int fallback) {
  const int stored = Preferences::GetInt(key, fallback);
  const int count = std::clamp(stored, 0, kHighestCount);
  if (count != stored && !std::exchange(PerRun<CountWarnings>().warned, true)) {
    LogWarning("The analytics count under \"{}\" reads {}; it counts on from {}", key, stored, count);
  }
  return count;
}

int AddToCount(std::string_view key, int amount) {
  // Widened before adding: 1,000,000,000 plus 2,000,000,000 would overflow an int, but here gives
  // 3,000,000,000, which is then clamped to 1,000,000,000.
  const int64_t sum = static_cast<int64_t>(ReadCount(key)) + amount;
  const int count = static_cast<int>(std::clamp<int64_t>(sum, 0, kHighestCount));
  Preferences::SetInt(key, count);
  return count;
}

}  // namespace qz
