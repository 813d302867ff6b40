#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/discountable_value.h"
#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;
class PPrefIntVariable;

/// A bundle of currencies, items and consumables, to be shown and granted together.
struct RewardGroupInfo {
  OrderedMap<CurrencyType, DiscountableValue> currencyItems;
  OrderedMap<Ref<ItemSO>, DiscountableValue> generalItems;
  OrderedMap<Ref<PPrefIntVariable>, DiscountableValue> consumableItems;

  ENGINE_RECORD(RewardGroupInfo);
};

}  // namespace qz
