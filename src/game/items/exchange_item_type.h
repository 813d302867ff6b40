#pragma once

#include "game/items/part_types.h"

namespace qz {

/// The kinds of item of the card exchange table.
ENGINE_ENUM(ExchangeItemType, Body, Front, Upper);

namespace QZExtensionMethods {

/// Front and Upper keep their kind; every other part is a body.
inline ExchangeItemType ToExchangeItemType(QZPartType partType) {
  switch (partType) {
    case QZPartType::Front:
      return ExchangeItemType::Front;
    case QZPartType::Upper:
      return ExchangeItemType::Upper;
    default:
      return ExchangeItemType::Body;
  }
}

}  // namespace QZExtensionMethods

}  // namespace qz
