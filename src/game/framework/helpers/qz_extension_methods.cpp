/*
 * Small stateless helpers for colours, text, random picks, dates, countdowns and scroll views. The
 * countdown texts first work out a remaining time, hold it at zero or above, and then split it
 * into units. The reward countdowns go by the reward's own clock, while `ToRemainingTime` goes by
 * `DateTime::Now()`. The scroll helpers meet in the overload that takes a point, since the one
 * that takes an item first turns its centre into such a point.
 */
#include "game/framework/helpers/qz_extension_methods.h"

#include <charconv>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/random_helper.h"

namespace qz {

namespace {

/// At least two digits, as "{0:00}" writes.
std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

/// A countdown stops at zero: a time that is up but not yet acted on (its popup still waiting) reads 0, never less.
TimeSpan NotBelowZero(TimeSpan span) { return span < TimeSpan() ? TimeSpan() : span; }

// Cooldown less the time since the last reward: 3600 s with 600 s gone leaves 3000 s, which
// `GetRemainingTime` shows as "00:50:00".
TimeSpan RemainingOf(const TimeBasedRewardSO& reward) {
  return NotBelowZero(TimeSpan::FromSeconds(reward.CoolDownInterval()) - (reward.Now() - reward.LastRewardTime()));
}

}  // namespace

Color QZExtensionMethods::ToColor(Vec3 rgb) { return Color(rgb.x, rgb.y, rgb.z, 1.f); }
Color QZExtensionMethods::ToColor(Vec4 rgba) { return Color(rgba.x, rgba.y, rgba.z, rgba.w); }
Vec4 QZExtensionMethods::ToFloat4(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec3 QZExtensionMethods::ToFloat3(Color color) { return {color.r, color.g, color.b}; }

std::string QZExtensionMethods::TrimNonASCII(std::string_view text) {
  std::string kept;
  for (const char each : text) {
    // Bytes above 127 fail whether `char` is signed (below the space) or not (above the tilde), so
    // a multi-byte UTF-8 character vanishes whole.
    if (each >= ' ' && each <= '~') kept += each;
  }
  return kept;
}

// "Level 12b3" gives 12. A minus sign is not part of the run, so "-5" gives 5 and -1 can only mean
// failure.
int QZExtensionMethods::GetIntNumber(std::string_view text) {
  const size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return -1;
  const size_t end = text.find_first_not_of("0123456789", start);
  const std::string_view digits = text.substr(start, end == std::string_view::npos ? end : end - start);
  int number = 0;
  const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && rest == digits.data() + digits.size() ? number : -1;
}

void QZExtensionMethods::SetGameLayerRecursive(Ref<SceneObject> object, int layer) {
  if (object) object->SetLayerWithChildren(layer);
}

float QZExtensionMethods::RandomRange(const RangeValue<float>& range, const std::function<bool(float)>& accepts) {
  return RandomHelper::RandomRange(range.minValue(), range.maxValue(), accepts);
}

int QZExtensionMethods::RandomRange(const RangeValue<int>& range, const std::function<bool(int)>& accepts) {
  return RandomHelper::RandomRange(range.minValue(), range.maxValue(), accepts);
}

DateTime QZExtensionMethods::GetDayOfNextWeek(DateTime start, DayOfWeek day) {
  // Adding 7 before the remainder keeps the step within 0 to 6: from Friday (5) to Monday (1) it
  // is (1 - 5 + 7) % 7 = 3 days, and from a day to itself 0.
  return start.AddDays((static_cast<int>(day) - static_cast<int>(start.Weekday()) + 7) % 7);
}

std::string QZExtensionMethods::GetRemainingTime(const TimeBasedRewardSO& reward) {
  const TimeSpan remaining = RemainingOf(reward);
  // Days go into the hours because the text has no place for them: 1 day and 2 hours read 26.
  return fmt::format("{}:{}:{}", TwoDigits(remaining.Days() * 24 + remaining.Hours()), TwoDigits(remaining.Minutes()),
                     TwoDigits(remaining.Seconds()));
}

std::string QZExtensionMethods::GetRemainingTimeInShort(const TimeBasedRewardSO& reward) {
  const TimeSpan remaining = RemainingOf(reward);
  if (remaining.TotalHours() < 1.0) {
    return fmt::format("{}M {}S", TwoDigits(remaining.Minutes()), TwoDigits(remaining.Seconds()));
  }
  return fmt::format("{}H {}M", TwoDigits(remaining.Days() * 24 + remaining.Hours()), TwoDigits(remaining.Minutes()));
}

std::string QZExtensionMethods::ToRemainingTime(const PPrefDatetimeVariable& nextTimestampVar, int maxComponents) {
  const TimeSpan remaining = NotBelowZero(nextTimestampVar.value() - DateTime::Now());
  const int days = remaining.Days(), hours = remaining.Hours(), minutes = remaining.Minutes();
  std::string text;
  // Counts the units from the largest one that is not zero, written or not. A zero further down
  // therefore keeps its place: 1 day, 0 hours and 5 minutes with a maximum of 3 give "1D 0H 5M ",
  // the last space included.
  int parts = 0;
  if (days >= 1) {
    if (maxComponents > 0) text += fmt::format("{}D ", days);
    ++parts;
  }
  if (hours > 0 || days > 0) {
    if (parts < maxComponents) text += fmt::format("{}H ", hours);
    ++parts;
  }
  if (minutes > 0 || hours > 0 || days > 0) {
    if (parts < maxComponents) text += fmt::format("{}M ", minutes);
    ++parts;
  }
  if (parts < maxComponents) text += fmt::format("{}S", remaining.Seconds());
  return text;
}

Vec2 QZExtensionMethods::CalcWorldPositionAtPivot(Ref<UiRect> rect, Vec2 pivot) {
  // The object's position is that of its own pivot, so only the difference between pivots is
  // added: from 0.5 to 1 on a width of 200 is 100 to the right.
  return Vec2(rect->object()->Position()) + (pivot - rect->pivot()) * rect->size();
}

Vec2 QZExtensionMethods::CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint, bool isClamped) {
  const Ref<SceneObject> content = view->content()->object();
  const Vec2 scale(content->LocalScale());
  const Vec2 contentSize = view->content()->size() * scale;
  const Vec2 viewportSize = UiRect::Of(content->Parent())->size();
  Vec2 position = view->normalizedPosition();
  // An axis that does not scroll, or whose content fits the viewport, keeps its present value;
  // this also keeps the divisor above zero.
  if (view->horizontal && contentSize.x > viewportSize.x) {
    // Half a viewport is taken off so that the point lands in the middle: content 1000, viewport
    // 400 and point 500 give (500 - 200) / 600 = 0.5. Point 100 gives -0.17, which clamping raises
    // to 0.
    position.x = (focusPoint.x * scale.x - viewportSize.x / 2) / (contentSize.x - viewportSize.x);
  }
  if (contentSize.y > viewportSize.y && view->vertical) {
    position.y = (focusPoint.y * scale.y - viewportSize.y / 2) / (contentSize.y - viewportSize.y);
  }
  return isClamped ? glm::clamp(position, Vec2(0.f), Vec2(1.f)) : position;
}

Vec2 QZExtensionMethods::CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<UiRect> item, bool isClamped) {
  const Ref<UiRect> content = view->content();
  const Vec2 fromPivot(content->object()->PointToLocal(item->WorldCenter()));
  // `PointToLocal` measures from the content's pivot, and size times pivot moves the origin to the
  // lower left corner: at height 1000 and pivot 1, a local y of -300 becomes 700.
  return CalculateFocusedScrollPosition(view, fromPivot + content->size() * content->pivot(), isClamped);
}

}  // namespace qz
