/*
 * Picks the units to show from the hour, minute and second parts of a span.
 */
#include "game/foundation/timers/time_span_format.h"

namespace qz {

ENGINE_DESCRIBE(TimeSpanFormat) {
  FIELD(hourSuffix);
  FIELD(minSuffix);
  FIELD(secSuffix);
}

std::string TimeSpanFormat::Convert(TimeSpan span) const {
  const std::string minutes = std::to_string(span.Minutes()) + minSuffix;
  const std::string seconds = std::to_string(span.Seconds()) + secSuffix;
  // Seconds never appear beside hours: 1:00:05 gives "1h " with the default suffixes.
  if (span.Hours() >= 1) return std::to_string(span.Hours()) + hourSuffix + (span.Minutes() > 0 ? minutes : "");
  // A zero span still gives text, "0s ".
  if (span.Minutes() < 1) return seconds;
  return minutes + (span.Seconds() > 0 ? seconds : "");
}

}  // namespace qz
