/*
 * Pins the exact lines that QZGameAnalyticsService writes for the operations of the analytics
 * event families. A table pairs a call with its expected text; the first test makes each call on
 * one shared manager and compares what TakeCalls returns for the service, so rows run in order and
 * see the state left by earlier ones. The other tests cover the Preferences flags that keep a
 * tutorial step from being sent twice, and the group name that the service puts into ids and ad
 * placements.
 */
#include "game/analytics/services/qz_game_analytics_service.h"

#include "analytics_test.h"
#include "engine/storage/preferences.h"
#include "game/analytics/analytics_support.h"

namespace qz {
namespace {

using namespace QZAnalyticsEvents;
using GameAnalyticsServiceTest = AnalyticsTest;

/// A call of an operation and the lines that the game-analytics service writes for it ("" when it sends nothing).
struct Row {
  // Shown when the row fails. The suffixes "again", "done", "listed" and the like tell apart rows
  // that call the same operation with different input.
  const char* name;
  // Takes the manager as a parameter, so the table holds no reference to one. The rows' lambdas
  // capture nothing and take their own copy of the Ref through auto.
  std::function<void(const Ref<QZAnalyticsManager>&)> call;
  // Compared as a whole, so the order of the fields, the form of the numbers and the final newline
  // all count. A raw string literal doesn't turn \n into a newline, which is why rows without a
  // helper add it as an ordinary literal. One call may give two lines: IAPPurchaseComplete expects
  // a business line followed by a design line.
  std::string lines;
};

// In the format string {} takes the fields and }} prints one closing brace, so the text starts at
// "call" and ends with a brace and a newline. The caller lists just the fields that are sent:
// UnlockBattlePvP stops at progression01, while LogSinglePVP goes on to a whole-number score.
std::string Progression(std::string_view rest) { return fmt::format(R"("call":"progression",{}}})", rest) + "\n"; }
// Fields are an eventId and, for some operations, a value. The value is a float in the output, so
// 600 is written 600.0, and a value of 0 is still written as 0.0: leaving the field out and
// sending zero are different results.
std::string Design(std::string_view rest) { return fmt::format(R"("call":"design",{}}})", rest) + "\n"; }

// Many ids carry the group name directly after their first word: "OpenBox" becomes
// "OpenBoxGroup1", and an operation whose word is "StageGroup" gives "StageGroupGroup1". Resource
// calls put it at the end of the item id instead, so "m12" becomes "m12Group1". Others go without
// it, such as "PvP:Victory:Arena 2:Times_3" and "Ranking:7:0". A new operation needs its own row,
// since none of these forms can be assumed for it.
TEST_F(GameAnalyticsServiceTest, EachOperationSendsWhatItsFamilyGives) {
  // Arguments are not always passed on as they came. LogSinglePVP turns arena 2 into "3" and
  // LogPVPStatus turns arena 1 into "Arena 2", while LogPlayWithBoss keeps 2 as "A2". LogOpenBox
  // leaves out its 9 and puts "BoxSlot" before "Free", the reverse of the call. The rows use
  // different numbers for neighbouring arguments so that a swap shows.
  const auto manager = SpawnGameServices();
  // The status sent depends on the operation as well as on the word passed in. "Skip" gives
  // Complete for ReachMilestone, Undefined for LogBossFight and Start for StageProgressionEvent;
  // "Abandon" gives Complete for UnlockPVP but Fail for LogSinglePVP.
  // LeaguePromotionProgressionEvent has two rows because "Fail" is kept and another word, "Up",
  // becomes Complete. The family doesn't decide the kind of call either: SeasonProgressionEvent,
  // SinkProgressionEvent and SourceProgressionEvent go out as design events.
  const std::vector<Row> rows = {
      // Currency, ads, purchases.
      {"ConsumeResource", [](auto m) { ResourceEvent::ConsumeResource(m, "Box", "", "Standard", 5.f); },
       R"("call":"resource","flowType":"Sink","currency":"Standard","amount":5.0,"itemType":"Box","itemId":"Group1"})"
       "\n"},
      {"AcquireResource", [](auto m) { ResourceEvent::AcquireResource(m, "TrophyRoad", "m12", "Premium", 2.5f); },
       R"("call":"resource","flowType":"Source","currency":"Premium","amount":2.5,"itemType":"TrophyRoad","itemId":"m12Group1"})"
       "\n"},
      {"RewardedAdCompleted listed",
       [](auto m) { AdEvents::RewardedAdCompleted(m, AdsLocation::RV_Free_Box_Main_UI, {"Main", "3"}); },
       R"("call":"ad","adAction":"RewardReceived","adType":"RewardedVideo","adSdkName":"local","adPlacement":"RVGroup1:FreeBox:Main"})"
       "\n"},
      {"RewardedAdCompleted placeholders",
       [](auto m) { AdEvents::RewardedAdCompleted(m, AdsLocation::RV_Getskin, {"A{1}:{7}{", "3"}); },
       R"("call":"ad","adAction":"RewardReceived","adType":"RewardedVideo","adSdkName":"local","adPlacement":"RVGroup1:UnlockSkin:A3:{7}{"})"
       "\n"},
      {"RewardedAdCompleted without parameters",
       [](auto m) { AdEvents::RewardedAdCompleted(m, AdsLocation::RV_Revive_Boss, {}); },
       R"("call":"ad","adAction":"RewardReceived","adType":"RewardedVideo","adSdkName":"local","adPlacement":"RVGroup1:Revive:"})"
       "\n"},
      {"RewardedAdCompleted unlisted",
       [](auto m) { AdEvents::RewardedAdCompleted(m, AdsLocation::RVFreeBoxMainScreen, {"Main"}); },
       R"("call":"ad","adAction":"RewardReceived","adType":"RewardedVideo","adSdkName":"local","adPlacement":"None"})"
       "\n"},
      {"InterstitialAdShowed",
       [](auto m) { AdEvents::InterstitialAdShowed(m, AdsLocation::IS_AfterExitingDualGameOverUI, {"x"}); },
       R"("call":"ad","adAction":"Show","adType":"Interstitial","adSdkName":"local","adPlacement":"None"})"
       "\n"},
      {"CustomShowInterstitialAdCompleted", [](auto m) { AdEvents::CustomShowInterstitialAdCompleted(m, "IS_A"); },
       R"("call":"ad","adAction":"Show","adType":"Interstitial","adSdkName":"local","adPlacement":"IS_A"})"
       "\n"},
      {"CustomRewardReceivedInterstitialAdCompleted",
       [](auto m) { AdEvents::CustomRewardReceivedInterstitialAdCompleted(m, "IS_B"); },
       R"("call":"ad","adAction":"RewardReceived","adType":"Interstitial","adSdkName":"local","adPlacement":"IS_B"})"
       "\n"},
      {"CustomRewardedAdCompleted", [](auto m) { AdEvents::CustomRewardedAdCompleted(m, "RV_C"); },
       R"("call":"ad","adAction":"RewardReceived","adType":"RewardedVideo","adSdkName":"local","adPlacement":"RV_C"})"
       "\n"},
      {"DesignAdsEvent", [](auto m) { AdEvents::DesignAdsEvent(m, "x"); }, ""},
      {"IAPPurchaseComplete",
       [](auto m) { IAPEvent::IAPPurchaseComplete(m, "", 499, "Pack", "starter", "Shop", MakeAnalyticsParameters()); },
       R"("call":"business","currency":"","amount":499,"itemType":"Pack","itemId":"starter","cartType":"Shop"})"
       "\n" +
           Design(R"("eventId":":499:Pack:starter:Shop")")},
      {"CustomIAPPurchaseComplete", [](auto m) { IAPEvent::CustomIAPPurchaseComplete(m, "a", "b"); }, ""},
      // Fights, tutorials, clicks, upgrades, the trophy road, bosses.
      {"LogSkillPerformedCount", [](auto m) { FightingEvent::LogSkillPerformedCount(m, 0, 0, 5); },
       Design(R"("eventId":"SSkill:Form_1:SSkill_1:5")")},
      {"LogFeatureUsed", [](auto m) { CharacterUIEvent::LogFeatureUsed(m, "f", 1); }, ""},
      {"LogFTUEEvent", [](auto m) { FTUEEvent::LogFTUEEvent(m, 0, "FightButton", ""); },
       Progression(
           R"("status":"Start","progression01":"FTUEGroup1","progression02":"FightButton","progression03":"")")},
      {"LogFTUEEvent again", [](auto m) { FTUEEvent::LogFTUEEvent(m, 0, "FightButton", ""); }, ""},
      {"LogFTUEEvent done", [](auto m) { FTUEEvent::LogFTUEEvent(m, 7, "FightButton", ""); },
       Progression(
           R"("status":"Complete","progression01":"FTUEGroup1","progression02":"FightButton","progression03":"")")},
      {"ClickButton", [](auto m) { ClickButtonEvent::ClickButton(m, "Play", 3); }, ""},
      {"Upgrade", [](auto m) { UpgradableEvent::Upgrade(m, "a", "b", 1, 2, 3); }, ""},
      {"LogCalcUpgrade", [](auto m) { UpgradableEvent::LogCalcUpgrade(m, "b", 2, 3); }, ""},
      {"Owned", [](auto m) { UpgradableEvent::Owned(m, "Body", "Owned", 1, 2, 3); }, ""},
      {"ReachMilestone Skip", [](auto m) { TrophyRoadEvent::ReachMilestone(m, "Skip", 12, 4); },
       Progression(R"("status":"Complete","progression01":"TrophyRoadGroup1","progression02":"12")")},
      {"LogBossFight Skip", [](auto m) { BossEvent::LogBossFight(m, "Skip", 0, 3, "1", 2.f); },
       Progression(
           R"("status":"Undefined","progression01":"BossFightGroup1","progression02":"A0","progression03":"Boss3")")},
      {"LogBossFightStreak", [](auto m) { BossEvent::LogBossFightStreak(m, 2, 4); },
       Design(R"("eventId":"BossFightStreakGroup1:Boss2:Times_4")")},
      {"LogRevivePopup", [](auto m) { BossEvent::LogRevivePopup(m, "b", "s"); }, ""},
      // Matches.
      {"UnlockPVP", [](auto m) { PVPEvent::UnlockPVP(m, "Abandon", 0, 9); },
       Progression(R"("status":"Complete","progression01":"UnlockPvPGroup1","progression02":"1")")},
      {"UnlockBattlePvP", [](auto m) { PVPEvent::UnlockBattlePvP(m); },
       Progression(R"("status":"Start","progression01":"UnlockBattlePvPGroup1")")},
      {"Match", [](auto m) { PVPEvent::Match(m, 4); }, ""},
      {"LogPVPStatus", [](auto m) { PVPEvent::LogPVPStatus(m, "Victory", 1, 3); },
       Design(R"("eventId":"PvP:Victory:Arena 2:Times_3")")},
      {"LogSinglePVP Complete", [](auto m) { PVPEvent::LogSinglePVP(m, "Complete", 2, "c", 4, 61); },
       Progression(
           R"("status":"Undefined","progression01":"SinglePvPGroup1","progression02":"3","progression03":"Times_4","score":61)")},
      {"LogSinglePVP Abandon", [](auto m) { PVPEvent::LogSinglePVP(m, "Abandon", 0, "c", 1, 5); },
       Progression(
           R"("status":"Fail","progression01":"SinglePvPGroup1","progression02":"1","progression03":"Times_1","score":5)")},
      {"LogPVPVictoryOrDefeated", [](auto m) { PVPEvent::LogPVPVictoryOrDefeated(m, "Victory", 1, 3, 40); },
       Design(R"("eventId":"PvP:Victory:Arena 2:Times_3","value":40.0)")},
      {"LogBattleInteraction", [](auto m) { PVPEvent::LogBattleInteraction(m, 1, 2, 3, 4); }, ""},
      {"LogPVPPlayerKillBattleMode", [](auto m) { PVPEvent::LogPVPPlayerKillBattleMode(m, 1, "s", 2, 3); }, ""},
      {"LogAIProfile", [](auto m) { PVPEvent::LogAIProfile(m, "p", "a", "s"); }, ""},
      {"Streak", [](auto m) { PVPEvent::Streak(m, "Win", 3); }, ""},
      {"Ranking", [](auto m) { PVPEvent::Ranking(m, 7); }, Design(R"("eventId":"Ranking:7:0")")},
      {"PlayWithoutAttack", [](auto m) { PVPEvent::PlayWithoutAttack(m); },
       Design(R"("eventId":"PlayWithNoAttackGroup1")")},
      {"PlayWithFullSlot", [](auto m) { PVPEvent::PlayWithFullSlot(m, "BattlePvP"); },
       Progression(R"("status":"Start","progression01":"PlayWithFullSlotGroup1","progression02":"BattlePvP")")},
      {"LogPlayWithBoss", [](auto m) { PVPEvent::LogPlayWithBoss(m, 2, "SinglePvP", "Crusher"); },
       Progression(
           R"("status":"Start","progression01":"PlayWithBossGroup1","progression02":"A2-SinglePvP","progression03":"Crusher")")},
      {"LogPVPBotDeadth", [](auto m) { PVPEvent::LogPVPBotDeadth(m, "a", "b", "c", "d"); }, ""},
      {"LogQuitCheck", [](auto m) { PVPEvent::LogQuitCheck(m, "a", "b", "c", "d"); }, ""},
      {"LogBattleStatus", [](auto m) { PVPEvent::LogBattleStatus(m, "a", 1, "c", 2, 3.f); }, ""},
      {"LogFlipTiming", [](auto m) { PVPEvent::LogFlipTiming(m, 2, "Skip"); },
       Progression(R"("status":"Undefined","progression01":"FlipTimingGroup1","progression02":"2")")},
      // The main screen.
      {"LogOpenBox", [](auto m) { MainUI::LogOpenBox(m, 2, 9, "Free", "BoxSlot"); },
       Design(R"("eventId":"OpenBoxGroup1:2:BoxSlot:Free")")},
      {"LogPopupStarterPack", [](auto m) { MainUI::LogPopupStarterPack(m, "Starter", "Show", "Start"); },
       Design(R"("eventId":"PopupGroup1:Starter:Show:Start")")},
      {"LogFullBoxSlot", [](auto m) { MainUI::LogFullBoxSlot(m); },
       Progression(R"("status":"Start","progression01":"FullSlotGroup1")")},
      {"LogCollectBox", [](auto m) { MainUI::LogCollectBox(m, 1, "SinglePvP", "Classic", "Full"); },
       Design(R"("eventId":"CollectBoxGroup1:1:SinglePvP:Classic:Full")")},
      {"LogBossOutEnergy", [](auto m) { MainUI::LogBossOutEnergy(m, ""); },
       Design(R"("eventId":"BossOutEnergyGroup1:")")},
      {"LogBossOutEnergyAlert", [](auto m) { MainUI::LogBossOutEnergyAlert(m, "Rex", "Start"); },
       Design(R"("eventId":"BossOutEnergyAlertGroup1:Rex:Start")")},
      {"LogPowerDilemma", [](auto m) { MainUI::LogPowerDilemma(m, "Starter", "Show", "Start"); },
       Design(R"("eventId":"PopupGroup1:Starter:Show:Start")")},
      {"LogPopupGroup", [](auto m) { MainUI::LogPopupGroup(m, 3, "Starter", "Show", "Start"); },
       Design(R"("eventId":"PopupGroup1:3:Starter:Show:Start")")},
      {"LogRVShow", [](auto m) { MainUI::LogRVShow(m, 3, "FreeBox", "Main"); },
       Design(R"("eventId":"RVShowGroup1:A3:FreeBox:Main")")},
      // Design moments.
      {"HotOfferBuy", [](auto m) { DesignEvent::HotOfferBuy(m, 2, "Premium", "o1"); },
       Design(R"("eventId":"HotOffersBuyGroup1:A2:Premium:o1")")},
      {"BossFightUnlock", [](auto m) { DesignEvent::BossFightUnlock(m, 4); },
       Design(R"("eventId":"BossFightUnlockGroup1:Boss4")")},
      {"BattlePvPChooseArena", [](auto m) { DesignEvent::BattlePvPChooseArena(m, 2, 1); }, ""},
      {"BodyUsedDesignEvent", [](auto m) { DesignEvent::BodyUsedDesignEvent(m, 5, "SinglePvP", "Tank"); },
       Design(R"("eventId":"BodyUsedGroup1:5:SinglePvP:Tank")")},
      {"FrontWeaponUsedDesignEvent", [](auto m) { DesignEvent::FrontWeaponUsedDesignEvent(m, 5, "BattlePvP", "Saw"); },
       Design(R"("eventId":"FrontWeaponUsedGroup1:5:BattlePvP:Saw")")},
      {"UpperWeaponUsedDesignEvent", [](auto m) { DesignEvent::UpperWeaponUsedDesignEvent(m, 5, "BossFight", "Gun"); },
       Design(R"("eventId":"UpperWeaponUsedGroup1:5:BossFight:Gun")")},
      {"LeagueRankDesignEvent", [](auto m) { DesignEvent::LeagueRankDesignEvent(m, 3, "Gold", 10, 600); },
       Design(R"("eventId":"LeagueRankGroup1:3:Gold:10","value":600.0)")},
      {"PreludeMissionDesignEvent", [](auto m) { DesignEvent::PreludeMissionDesignEvent(m, "Start", 2, "m1", "Easy"); },
       Design(R"("eventId":"PreludeMissionGroup1:2:Start:m1:Easy")")},
      {"TodayMissionDesignEvent", [](auto m) { DesignEvent::TodayMissionDesignEvent(m, "Complete", 2, "m1", "Hard"); },
       Design(R"("eventId":"TodayMissionGroup1:2:Complete:m1:Hard")")},
      {"WeeklyMissionDesignEvent", [](auto m) { DesignEvent::WeeklyMissionDesignEvent(m, "Start", 2, "m1", "Easy"); },
       Design(R"("eventId":"WeeklyMissionGroup1:2:Start:m1:Easy")")},
      {"SeasonMissionDesignEvent", [](auto m) { DesignEvent::SeasonMissionDesignEvent(m, "Start", 2, "m1", "Easy"); },
       Design(R"("eventId":"SeasonMissionGroup1:2:Start:m1:Easy")")},
      {"SkillUsageDuelEquipedDesignEvent",
       [](auto m) { DesignEvent::SkillUsageDuelEquipedDesignEvent(m, "Equipped", 3, "dash", "null", 0); },
       Design(R"("eventId":"SkillUsage_DuelGroup1:Equipped:3:dash:null","value":0.0)")},
      {"SkillUsageDuelUsedDesignEvent",
       [](auto m) { DesignEvent::SkillUsageDuelUsedDesignEvent(m, "Used", 3, "dash", "OpponentSkillUsed", 2); },
       Design(R"("eventId":"SkillUsage_DuelGroup1:Used:3:dash:OpponentSkillUsed","value":2.0)")},
      {"SkillUsageBattleEquipedDesignEvent",
       [](auto m) { DesignEvent::SkillUsageBattleEquipedDesignEvent(m, "Equipped", 3, "dash", "null", 0); },
       Design(R"("eventId":"SkillUsage_BattleGroup1:Equipped:3:dash:null","value":0.0)")},
      {"SkillUsageBattleUsedDesignEvent",
       [](auto m) { DesignEvent::SkillUsageBattleUsedDesignEvent(m, "Used", 3, "dash", "OpponentSkillUnused", 1); },
       Design(R"("eventId":"SkillUsage_BattleGroup1:Used:3:dash:OpponentSkillUnused","value":1.0)")},
      {"MissedEquipSkillDesignEvent", [](auto m) { DesignEvent::MissedEquipSkillDesignEvent(m, 6); },
       Design(R"("eventId":"MissedEquipSkillGroup1:6")")},
      // Progression.
      {"ClaimBossProgressionEvent", [](auto m) { ProgressionEvent::ClaimBossProgressionEvent(m, "Complete", 2, "RV"); },
       Progression(
           R"("status":"Start","progression01":"ClaimBossGroup1","progression02":"Boss2","progression03":"RV")")},
      {"WinStreakProgressionEvent", [](auto m) { ProgressionEvent::WinStreakProgressionEvent(m, "Complete", 3, 4); },
       Progression(R"("status":"Start","progression01":"WinStreakGroup1","progression02":"3","progression03":"4")")},
      {"PiggyBankProgressionEvent", [](auto m) { ProgressionEvent::PiggyBankProgressionEvent(m, "Fail", 2, 1); },
       Progression(R"("status":"Complete","progression01":"PiggyBankGroup1","progression02":"2","progression03":"1")")},
      {"SeasonProgressionEvent", [](auto m) { ProgressionEvent::SeasonProgressionEvent(m, "Start", 1, 7, 90); },
       Design(R"("eventId":"SeasonGroup1:1:7","value":90.0)")},
      {"MissionRoundProgressionEvent", [](auto m) { ProgressionEvent::MissionRoundProgressionEvent(m, "Start", 1, 7); },
       Progression(R"("status":"Start","progression01":"MissionRoundGroup1","progression02":"1","progression03":"7")")},
      {"EnterSeasonTabProgressionEvent",
       [](auto m) { ProgressionEvent::EnterSeasonTabProgressionEvent(m, "Complete", 2, "Done"); },
       Progression(
           R"("status":"Complete","progression01":"EnterSeasonTabGroup1","progression02":"2","progression03":"Done")")},
      {"BuySkinProgressionEvent",
       [](auto m) { ProgressionEvent::BuySkinProgressionEvent(m, "Start", "Saw_2", "Premium"); },
       Progression(
           R"("status":"Start","progression01":"BuySkinGroup1","progression02":"Saw_2","progression03":"Premium")")},
      {"LeaguePromotionProgressionEvent fail",
       [](auto m) { ProgressionEvent::LeaguePromotionProgressionEvent(m, "Fail", 3, 2); },
       Progression(
           R"("status":"Fail","progression01":"LeaguePromotionGroup1","progression02":"3","progression03":"2")")},
      {"LeaguePromotionProgressionEvent other",
       [](auto m) { ProgressionEvent::LeaguePromotionProgressionEvent(m, "Up", 3, 2); },
       Progression(
           R"("status":"Complete","progression01":"LeaguePromotionGroup1","progression02":"3","progression03":"2")")},
      {"LogProgressionEvent", [](auto m) { ProgressionEvent::LogProgressionEvent(m, "Skip", "League"); },
       Progression(R"("status":"Undefined","progression01":"ProgressionGroup1","progression02":"League")")},
      {"SinkProgressionEvent",
       [](auto m) { ProgressionEvent::SinkProgressionEvent(m, "Start", 4, CurrencyType::Premium, 30); },
       Design(R"("eventId":"SinkGroup1:4:Premium","value":30.0)")},
      {"SourceProgressionEvent",
       [](auto m) { ProgressionEvent::SourceProgressionEvent(m, "Start", 4, CurrencyType::Standard, 300); },
       Design(R"("eventId":"SourceGroup1:4:Standard","value":300.0)")},
      {"StageProgressionEvent", [](auto m) { ProgressionEvent::StageProgressionEvent(m, "Skip", "s1", "Hard", 12); },
       Progression(
           R"("status":"Start","progression01":"StageGroupGroup1","progression02":"s1","progression03":"Hard","score":12)")},
      {"LadderedOfferProgressionEvent",
       [](auto m) { ProgressionEvent::LadderedOfferProgressionEvent(m, "Complete", "set1", "p2"); },
       Progression(
           R"("status":"Start","progression01":"LadderedOfferGroup1","progression02":"set1","progression03":"p2")")},
      // The shooter mode.
      {"TeamDeathMatchSurrender", [](auto m) { BCDesignEvent::TeamDeathMatchSurrender(m, 2, 5, 11); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Surrender:2:SurrenderCount:Times_5","value":11.0)")},
      {"TeamDeathMatchUserKillCount", [](auto m) { BCDesignEvent::TeamDeathMatchUserKillCount(m, "Win", 2, 0, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:UserKillCount:Times_5","value":0.0)")},
      {"TeamDeathMatchTeamKillCount", [](auto m) { BCDesignEvent::TeamDeathMatchTeamKillCount(m, "Win", 2, 7, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:TeamKillCount:Times_5","value":7.0)")},
      {"TeamDeathMatchUserAssistCount", [](auto m) { BCDesignEvent::TeamDeathMatchUserAssistCount(m, "Win", 2, 1, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:UserAssistCount:Times_5","value":1.0)")},
      {"TeamDeathMatchTeamAssistCount", [](auto m) { BCDesignEvent::TeamDeathMatchTeamAssistCount(m, "Win", 2, 3, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:TeamAssistCount:Times_5","value":3.0)")},
      {"TeamDeathMatchUserDeathCount", [](auto m) { BCDesignEvent::TeamDeathMatchUserDeathCount(m, "Win", 2, 2, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:UserDeathCount:Times_5","value":2.0)")},
      {"TeamDeathMatchTeamDeathCount", [](auto m) { BCDesignEvent::TeamDeathMatchTeamDeathCount(m, "Win", 2, 4, 5); },
       Design(R"("eventId":"TeamDeathMatchStatsGroup1:Win:2:TeamDeathCount:Times_5","value":4.0)")},
      {"BCUpgrade", [](auto m) { BCDesignEvent::BCUpgrade(m, "Complete", "Saw", 2, 3); },
       Design(R"("eventId":"UpgradeGroup1:2:Saw:Complete:UpgradeStep_3")")},
      {"UnlockNewItem", [](auto m) { BCDesignEvent::UnlockNewItem(m, 2, "Front", "Saw"); },
       Design(R"("eventId":"UnlockNewItemGroup1:2:Front:Saw")")},
      {"PlayWithUnequippedSlot", [](auto m) { BCDesignEvent::PlayWithUnequippedSlot(m, 2); },
       Design(R"("eventId":"PlayWithUnequippedSlotGroup1:2")")},
      {"TeamDeathmatch", [](auto m) { BCProgressionEvent::TeamDeathmatch(m, "Victory", 2, 3, 40); },
       Progression(
           R"("status":"Undefined","progression01":"TeamDeathmatchGroup1","progression02":"2","progression03":"Times_3","score":40)")},
  };
  // The order of the rows is part of the test. The first LogFTUEEvent row sends Start for
  // "FightButton" with number 0, the next repeats it and must send nothing because of the flag the
  // first one left, and the third uses number 7 and sends Complete. Moving or removing the first
  // of them changes what the second should expect.
  for (const Row& row : rows) {
    row.call(manager);
    // TakeCalls has to hand over the lines and forget them, or a row that sends nothing would see
    // those of the row before. EXPECT lets the loop go on after a mismatch, so one run shows each
    // row that differs.
    EXPECT_EQ(TakeCalls("QZGameAnalyticsService"), row.lines) << row.name;
  }
  // Read once after the loop, so it covers the whole table: none of these calls may leave a line
  // from the Firebase service.
  EXPECT_TRUE(TakeCalls("QZFirebaseAnalyticsService").empty());
}

// Two kinds of flag guard a tutorial step: one is written when the step is raised, the other is a
// key that the service looks up itself. Both live in Preferences, so they also hold for a manager
// spawned after a Restart.
TEST_F(GameAnalyticsServiceTest, TutorialStepsAndOwnershipKeepTheirFlagsInThePreferences) {
  const auto manager = SpawnGameServices();
  FTUEEvent::LogFTUEEvent(manager, 0, "FightButton", "");
  // The key is a fixed prefix followed by the step's number and name, so the same name under
  // another number has a flag of its own. That is why number 7 could still be sent for
  // "FightButton" in the table above.
  EXPECT_EQ(Preferences::GetInt("HasRaisedEvent_FTUE0FightButton"), 1);
  // A step whose own key the service finds is not sent by it, whatever the family decided.
  Preferences::SetInt("1Control", 1);
  // Here the key is the bare number and name, "1" + "Control", with no prefix. Setting it by hand
  // stands for a step that the service has already dealt with, although the step was never raised
  // in this test.
  FTUEEvent::LogFTUEEvent(manager, 1, "Control", "");
  // One line for two calls: "Control" is absent, and the step before it was sent as usual.
  EXPECT_EQ(
      TakeCalls("QZGameAnalyticsService"),
      Progression(R"("status":"Start","progression01":"FTUEGroup1","progression02":"FightButton","progression03":"")"));
  // The two texts joined make the key, "Body" + "Unlocked". The table shows that Owned sends no
  // line to this service, so the key is the effect to check here.
  UpgradableEvent::Owned(manager, "Body", "Unlocked", 1, 2, 3);
  EXPECT_TRUE(Preferences::HasKey("BodyUnlocked"));
  // The fallback "x" would come back if nothing were stored as a string, so this tells a stored
  // value from a missing one.
  EXPECT_EQ(Preferences::GetString("BodyUnlocked", "x"), "");

  Restart();
  const auto again = SpawnGameServices();
  // A new manager with the same number and name. Nothing in memory is carried over by this test,
  // so the flag in Preferences is what must hold the step back.
  FTUEEvent::LogFTUEEvent(again, 0, "FightButton", "");
  EXPECT_EQ(TakeCalls("QZGameAnalyticsService"), "") << "once per installation";
}

TEST_F(GameAnalyticsServiceTest, TheGroupIsReadOnceAndGluedToEveryId) {
  SpawnGameServices();
  // Found in the scene rather than through the manager, because the calls below are the service's
  // own methods and bypass the event families.
  const auto service = FindInScenes<QZGameAnalyticsService>();
  EXPECT_EQ(service->GroupName(), "Group1");
  // The group follows "RV" and the text fills the place's last part. In the table, RV_Getskin
  // shows how several texts are put in: the first, "A{1}:{7}{", goes in whole, then its own {1} is
  // replaced by the second text, "3", which gives "A3:{7}{". A number with no matching text and a
  // lone brace stay as they are, so odd input must not make the formatting fail.
  EXPECT_EQ(service->ToGAAdsLocation(AdsLocation::RV_Claim_Boss_Inventory_UI, "Inv"), "RVGroup1:ClaimBoss:Inv");
  // A location without a listed pattern gives the bare word "None", with neither the group nor the
  // text. The table's RVFreeBoxMainScreen row ends the same way.
  EXPECT_EQ(service->ToGAAdsLocation(AdsLocation::None, "Inv"), "None");
  // An id passed in directly goes out as it is, with no group added, so a caller that wants the
  // group must put it into the id.
  service->GANewDesignEvent("Raw:id", 2.f);
  service->SendEventLog("anything", {{"a", 1}});
  // A single line for two calls: the design event is written, and SendEventLog with its parameter
  // leaves nothing for this service.
  EXPECT_EQ(TakeCalls("QZGameAnalyticsService"), Design(R"("eventId":"Raw:id","value":2.0)"));
}

}  // namespace
}  // namespace qz
