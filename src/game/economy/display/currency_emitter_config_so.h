#pragma once

#include "engine/core/math/curve.h"
#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"

namespace qz {

/// How flying currency icons move, and how many of them an amount makes.
class CurrencyEmitterConfigSO : public Asset {
 public:
  /// The currency's curve at `amount`, rounded with halves to even; 0 for a currency without a curve.
  int IconAmountOf(CurrencyType currencyType, float amount) const;

  float emitDuration = 1.f;   ///< Seconds over which the sequential style spawns all icons.
  float moveDuration = 0.5f;  ///< Seconds of one icon's flight to the counter.
  float startRadius = 100.f;  ///< Scatter about the source, in canvas units.
  float endRadius = 0.f;      ///< Scatter about the destination.
  OrderedMap<CurrencyType, Curve> currencyIconAmountCurve;
  float radiateDuration = 0.2f;  ///< Seconds of the burst outwards, and of the shrink to normal size.
  float delayToMove = 0.3f;      ///< Seconds between the burst and the flight.
  float initScale = 1.3f;
  Vec2 radiateDelayRange{0.f, 0.3f};  ///< Delay of the first and of the last icon's burst.
  Vec2 moveDelayRange{0.f, 0.3f};     ///< A random extra pause before the flight.

 private:
  ENGINE_TYPE(CurrencyEmitterConfigSO, Asset);
};

}  // namespace qz
