#pragma once

#include <functional>
#include <iterator>
#include <ranges>

namespace engine {

/// Sorts by `key`, keeping the order of those with equal keys, in place: the library's stable sort takes memory for
/// its merges, this takes none. An insertion sort, so for short lists, or lists that are nearly in order.
template <std::ranges::random_access_range Range, class Key>
void SortInPlace(Range&& range, Key key) {
  const auto first = std::ranges::begin(range);
  const auto last = std::ranges::end(range);
  if (first == last) return;
  for (auto next = std::next(first); next != last; ++next) {
    auto moving = std::move(*next);
    const auto movingKey = std::invoke(key, moving);
    auto at = next;
    for (; at != first && movingKey < std::invoke(key, *std::prev(at)); --at) *at = std::move(*std::prev(at));
    *at = std::move(moving);
  }
}

}  // namespace engine
