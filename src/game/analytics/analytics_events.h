#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class ActiveSkillSO;
class GachaPack;
class IAPProductSO;
class QZChassisSO;
class QZPartSO;
class QZRobot;
class ResourceLocationProvider;
enum class MissionDifficulty : int;
enum class OperationStarterPack : int;
enum class QZPartSlot : int;

/// Design moments. A status is a DesignEventStatus text.
QZ_EVENT_CODES(DesignEvent,
    (QuitCheck, Box, std::string, std::string),
    (OpenBox, std::string, std::string),  // [open status text, location text]
    (FullSlotBoxSlot),
    (CollectBox, Ref<GachaPack>, std::string),  // [GachaPack, slot state text]
    (BossOutEnergy, Ref<QZChassisSO>),  // [boss chassis]
    (BossOutEnergyAlert, Ref<QZChassisSO>, std::string),  // [boss chassis, status]
    (FlipTiming, std::string),  // ["Start", "Complete" or "Fail"]
    (RevivePopup, std::string, std::string),  // [boss name, status]
    (FeatureUsed, std::string, int),  // [feature text, count int]
    (Popup, std::string),  // [status]
    (PopupGroup, std::string, std::string, std::string),  // [popup name, operation text, status]
    (RVShow, std::string, std::string),  // [video name, location text]
    (HotOfferBuy, std::string, std::string),  // [currency text, offer text]
    (BossFightUnlock, int),  // [boss id int]
    (BattlePvPChooseArena, int),  // [arena number int]
    // [status, season id int, mission id text, MissionDifficulty]
    (PreludeMission, std::string, int, std::string, MissionDifficulty),
    (TodayMission, std::string, int, std::string, MissionDifficulty),  // as PreludeMission
    (WeeklyMission, std::string, int, std::string, MissionDifficulty),  // as PreludeMission
    (SeasonMission, std::string, int, std::string, MissionDifficulty),  // as PreludeMission
    (LeagueRank, int, std::string, int, int),  // [week id int, division id text, rank range int, seconds played int]
    (SkillTrack, std::string, std::string),
    (StageInteraction, std::string, std::string),
    (SkillUsage_Duel_Equiped, Ref<QZRobot>, Ref<ActiveSkillSO>),  // [robot, ActiveSkillSO]
    (SkillUsage_Duel_Used, Ref<QZRobot>, Ref<ActiveSkillSO>),  // [robot, ActiveSkillSO]
    (SkillUsage_Battle_Equiped, Ref<QZRobot>, Ref<ActiveSkillSO>),  // [robot, ActiveSkillSO]
    (SkillUsage_Battle_Used, Ref<QZRobot>, Ref<ActiveSkillSO>));  // [robot, ActiveSkillSO]

/// Steps of progress. A status is a ProgressionEventStatus text.
QZ_EVENT_CODES(ProgressionEvent,
    (ClaimBoss, std::string, int, std::string),  // [status, boss id int, claim type text]
    (WinStreak, std::string, int, Box),  // [status, milestone index int, any third value]
    (PiggyBank, std::string, int),  // [status, level int]
    (Season, std::string, int, int, int),  // [status, season id int, milestone id int, seconds played int]
    (MissionRound, std::string, int, int),  // [status, season id int, milestone id int]
    (EnterSeasonTab, std::string, std::string),  // [status, mission status text]
    (BuySkin, std::string, std::string, std::string),  // [status, part name and skin id text, currency text]
    (LeaguePromotion, std::string, int, int),  // [status, week id int, division id int]
    (Progression, std::string, std::string),  // [status, "League", "Season" or "Prelude"]
    (Stage),
    (LadderedOffer, std::string, std::string, std::string));  // [status, set text, pack text]

/// Gains that are logged like currency.
QZ_EVENT_CODES(LogSinkSource,
    (SkillCard, float, ResourceLocationProvider));  // [amount, where]

