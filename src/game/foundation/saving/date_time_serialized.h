#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A date inside a saved record. It converts to and from `DateTime`.
struct DateTimeSerialized {
  ENGINE_RECORD(DateTimeSerialized);

  DateTimeSerialized() = default;
  DateTimeSerialized(DateTime date) : dateTimeTicks(date.ticks()) {}

  DateTime dateTime() const { return DateTime::FromTicks(dateTimeTicks); }
  void SetDateTime(DateTime date) { dateTimeTicks = date.ticks(); }
  operator DateTime() const { return dateTime(); }

  int64_t dateTimeTicks = 0;
};

}  // namespace qz
