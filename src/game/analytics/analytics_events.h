#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Design moments. A status is a DesignEventStatus text.
ENGINE_ENUM(DesignEvent,
    QuitCheck,
    OpenBox,                     // [open status text, location text]
    FullSlotBoxSlot,
    CollectBox,                  // [GachaPack, slot state text]
    BossOutEnergy,               // [boss chassis]
    BossOutEnergyAlert,          // [boss chassis, status]
    FlipTiming,                  // ["Start", "Complete" or "Fail"]
    RevivePopup,                 // [boss name, status]
    FeatureUsed,                 // [feature text, count int]
    Popup,                       // [status]
    PopupGroup,                  // [popup name, operation text, status]
    RVShow,                      // [video name, location text]
    HotOfferBuy,                 // [currency text, offer text]
    BossFightUnlock,             // [boss id int]
    BattlePvPChooseArena,        // [arena number int]
    PreludeMission,              // [status, season id int, mission id text, MissionDifficulty]
    TodayMission,                // as PreludeMission
    WeeklyMission,               // as PreludeMission
    SeasonMission,               // as PreludeMission
    LeagueRank,                  // [week id int, division id text, rank range int, seconds played int]
    SkillTrack,
    StageInteraction,
    SkillUsage_Duel_Equiped,     // [robot, ActiveSkillSO]
    SkillUsage_Duel_Used,        // [robot, ActiveSkillSO]
    SkillUsage_Battle_Equiped,   // [robot, ActiveSkillSO]
    SkillUsage_Battle_Used);  // [robot, ActiveSkillSO]

/// Steps of progress. A status is a ProgressionEventStatus text.
ENGINE_ENUM(ProgressionEvent,
    ClaimBoss,         // [status, boss id int, claim type text]
    WinStreak,         // [status, milestone index int, any third value]
    PiggyBank,         // [status, level int]
    Season,            // [status, season id int, milestone id int, seconds played int]
    MissionRound,      // [status, season id int, milestone id int]
    EnterSeasonTab,    // [status, mission status text]
    BuySkin,           // [status, part name and skin id text, currency text]
    LeaguePromotion,   // [status, week id int, division id int]
    Progression,       // [status, "League", "Season" or "Prelude"]
    Stage,
    LadderedOffer);  // [status, set text, pack text]

/// Gains that are logged like currency.
ENGINE_ENUM(LogSinkSource,
    SkillCard);  // [amount, ResourceLocationProvider]

/// Raised once for each reward that a rewarded video granted.
ENGINE_ENUM(MonetizationEventCode,
    MultiplierRewards,         // ["Promoted" or "Normal", "SinglePvP", "BattlePvP" or "None", Mode]
    RevengeBoss_LoseBossUI,    // ["LoseBossUI", boss name]
    RevengeBoss_BossFightUI,
    ClaimBoss_WinBossUI,       // [place text, boss id int, times int]
    ClaimBoss_InventoryUI,     // [place text, boss id int, times int]
    FreeBox_MainUI,            // ["MainUI"]
    Upgrade,
    BonusCard_OpenBoxUI,       // ["OpenBoxUI", DrawCardProcedure::GroupType]
    BonusCard_YouGotUI,
    SpeedUpBox,                // ["BoxPopup", first word of the box's title]
    OpenNowBox_BoxPopup,       // ["BoxPopup", box name]
    OpenNowBox_GameOverUI,     // ["GameOverUI", box name]
    RechargeBoss_AlertPopup,   // [place text, boss name]
    RechargeBoss_BuildUI,      // [place text, boss name]
    RechargeBoss_BossPopup,    // [place text, boss name]
    ReviveBoss,                // ["InMatch", boss number int]
    GetSkin,                   // [text, part name, skin id, times int]
    DailyOffer_FreeCoin,
    HotOffers_UpgradePopup,    // [place text, offer text]
    HotOffers_ResourcePopup,   // [place text, offer text]
    HotOffers_Shop,            // [place text, offer text]
    TrophyBypass_BossUI,       // [boss name, "BossUI", boss number text]
    LinkRewards_MainUI,        // ["MainUI", "LinkRewards", "Promoted" or "Normal", reward text]
    LinkRewards_Shop,          // ["Shop", "LinkRewards", "Promoted" or "Normal", reward text]
    KeepWinStreak,             // [streak int, "KeepWinStreakPopup"]
    GetBack,                   // [arena number int, "GameOverUI"]
    WinStreakPremium,          // [cell number int, "WinStreakUI"]
    GetMissingCard,            // [part name, "UpgradePopup"]
    BuyGarage,                 // [garage number int, times int]
    SkipMission,               // [text, text]
    ClaimDoubleMission,        // [text, int]
    BuyCharacter,              // [pilot number int, times int]
    FreeEventTicket,           // ["Shop" or "Resource Popup"]
    LadderedOffer,             // [set text, pack text]
    FreesSkill);

/// Real-money purchases.
ENGINE_ENUM(LogIAPEventCode,
    IAPPack);  // [IAPProductSO, bought from a popup bool]

/// The starter pack.
ENGINE_ENUM(StarterPackEventCode,
    StarterPackIAP,   // [IAPProductSO]
    PopupStart,       // [OperationStarterPack]
    PopupComplete);  // [OperationStarterPack]

