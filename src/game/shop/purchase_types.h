#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Where a buy button stands, for analytics.
ENGINE_ENUM(CartType, shop, removeAdsPopup, premiumPopup);

/// What a real-money product mainly holds, for analytics.
ENGINE_ENUM(ItemType, Gem, RVTicket, Part);

/// How the starter-pack popup was opened.
ENGINE_ENUM(OperationStarterPack, Manually, Automatically);

}  // namespace qz
