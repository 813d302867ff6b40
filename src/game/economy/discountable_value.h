#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// An amount, and what it would be without a promotion. Content may give just the amount.
struct DiscountableValue {
  /// In whole percent; 0 without an original value.
  float discountRate() const {
    return originalValue != 0.f ? Round((originalValue - value) / originalValue * 100.f) : 0.f;
  }

  float value = 0;
  float originalValue = 0;

  ENGINE_RECORD(DiscountableValue);
};

}  // namespace qz
