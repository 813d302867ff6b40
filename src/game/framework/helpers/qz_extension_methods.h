#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math/random.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/foundation/timers/time_based_reward_so.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

/// The product's small conversions, texts and picks. Those about currencies, parts, robots and packs live with them.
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

Color ToColor(Vec3 rgb);
Color ToColor(Vec4 rgba);
Vec4 ToFloat4(Color color);
Vec3 ToFloat3(Color color);

/// Drops every character outside the printable ASCII range, space to tilde.
std::string TrimNonASCII(std::string_view text);
/// The first run of decimal digits; -1 when there is none or it does not fit an int.
int GetIntNumber(std::string_view text);
void SetGameLayerRecursive(Ref<SceneObject> object, int layer);

/// Between the run-time bounds, drawn again while `accepts` refuses. For ints the maximum is excluded.
float RandomRange(const RangeValue<float>& range, const std::function<bool(float)>& accepts = {});
int RandomRange(const RangeValue<int>& range, const std::function<bool(int)>& accepts = {});

/// The first day on or after `start` that falls on `day`.
DateTime GetDayOfNextWeek(DateTime start, DayOfWeek day);

/// "HH:MM:SS" until the timer is due, its hours counting the days.
std::string GetRemainingTime(const TimeBasedRewardSO& reward);
/// "MMM SSS" under an hour ("05M 09S"), else "HHH MMM" ("26H 05M").
std::string GetRemainingTimeInShort(const TimeBasedRewardSO& reward);
/// Up to `maxComponents` of "1D 3H 5M 10S" until the stored time, leading empty parts left out. Not trimmed.
std::string ToRemainingTime(const PPrefDatetimeVariable& nextTimestampVar, int maxComponents);

/// The world position of the rectangle's point at `pivot`.
Vec2 CalcWorldPositionAtPivot(Ref<UiRect> rect, Vec2 pivot);
/// The scroll position that centres the point, measured in the content's units from its lower left corner.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint, bool isClamped);
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<UiRect> item, bool isClamped);

}  // namespace qz::QZExtensionMethods
