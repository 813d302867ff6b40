/*
 * Checks SortInPlace against the standard stable sort. Keys are paired with their starting places,
 * and whole pairs are compared, so two equal keys that changed places fail the test even though
 * the keys alone look sorted.
 */
#include "engine/core/sorting.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "support/engine_test.h"

namespace engine {
namespace {

// Each entry is a key and the place it started at: equal keys must keep their places' order.
using Entry = std::pair<int, int>;

std::vector<Entry> Numbered(const std::vector<int>& keys) {
  std::vector<Entry> entries;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) entries.emplace_back(keys[i], i);
  return entries;
}

TEST(SortInPlace, OrdersByKeyAndKeepsTheOrderOfEqualKeys) {
  // The fixed seed gives the same keys on each run. With 17 or 40 keys and only 5 values, repeats
  // are certain.
  std::mt19937 random(7);
  const std::vector<std::vector<int>> cases = {
      {}, {3}, {2, 1}, {1, 1, 1}, {3, 1, 2, 1, 3, 0}, {5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}, {2, 2, 1, 1, 0, 0}};
  std::vector<std::vector<int>> all = cases;
  for (int size : {17, 40}) {
    std::vector<int> keys(size);
    for (int& key : keys) key = static_cast<int>(random() % 5);
    all.push_back(keys);
  }
  for (const std::vector<int>& keys : all) {
    std::vector<Entry> sorted = Numbered(keys), expected = sorted;
    SortInPlace(sorted, &Entry::first);
    std::ranges::stable_sort(expected, {}, &Entry::first);
    EXPECT_EQ(sorted, expected);
  }
}

}  // namespace
}  // namespace engine
