/*
 * Describes the settings of icon flights and reads the number of icons for an amount off a curve
 * kept per currency.
 */
#include "game/economy/display/currency_emitter_config_so.h"

#include "game/foundation/helpers/number_helpers.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyEmitterConfigSO) {
  FIELD(emitDuration);
  FIELD(moveDuration);
  FIELD(startRadius);
  FIELD(endRadius);
  FIELD(currencyIconAmountCurve);
  FIELD(radiateDuration);
  FIELD(delayToMove);
  FIELD(initScale);
  FIELD(radiateDelayRange);
  FIELD(moveDelayRange);
}

int CurrencyEmitterConfigSO::IconAmountOf(CurrencyType currencyType, float amount) const {
  const Curve* curve = currencyIconAmountCurve.Find(currencyType);
  // A curve value of 7.6 gives 8 icons; a currency without a curve gives 0.
  return curve ? ExtensionMethods::RoundToInt(curve->Evaluate(amount)) : 0;
}

}  // namespace qz