/// Raised once for each reward that a rewarded video granted.
QZ_EVENT_CODES(MonetizationEventCode,
    // ["Promoted" or "Normal", "SinglePvP", "BattlePvP" or "None", Mode]
    (MultiplierRewards, std::string, std::string, Box),
    (RevengeBoss_LoseBossUI, std::string, std::string),  // ["LoseBossUI", boss name]
    (RevengeBoss_BossFightUI),
    (ClaimBoss_WinBossUI, std::string, int, int),  // [place text, boss id int, times int]
    (ClaimBoss_InventoryUI, std::string, int, int),  // [place text, boss id int, times int]
    (FreeBox_MainUI, std::string),  // ["MainUI"]
    (Upgrade),
    (BonusCard_OpenBoxUI, std::string, Box),  // ["OpenBoxUI", DrawCardProcedure::GroupType]
    (BonusCard_YouGotUI),
    (SpeedUpBox, std::string, std::string),  // ["BoxPopup", first word of the box's title]
    (OpenNowBox_BoxPopup, std::string, std::string),  // ["BoxPopup", box name]
    (OpenNowBox_GameOverUI, std::string, std::string),  // ["GameOverUI", box name]
    (RechargeBoss_AlertPopup, std::string, std::string),  // [place text, boss name]
    (RechargeBoss_BuildUI, std::string, std::string),  // [place text, boss name]
    (RechargeBoss_BossPopup, std::string, std::string),  // [place text, boss name]
    (ReviveBoss, std::string, int),  // ["InMatch", boss number int]
    (GetSkin, std::string, std::string, std::string, int),  // [text, part name, skin id, times int]
    (DailyOffer_FreeCoin),
    (HotOffers_UpgradePopup, std::string, std::string),  // [place text, offer text]
    (HotOffers_ResourcePopup, std::string, std::string),  // [place text, offer text]
    (HotOffers_Shop, std::string, std::string),  // [place text, offer text]
    (TrophyBypass_BossUI, std::string, std::string, std::string),  // [boss name, "BossUI", boss number text]
    // ["MainUI", "LinkRewards", "Promoted" or "Normal", reward text]
    (LinkRewards_MainUI, std::string, std::string, std::string, std::string),
    // ["Shop", "LinkRewards", "Promoted" or "Normal", reward text]
    (LinkRewards_Shop, std::string, std::string, std::string, std::string),
    (KeepWinStreak, int, std::string),  // [streak int, "KeepWinStreakPopup"]
    (GetBack, int, std::string),  // [arena number int, "GameOverUI"]
    (WinStreakPremium, int, std::string),  // [cell number int, "WinStreakUI"]
    (GetMissingCard, std::string, std::string),  // [part name, "UpgradePopup"]
    (BuyGarage, int, int),  // [garage number int, times int]
    (SkipMission, std::string, std::string),  // [text, text]
    (ClaimDoubleMission, std::string, int),  // [text, int]
    (BuyCharacter, int, int),  // [pilot number int, times int]
    (FreeEventTicket, std::string),  // ["Shop" or "Resource Popup"]
    (LadderedOffer, std::string, std::string),  // [set text, pack text]
    (FreesSkill));

/// Real-money purchases.
QZ_EVENT_CODES(LogIAPEventCode,
    (IAPPack, Ref<IAPProductSO>, bool));  // [IAPProductSO, bought from a popup bool]

/// The starter pack.
QZ_EVENT_CODES(StarterPackEventCode,
    (StarterPackIAP, Ref<IAPProductSO>),  // [IAPProductSO]
    (PopupStart, OperationStarterPack),  // [OperationStarterPack]
    (PopupComplete, OperationStarterPack));  // [OperationStarterPack]

/// The stream of named events.
QZ_EVENT_CODES(LogFirebaseEventCode,
    (ItemEquip, Ref<QZPartSO>, QZPartSlot),  // [part, QZPartSlot]
    (ItemUpgrade, Ref<QZPartSO>, int),  // [part, coins int]
    (Tutorials, int, std::string, std::string),  // [status int, tutorial name, step number text]
    (BossFightMenu, Omittable<bool>, Omittable<bool>),  // [match played bool, boss claimed bool], or no parameters
    // [status text, boss name, difficulty text, pilot name, strength int]
    (BossFight, std::string, std::string, std::string, std::string, int),
    (BoxAvailable, Ref<GachaPack>, bool),  // [pack, the slots were full bool]
    (BoxOpen, Ref<Asset>, std::string),  // [a box, or a pack of the shop; "free", "gems" or "RV"]
    // [false, number, pilot name, strength] or [true, number, place, pilot name, strength]
    (BattleRoyale, bool, int, Box, Box, Omittable<int>),
    // [signed amount int, balance int, source text, currency name]
    (CurrencyTransaction, int, int, std::string, std::string),
    (FlipTiming, std::string, Omittable<bool>),  // ["Start" or "Complete"], or ["Failed", time ran out bool]
    (UpgradeNowShown),
    (UpgradeNowClicked),
    (PopupAction, std::string, std::string, std::string),  // [popup name, button text, open type text]
    (IAPLocationPuchased, Ref<Object>, std::string),  // [shop product, location text]
    (TrophyChange, int, int),  // [change int, balance int]
    // [wins int, boss lock text, boss button text, battle lock text, medals int]
    (PlayScreenReached, int, std::string, std::string, std::string, int),
    (BackwardsMove, std::string),  // [match type text]
    (ShopMenuReached),
    // empty after an equip; the upgrade costs of the part lists and of the equipped parts after a card change
    (ItemsAvailableUpgradeChange, Omittable<int>, Omittable<int>, Omittable<int>, Omittable<int>, Omittable<int>,
     Omittable<int>, Omittable<int>),
    // 11 slots: 0 and 9 are texts, the others ints
    (SeasonMenuReached, std::string, int, int, int, int, int, int, int, int, std::string, int),
    // 7 slots: 0, 4 and 5 are texts, the others ints
    (ClaimMissionReward, std::string, int, int, int, std::string, std::string, int),
    // 12 slots: 0 and 5 are texts, the others ints
    (ClaimSeasonReward, std::string, int, int, int, int, std::string, int, int, int, int, int, int),
    (AvailableMissionReward, std::string, int, int, int, std::string, std::string, int),  // as ClaimMissionReward
    // as ClaimSeasonReward
    (AvailableSeasonReward, std::string, int, int, int, int, std::string, int, int, int, int, int, int),
    (DriversMenuReached),
    (NewDriverSelected),
    (RequestBonusMissionsShown, int),  // [season index int]
    (RequestBonusMissionsClicked, int),  // [season index int]
    (RefreshMissionClicked, int, std::string, std::string),  // [season index int, scope text, description]
    (LeagueStarted, int),  // [medals int]
    // [day of the week int, division id text, rank int, player count int]
    (LeagueMenuReached, int, std::string, int, int),
    (InfoLeagueButtonClicked, int, std::string, int, int),  // as LeagueMenuReached
    (StartOfDivisionPopUp, std::string, int),  // [division id text, player count int]
    // [division id text, next division id text, rank int, player count int]
    (EndOfDivisionPopUp, std::string, std::string, int, int),
    (EndOfLeaguePopUp, std::string),  // [division id text]
    (SkillAvailable, std::string),  // [skill name in lower case]
    (SkillUse, std::string),  // [skill name in lower case]
    (BotStunned),
    (AffectedByOpponentSkill, std::string));  // [skill name]

