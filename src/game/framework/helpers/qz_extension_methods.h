#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/prelude.h"

namespace qz::QZExtensionMethods {

/// A uniform pick among the entries that pass `predicate` (all of them without one). With nothing to pick from it
/// answers the type's default and draws nothing.
template <class T>
T GetRandom(const std::vector<T>& list, const std::function<bool(const T&)>& predicate = {}) {
  if (!predicate) return list.empty() ? T() : list[Random().Index(list.size())];
  std::vector<T> kept;
  for (const T& each : list) {
    if (predicate(each)) kept.push_back(each);
  }
  return kept.empty() ? T() : kept[Random().Index(kept.size())];
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

}  // namespace qz::QZExtensionMethods
