/*
 * Describes both amounts for content; a bare number sets value alone.
 */
#include "game/economy/discountable_value.h"

namespace qz {

ENGINE_DESCRIBE(DiscountableValue) {
  FIELD(value);
  FIELD(originalValue);
  SHORT_FORM(value);
}

}  // namespace qz
