#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Writes a duration in its two largest units, such as "2h 5m ".
struct TimeSpanFormat {
  ENGINE_RECORD(TimeSpanFormat);

  /// Whole days are dropped, and so is a second unit that is zero.
  std::string Convert(TimeSpan span) const;

  std::string hourSuffix = "h ";
  std::string minSuffix = "m ";
  std::string secSuffix = "s ";
};

}  // namespace qz
