#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace qz {

namespace DateTimeExtensions {

/// "In the future", "42s", or up to `length` parts of "2w 3d 4h 5m 6s" from `dateTime` to `to`.
std::string ToReadableTimeSpan(engine::DateTime dateTime, engine::DateTime to, int length);
/// "Wednesday, March 04, 2026" for "en-US"; another known culture's short date; else "Invalid culture code.".
std::string GetFormattedDate(engine::DateTime date, std::string_view culture);

}  // namespace DateTimeExtensions

}  // namespace qz
