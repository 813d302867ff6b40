#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Where a logged currency change happened.
ENGINE_ENUM(ResourceLocation,
    None,
    FreeMoney,
    CoinPacks,
    GemPack,
    PvP,
    Box,
    BoosterPack,
    Upgrade,
    TrophyRoad,
    SinglePvP,
    BattlePvP,
    BossFight,
    IAP,
    CoinExchange,
    Part,
    RV,
    UpgradePart,
    OpenBoxNow,
    BonusCard,
    BuyBox,
    CoinPack,
    HotOffer,
    LinkRewards,
    UnlockSkin,
    WinStreak,
    BuyGarage,
    Season,
    League,
    Purchase,
    AutoGenerate,
    LadderedOffer,
    SkillOffer,
    Cheat);  ///< The developer's cheat panel.

}  // namespace qz
