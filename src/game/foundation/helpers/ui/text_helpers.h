#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection/enum.h"

namespace qz {

/// The short text of a counter: "9,999", "12.34K", "1.23M". Only the four leading digits count; negatives give "0".
std::string ToRoundedText(int number);
/// The same for a fraction, which is rounded rather than cut: 12345.f gives "12.35K".
std::string ToRoundedText(float number);

/// Seconds as a clock, minutes and two-digit seconds: 59 gives "0:59", 600 gives "10:00"; below 0 gives "0:00".
std::string ToClockText(int seconds);

/// The first `maxLetter` characters of UTF-8 text, and "..." when there were more.
std::string GetNameTruncate(std::string_view name, int maxLetter);

/// How letters are compared. Only ASCII letters have a case here.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

bool CaseInsensitiveContains(std::string_view text, std::string_view value,
                             StringComparison comparison = StringComparison::OrdinalIgnoreCase);

/// The member of exactly this name, or else the one whose value is 0.
template <engine::DescribedEnum E>
E ToEnumOfType(std::string_view name) {
  return engine::ParseEnum<E>(name).value_or(E{});
}

}  // namespace qz