/// The start and end of each tutorial step. No parameters.
QZ_EVENT_CODES(LogFTUEEventCode,
    (StartFightButton),
    (EndFightButton),
    (StartControl),
    (StartReverse),
    (EndReverse),
    (EndControl),
    (StartUseActiveSkill),
    (EndUseActiveSkill),
    (StartOpenBox1),
    (EndOpenBox1),
    (StartOpenBox),
    (EndOpenBox),
    (StartEquip_1),
    (EndEquip_1),
    (StartPower),
    (EndPower),
    (StartUpgrade),
    (EndUpgrade),
    (StartSelectSingleMode),
    (EndSelectSingleMode),
    (StartPlaySingle),
    (EndPlaySingle),
    (StartPreludeSeason),
    (EndPreludeSeason),
    (StartPreludeSeason_Explore),
    (EndPreludeSeason_Explore),
    (StartPreludeSeason_ClaimRewards),
    (EndPreludeSeason_ClaimRewards),
    (StartPreludeSeason_DoMission),
    (EndPreludeSeason_DoMission),
    (StartOpenBox2),
    (EndOpenBox2),
    (StartEquip_2),
    (EndEquip_2),
    (StartBuildTab),
    (EndBuildTab),
    (StartSelectBossMode),
    (EndSelectBossMode),
    (StartEnterBossUI),
    (EndEnterBossUI),
    (StartPlayBossFight),
    (EndPlayBossFight),
    (StartSkinUI),
    (EndSkinUI),
    (StartSelectBattleMode),
    (EndSelectBattleMode),
    (StartPlayBattle),
    (EndPlayBattle),
    (StartLeague),
    (EndLeague),
    (StartActiveSkillEnter),
    (EndActiveSkillEnter),
    (StartActiveSkillClaim),
    (EndActiveSkillClaim),
    (StartActiveSkillEquip),
    (EndActiveSkillEquip),
    (StartActiveSkillInGame),
    (EndActiveSkillInGame));

/// The same for the shooter mode's tutorial. No parameters.
QZ_EVENT_CODES(BCLogFTUEEventCode,
    (StartMovement),
    (EndMovement),
    (StartCombat),
    (EndCombat),
    (StartFirstMatch),
    (EndFirstMatch),
    (StartInFirstMatch),
    (EndInFirstMatch),
    (StartOpenBuildUI),
    (EndOpenBuildUI),
    (StartOpenInfoPopup),
    (EndOpenInfoPopup),
    (StartClickUpgrade),
    (EndClickUpgrade),
    (Start2ndMatch),
    (End2ndMatch),
    (StartNewWeapon_OpenBuildUI),
    (EndNewWeapon_OpenBuildUI),
    (StartNewWeapon_Equip),
    (EndNewWeapon_Equip));

/// Design moments of the shooter mode. Numbers are ints.
QZ_EVENT_CODES(BCDesignEvent,
    (TeamDeathMatchStatsSurrender, int, int),  // [match count, score]
    // [status text, kills, team kills, assists, team assists, deaths, team deaths, match count]
    (TeamDeathMatchStats, std::string, int, int, int, int, int, int, int),
    (Upgrade, std::string, Ref<QZPartSO>, int),  // ["Start" or "Complete", part, level]
    (UnlockNewItem, Ref<QZPartSO>),  // [part]
    (PlayWithUnequipped, int));  // [number of empty slots]

/// Progress in the shooter mode.
QZ_EVENT_CODES(BCProgressionEvent,
    (TeamDeathmatch, std::string, int, int));  // ["Start", "Complete" or "Fail", match count int, score int]

}  // namespace qz