/// The stream of named events.
ENGINE_ENUM(LogFirebaseEventCode,
    ItemEquip,                     // [part, QZPartSlot]
    ItemUpgrade,                   // [part, coins int]
    Tutorials,                     // [status int, tutorial name, step number text]
    BossFightMenu,                 // [match played bool, boss claimed bool], or no parameters
    BossFight,                     // [status text, boss name, difficulty text, pilot name, strength int]
    BoxAvailable,                  // [pack, the slots were full bool]
    BoxOpen,                       // [pack, "free", "gems" or "RV"]
    // [false, number, pilot name, strength] or [true, number, place, pilot name, strength]
    BattleRoyale,
    CurrencyTransaction,           // [signed amount int, balance int, source text, currency name]
    FlipTiming,                    // ["Start" or "Complete"], or ["Failed", time ran out bool]
    UpgradeNowShown,
    UpgradeNowClicked,
    PopupAction,                   // [popup name, button text, open type text]
    IAPLocationPuchased,           // [shop product, location text]
    TrophyChange,                  // [change int, balance int]
    PlayScreenReached,             // [wins int, boss lock text, boss button text, battle lock text, medals int]
    BackwardsMove,                 // [match type text]
    ShopMenuReached,
    ItemsAvailableUpgradeChange,
    SeasonMenuReached,             // 11 slots: 0 and 9 are texts, the others ints
    ClaimMissionReward,            // 7 slots: 0, 4 and 5 are texts, the others ints
    ClaimSeasonReward,             // 12 slots: 0 and 5 are texts, the others ints
    AvailableMissionReward,        // as ClaimMissionReward
    AvailableSeasonReward,         // as ClaimSeasonReward
    DriversMenuReached,
    NewDriverSelected,
    RequestBonusMissionsShown,     // [season index int]
    RequestBonusMissionsClicked,   // [season index int]
    RefreshMissionClicked,         // [season index int, scope text, description]
    LeagueStarted,                 // [medals int]
    LeagueMenuReached,             // [day of the week int, division id text, rank int, player count int]
    InfoLeagueButtonClicked,       // as LeagueMenuReached
    StartOfDivisionPopUp,          // [division id text, player count int]
    EndOfDivisionPopUp,            // [division id text, next division id text, rank int, player count int]
    EndOfLeaguePopUp,              // [division id text]
    SkillAvailable,                // [skill name in lower case]
    SkillUse,                      // [skill name in lower case]
    BotStunned,
    AffectedByOpponentSkill);  // [skill name]

/// The start and end of each tutorial step. No parameters.
ENGINE_ENUM(LogFTUEEventCode,
    StartFightButton,
    EndFightButton,
    StartControl,
    StartReverse,
    EndReverse,
    EndControl,
    StartUseActiveSkill,
    EndUseActiveSkill,
    StartOpenBox1,
    EndOpenBox1,
    StartOpenBox,
    EndOpenBox,
    StartEquip_1,
    EndEquip_1,
    StartPower,
    EndPower,
    StartUpgrade,
    EndUpgrade,
    StartSelectSingleMode,
    EndSelectSingleMode,
    StartPlaySingle,
    EndPlaySingle,
    StartPreludeSeason,
    EndPreludeSeason,
    StartPreludeSeason_Explore,
    EndPreludeSeason_Explore,
    StartPreludeSeason_ClaimRewards,
    EndPreludeSeason_ClaimRewards,
    StartPreludeSeason_DoMission,
    EndPreludeSeason_DoMission,
    StartOpenBox2,
    EndOpenBox2,
    StartEquip_2,
    EndEquip_2,
    StartBuildTab,
    EndBuildTab,
    StartSelectBossMode,
    EndSelectBossMode,
    StartEnterBossUI,
    EndEnterBossUI,
    StartPlayBossFight,
    EndPlayBossFight,
    StartSkinUI,
    EndSkinUI,
    StartSelectBattleMode,
    EndSelectBattleMode,
    StartPlayBattle,
    EndPlayBattle,
    StartLeague,
    EndLeague,
    StartActiveSkillEnter,
    EndActiveSkillEnter,
    StartActiveSkillClaim,
    EndActiveSkillClaim,
    StartActiveSkillEquip,
    EndActiveSkillEquip,
    StartActiveSkillInGame,
    EndActiveSkillInGame);

/// The same for the shooter mode's tutorial. No parameters.
ENGINE_ENUM(BCLogFTUEEventCode,
    StartMovement,
    EndMovement,
    StartCombat,
    EndCombat,
    StartFirstMatch,
    EndFirstMatch,
    StartInFirstMatch,
    EndInFirstMatch,
    StartOpenBuildUI,
    EndOpenBuildUI,
    StartOpenInfoPopup,
    EndOpenInfoPopup,
    StartClickUpgrade,
    EndClickUpgrade,
    Start2ndMatch,
    End2ndMatch,
    StartNewWeapon_OpenBuildUI,
    EndNewWeapon_OpenBuildUI,
    StartNewWeapon_Equip,
    EndNewWeapon_Equip);

/// Design moments of the shooter mode. Numbers are ints.
ENGINE_ENUM(BCDesignEvent,
    TeamDeathMatchStatsSurrender,   // [match count, score]
    // [status text, kills, team kills, assists, team assists, deaths, team deaths, match count]
    TeamDeathMatchStats,
    Upgrade,                        // ["Start" or "Complete", part, level]
    UnlockNewItem,                  // [part]
    PlayWithUnequipped);  // [number of empty slots]

/// Progress in the shooter mode.
ENGINE_ENUM(BCProgressionEvent,
    TeamDeathmatch);  // ["Start", "Complete" or "Fail", match count int, score int]

}  // namespace qz
