#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Logged currency changes and purchases made with currency.
ENGINE_ENUM(EconomyEventCode,
    ConsumeResource,              // [CurrencyType, amount float, ResourceLocation, item id text]
    AcquireResource,              // [CurrencyType, amount float, ResourceLocation, item id text]
    OnPurchaseItemCompleted,      // [CurrencyBuyButton]
    OnPurchaseUnaffordableItem);  // [CurrencyBuyButton]

}  // namespace qz
