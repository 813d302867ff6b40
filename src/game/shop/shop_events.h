#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Advertisements.
ENGINE_ENUM(AdvertisingEventCode,
    OnShowAd,                     // [AdsType, AdsLocation, optional texts of the request]
    OnCloseAd,                    // [AdsType, AdsLocation, success bool, optional texts of the request]
    OnShowAdNotAvailableNotice);  // no parameters

/// Real-money purchases and jumps to the shop's sections. The missing values are reserved for the store.
ENGINE_ENUM(IAPEventCode,
    OnPurchaseItemCompleted = 1,   // [KV_IAPButton]
    OnPurchaseFailed = 3,          // [KV_IAPButton]: cancelled, refused or failed; nothing was granted
    OnProcessPurchase = 4,         // [product id text, KV_IAPButton or empty, optional store transaction id text]
    OnJumpToStandardCurrencyPackSector,
    OnJumpToPremiumCurrencyPackSector,
    OnJumpToRVTicketPackSector = 8,
    OnJumpToEventTicketPackSector);

/// The popup that trades gems for missing coins.
ENGINE_ENUM(CurrencyExchangePopupEventCode,
    OnShowExchangeCurrencyPopupUI,   // [coins wanted, optional callback(exchanged bool), optional part]
    OnHideExchangeCurrencyPopupUI);  // no parameters

/// The filling of the piggy bank.
ENGINE_ENUM(PiggyAction,
    CalcPerKill);  // [kills int], before they are credited

/// The piggy bank screen.
ENGINE_ENUM(PiggyBankAction,
    Show,   // ["Manually" or "Automatically"]
    Hide,
    Load);

}  // namespace qz
