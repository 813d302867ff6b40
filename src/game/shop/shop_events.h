#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class KV_IAPButton;
class QZPartSO;

/// The kinds of advertisement.
ENGINE_ENUM(AdsType, Banner, Interstitial, Rewarded);

/// Where an advertisement is shown; the name goes to the ads service. Interstitials start at 1000.
ENGINE_ENUM(AdsLocation,
    None,
    RVFreeBoxIAPShop,
    RVFreeBoxMainScreen,
    RV_Multiplier_Rewards_Win_UI = 7,
    RV_Revenge_Boss_Boss_Fight_UI,
    RV_Revenge_Boss_Lose_Boss_UI,
    RV_Claim_Boss_Win_Boss_UI,
    RV_Claim_Boss_Inventory_UI,
    RV_Free_Box_Main_UI,
    RV_Upgrade_Card_Upgrade_Exchange_UI,
    RV_Bonus_Card_Open_Box_UI,
    RV_Speed_Up_Box_Slot_UI,
    RV_Open_Now_Box_Slot_UI,
    RV_Open_Now_Box_Slot_GameOver_UI,
    RV_Recharge_Boss_Alert_Popup,
    RV_Recharge_Boss_Build_UI,
    RV_Recharge_Boss_Popup,
    RV_Revive_Boss,
    RV_Getskin,
    RV_Daily_Offer,
    RV_Hot_Offers,
    RV_Trophy_Bypass,
    RV_Link_Rewards,
    RV_Keep_Win_Streak,
    RV_Get_Back,
    RV_Win_Streak_Premium,
    RV_Get_Missing_Card,
    RV_Buy_Garage,
    RV_Skip_Mission,
    RV_Claim_Double_Mission,
    RV_Buy_Character,
    RV_Free_Event_Ticket,
    RV_Laddered_Offer,
    RV_FreeSkill = 42,
    IS_AfterExitingDualGameOverUI = 1000,
    IS_AfterExitingBuildUI,
    IS_AfterClickingClaimLaterBossUI,
    IS_AfterClaimingTrophyRoadUI,
    IS_AfterClaimingBossRewardUI,
    IS_AfterClaimingWinStreakUI,
    IS_AfterClickingLoseItKeepWinStreakUI = 1010);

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

/// Opens a pack popup of the shop from a screen of another feature.
QZ_EVENT_CODES(ShopPopupEventCode,
    (ShowCoinPackPopup),
    (ShowEventTicketPopup));

/// The filling of the piggy bank.
QZ_EVENT_CODES(PiggyAction,
    (CalcPerKill, int));  // [kills], before they are credited

/// The piggy bank screen.
QZ_EVENT_CODES(PiggyBankAction,
    (Show, std::string),  // ["Manually" or "Automatically"]
    (Hide),
    (Load));

}  // namespace qz
