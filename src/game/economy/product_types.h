#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// How a store treats a product.
ENGINE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

/// The kind of a pack on sale. Analytics sends these names as they are spelled.
ENGINE_ENUM(ShopPackType,
    gemPack,
    boosterPack,
    noAdsPack,
    boxPack,
    bundlePack,
    coinPack,
    StarterPack,
    GemPacks,
    RVTicketPacks,
    DailyDeals,
    AllSkinsOffer,
    ArenaOffer,
    OpenNowOffer,
    TransformPack,
    PiggyBank,
    GemOffer,
    RVTicketPromotion,
    SeasonPass,
    EventTicketPacks,
    GetMissingCards,
    NoAdsOffers,
    LadderedOffer,
    SkillPack,
    ProSkillSet);

}  // namespace qz
