#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class CurrencyBuyButton;
enum class CurrencyType : int;
enum class ResourceLocation : int;

/// Logged currency changes and purchases made with currency.
QZ_EVENT_CODES(EconomyEventCode,
    (ConsumeResource, CurrencyType, float, ResourceLocation, std::string),  // [currency, amount, where, item id]
    (AcquireResource, CurrencyType, float, ResourceLocation, std::string),
    (OnPurchaseItemCompleted, Ref<CurrencyBuyButton>),
    (OnPurchaseUnaffordableItem, Ref<CurrencyBuyButton>));

}  // namespace qz
