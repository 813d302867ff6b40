#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class KV_IAPButton;
class QZPartSO;
enum class AdsType : int;
enum class AdsLocation : int;

/// Advertisements.
QZ_EVENT_CODES(AdvertisingEventCode,
    (OnShowAd, AdsType, AdsLocation, Omittable<std::vector<std::string>>),  // [.., texts of the request]
    (OnCloseAd, AdsType, AdsLocation, bool, Omittable<std::vector<std::string>>),  // [.., success, ..]
    (OnShowAdNotAvailableNotice));

/// Real-money purchases and jumps to the shop's sections. The missing values are reserved for the store.
QZ_EVENT_CODES(IAPEventCode,
    (OnPurchaseItemCompleted = 1, Ref<KV_IAPButton>),
    (OnPurchaseFailed = 3, Ref<KV_IAPButton>),  // cancelled, refused or failed; nothing was granted
    // [product id, button or empty, the store's transaction id]
    (OnProcessPurchase = 4, std::string, Ref<KV_IAPButton>, Omittable<std::string>),
    (OnJumpToStandardCurrencyPackSector),
    (OnJumpToPremiumCurrencyPackSector),
    (OnJumpToRVTicketPackSector = 8),
    (OnJumpToEventTicketPackSector));

/// The popup that trades gems for missing coins.
QZ_EVENT_CODES(CurrencyExchangePopupEventCode,
    // [coins wanted, what the player chose (exchanged), the part they are for]
    (OnShowExchangeCurrencyPopupUI, float, Omittable<std::function<void(bool)>>, Omittable<Ref<QZPartSO>>),
    (OnHideExchangeCurrencyPopupUI));

/// The filling of the piggy bank.
QZ_EVENT_CODES(PiggyAction,
    (CalcPerKill, int));  // [kills], before they are credited

/// The piggy bank screen.
QZ_EVENT_CODES(PiggyBankAction,
    (Show, std::string),  // ["Manually" or "Automatically"]
    (Hide),
    (Load));

}  // namespace qz
