#pragma once

#include <string_view>

namespace qz {

/// Counts that the analytics keep in the preferences. A stored count below 0 or beyond `kHighestCount` is read as
/// the nearest bound, so that counting on can never overflow; the first such read of a run logs one warning.
inline constexpr int kHighestCount = 1'000'000'000;

int ReadCount(std::string_view key, int fallback = 0);
/// Adds to the count, within the bounds, and answers the new value.
int AddToCount(std::string_view key, int amount);

}  // namespace qz
