#pragma once

// Every family's calls, written as one line each: "Family.Operation(arguments)".

#include "game/analytics/families/design_event.h"
#include "game/analytics/families/firebase_event.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/main_ui.h"
#include "game/analytics/families/progression_event.h"
#include "game/analytics/families/pvp_event.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/families/shooter_families.h"
#include "game/analytics/level_analytics.h"
#include "game/shop/shop_events.h"

namespace qz {

inline std::string Shown(const std::string& text) { return "\"" + text + "\""; }
inline std::string Shown(int value) { return std::to_string(value); }
inline std::string Shown(float value) { return fmt::format("{}", value); }
inline std::string Shown(bool value) { return value ? "true" : "false"; }
template <DescribedEnum E>
std::string Shown(E value) {
  return EnumName(value);
}
inline std::string Shown(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += (all.empty() ? "" : ",") + Shown(text);
  return "[" + all + "]";
}
inline std::string Shown(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return Shown(held); }, value.held());
}
inline std::string Shown(const SharedAnalyticsParameters& parameters) {
  if (!parameters) return "none";
  std::string all;
  for (const auto& [key, value] : *parameters) all += (all.empty() ? "" : ", ") + key + "=" + Shown(value);
  return "{" + all + "}";
}

/// A service of every family that writes each call it receives into `calls`.
class CaptureService : public AnalyticsService,
                       public QZAnalyticsEvents::DesignEvent::ILogger,
                       public QZAnalyticsEvents::FireBaseEvent::ILogger,
                       public QZAnalyticsEvents::FightingEvent::ILogger,
                       public QZAnalyticsEvents::CharacterUIEvent::ILogger,
                       public QZAnalyticsEvents::FTUEEvent::ILogger,
                       public QZAnalyticsEvents::ClickButtonEvent::ILogger,
                       public QZAnalyticsEvents::UpgradableEvent::ILogger,
                       public QZAnalyticsEvents::TrophyRoadEvent::ILogger,
                       public QZAnalyticsEvents::BossEvent::ILogger,
                       public QZAnalyticsEvents::MainUI::ILogger,
                       public QZAnalyticsEvents::ProgressionEvent::ILogger,
                       public QZAnalyticsEvents::PVPEvent::ILogger,
                       public QZAnalyticsEvents::ResourceEvent::ILogger,
                       public QZAnalyticsEvents::AdEvents::ILogger,
                       public QZAnalyticsEvents::IAPEvent::ILogger,
                       public QZAnalyticsEvents::BCDesignEvent::ILogger,
                       public QZAnalyticsEvents::BCProgressionEvent::ILogger {
 public:
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters&) override {
    calls.push_back("SendEventLog(" + Shown(eventKey) + ")");
  }
  void HotOfferBuy(int arenaIndex, const std::string& currency, const std::string& offer) override {
    calls.push_back("DesignEvent.HotOfferBuy(" + Shown(arenaIndex) + ", " + Shown(currency) + ", " + Shown(offer) +
                    ")");
  }
  void BossFightUnlock(int bossID) override { calls.push_back("DesignEvent.BossFightUnlock(" + Shown(bossID) + ")"); }
  void BattlePvPChooseArena(int currentArena, int arenaChoosen) override {
    calls.push_back("DesignEvent.BattlePvPChooseArena(" + Shown(currentArena) + ", " + Shown(arenaChoosen) + ")");
  }
  void BodyUsedDesignEvent(int trophyMilestonesID, const std::string& mode, const std::string& bodyName) override {
    calls.push_back("DesignEvent.BodyUsedDesignEvent(" + Shown(trophyMilestonesID) + ", " + Shown(mode) + ", " +
                    Shown(bodyName) + ")");
  }
  void FrontWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& frontName) override {
    calls.push_back("DesignEvent.FrontWeaponUsedDesignEvent(" + Shown(trophyMilestonesID) + ", " + Shown(mode) + ", " +
                    Shown(frontName) + ")");
  }
  void UpperWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& UpperName) override {
    calls.push_back("DesignEvent.UpperWeaponUsedDesignEvent(" + Shown(trophyMilestonesID) + ", " + Shown(mode) + ", " +
                    Shown(UpperName) + ")");
  }
  void LeagueRankDesignEvent(int weekID, const std::string& divisionID, int rankRange,
                             int playedTimeToReachRank) override {
    calls.push_back("DesignEvent.LeagueRankDesignEvent(" + Shown(weekID) + ", " + Shown(divisionID) + ", " +
                    Shown(rankRange) + ", " + Shown(playedTimeToReachRank) + ")");
  }
  void PreludeMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                 const std::string& missionDifficulty) override {
    calls.push_back("DesignEvent.PreludeMissionDesignEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(missionID) + ", " + Shown(missionDifficulty) + ")");
  }
  void TodayMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                               const std::string& missionDifficulty) override {
    calls.push_back("DesignEvent.TodayMissionDesignEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(missionID) + ", " + Shown(missionDifficulty) + ")");
  }
  void WeeklyMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override {
    calls.push_back("DesignEvent.WeeklyMissionDesignEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(missionID) + ", " + Shown(missionDifficulty) + ")");
  }
  void SeasonMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override {
    calls.push_back("DesignEvent.SeasonMissionDesignEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(missionID) + ", " + Shown(missionDifficulty) + ")");
  }
  void SkillUsageDuelEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                        const std::string& isOpponentUseSkill, int value) override {
    calls.push_back("DesignEvent.SkillUsageDuelEquipedDesignEvent(" + Shown(status) + ", " + Shown(milestone) + ", " +
                    Shown(skillName) + ", " + Shown(isOpponentUseSkill) + ", " + Shown(value) + ")");
  }
  void SkillUsageDuelUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                     const std::string& isOpponentUseSkill, int value) override {
    calls.push_back("DesignEvent.SkillUsageDuelUsedDesignEvent(" + Shown(status) + ", " + Shown(milestone) + ", " +
                    Shown(skillName) + ", " + Shown(isOpponentUseSkill) + ", " + Shown(value) + ")");
  }
  void SkillUsageBattleEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                          const std::string& isOpponentUseSkill, int value) override {
    calls.push_back("DesignEvent.SkillUsageBattleEquipedDesignEvent(" + Shown(status) + ", " + Shown(milestone) + ", " +
                    Shown(skillName) + ", " + Shown(isOpponentUseSkill) + ", " + Shown(value) + ")");
  }
  void SkillUsageBattleUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                       const std::string& isOpponentUseSkill, int value) override {
    calls.push_back("DesignEvent.SkillUsageBattleUsedDesignEvent(" + Shown(status) + ", " + Shown(milestone) + ", " +
                    Shown(skillName) + ", " + Shown(isOpponentUseSkill) + ", " + Shown(value) + ")");
  }
  void MissedEquipSkillDesignEvent(int milestone) override {
    calls.push_back("DesignEvent.MissedEquipSkillDesignEvent(" + Shown(milestone) + ")");
  }
  void SendEventMissionStarted(int missionID, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.SendEventMissionStarted(" + Shown(missionID) + ", " + Shown(parameters) + ")");
  }
  void SendEventMissionComplete(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.SendEventMissionComplete(" + Shown(parameters) + ")");
  }
  void SendEventMissionFailed(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.SendEventMissionFailed(" + Shown(parameters) + ")");
  }
  void LogMiniLevelStarted(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogMiniLevelStarted(" + Shown(parameters) + ")");
  }
  void LogMiniLevelCompleted() override {
    calls.push_back("FireBaseEvent.LogMiniLevelCompleted(" + std::string() + ")");
  }
  void LogMiniLevelFailed() override { calls.push_back("FireBaseEvent.LogMiniLevelFailed(" + std::string() + ")"); }
  void LogArenaStarted(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogArenaStarted(" + Shown(parameters) + ")");
  }
  void LogArenaCompleted(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogArenaCompleted(" + Shown(parameters) + ")");
  }
  void LogItemEquip(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogItemEquip(" + Shown(parameters) + ")");
  }
  void LogItemUpgrade(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogItemUpgrade(" + Shown(parameters) + ")");
  }
  void LogTutorial(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogTutorial(" + Shown(parameters) + ")");
  }
  void LogBossMenu(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogBossMenu(" + Shown(eventName) + ", " + Shown(parameters) + ")");
  }
  void LogBossFight(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogBossFight(" + Shown(eventName) + ", " + Shown(parameters) + ")");
  }
  void LogBoxAvailable(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogBoxAvailable(" + Shown(parameters) + ")");
  }
  void LogBoxOpen(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogBoxOpen(" + Shown(parameters) + ")");
  }
  void LogBattleRoyale(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogBattleRoyale(" + Shown(eventName) + ", " + Shown(parameters) + ")");
  }
  void LogCurrencyTransaction(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogCurrencyTransaction(" + Shown(parameters) + ")");
  }
  void LogFlip(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogFlip(" + Shown(eventName) + ", " + Shown(parameters) + ")");
  }
  void LogUpgradeNowShown(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogUpgradeNowShown(" + Shown(parameters) + ")");
  }
  void LogUpgradeNowClicked(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogUpgradeNowClicked(" + Shown(parameters) + ")");
  }
  void LogPopupAction(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogPopupAction(" + Shown(parameters) + ")");
  }
  void LogIAPLocationPurchased(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogIAPLocationPurchased(" + Shown(parameters) + ")");
  }
  void LogTrophyChange(const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.LogTrophyChange(" + Shown(parameters) + ")");
  }
  void CustomLogEvent(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    calls.push_back("FireBaseEvent.CustomLogEvent(" + Shown(eventName) + ", " + Shown(parameters) + ")");
  }
  void LogSkillPerformedCount(int formIndex, int skillIndex, int count) override {
    calls.push_back("FightingEvent.LogSkillPerformedCount(" + Shown(formIndex) + ", " + Shown(skillIndex) + ", " +
                    Shown(count) + ")");
  }
  void LogFeatureUsed(const std::string& feature, int value) override {
    calls.push_back("CharacterUIEvent.LogFeatureUsed(" + Shown(feature) + ", " + Shown(value) + ")");
  }
  void LogFTUEEvent(int status, const std::string& type, const std::string& step) override {
    calls.push_back("FTUEEvent.LogFTUEEvent(" + Shown(status) + ", " + Shown(type) + ", " + Shown(step) + ")");
  }
  void ClickButton(const std::string& buttonName, int clickTimes) override {
    calls.push_back("ClickButtonEvent.ClickButton(" + Shown(buttonName) + ", " + Shown(clickTimes) + ")");
  }
  void Upgrade(const std::string& type, const std::string& name, int formIndex, int upgradeStepIndex,
               int currentArena) override {
    calls.push_back("UpgradableEvent.Upgrade(" + Shown(type) + ", " + Shown(name) + ", " + Shown(formIndex) + ", " +
                    Shown(upgradeStepIndex) + ", " + Shown(currentArena) + ")");
  }
  void LogCalcUpgrade(const std::string& name, int upgradeStepIndex, int currentArena) override {
    calls.push_back("UpgradableEvent.LogCalcUpgrade(" + Shown(name) + ", " + Shown(upgradeStepIndex) + ", " +
                    Shown(currentArena) + ")");
  }
  void Owned(const std::string& type, const std::string& status, int count, int currentMilestone,
             int currentArena) override {
    calls.push_back("UpgradableEvent.Owned(" + Shown(type) + ", " + Shown(status) + ", " + Shown(count) + ", " +
                    Shown(currentMilestone) + ", " + Shown(currentArena) + ")");
  }
  void ReachMilestone(const std::string& status, int trophyMilestonesID, int daysSinceInstall,
                      int valueTimeFollowingMistone) override {
    calls.push_back("TrophyRoadEvent.ReachMilestone(" + Shown(status) + ", " + Shown(trophyMilestonesID) + ", " +
                    Shown(daysSinceInstall) + ", " + Shown(valueTimeFollowingMistone) + ")");
  }
  void LogBossFight(const std::string& status, int arenaIndex, int bossID, const std::string& overrallScore,
                    float timeCompletedMatch) override {
    calls.push_back("BossEvent.LogBossFight(" + Shown(status) + ", " + Shown(arenaIndex) + ", " + Shown(bossID) + ", " +
                    Shown(overrallScore) + ", " + Shown(timeCompletedMatch) + ")");
  }
  void LogBossFightStreak(int bossID, int streak) override {
    calls.push_back("BossEvent.LogBossFightStreak(" + Shown(bossID) + ", " + Shown(streak) + ")");
  }
  void LogRevivePopup(const std::string& bossName, const std::string& status) override {
    calls.push_back("BossEvent.LogRevivePopup(" + Shown(bossName) + ", " + Shown(status) + ")");
  }
  void LogOpenBox(int arenaIndex, int boxNumber, const std::string& openStatus, const std::string& location) override {
    calls.push_back("MainUI.LogOpenBox(" + Shown(arenaIndex) + ", " + Shown(boxNumber) + ", " + Shown(openStatus) +
                    ", " + Shown(location) + ")");
  }
  void LogPopupStarterPack(const std::string& popupName, const std::string& operation,
                           const std::string& status) override {
    calls.push_back("MainUI.LogPopupStarterPack(" + Shown(popupName) + ", " + Shown(operation) + ", " + Shown(status) +
                    ")");
  }
  void LogFullBoxSlot() override { calls.push_back("MainUI.LogFullBoxSlot(" + std::string() + ")"); }
  void LogCollectBox(int arenaIndex, const std::string& mode, const std::string& boxType,
                     const std::string& slotState) override {
    calls.push_back("MainUI.LogCollectBox(" + Shown(arenaIndex) + ", " + Shown(mode) + ", " + Shown(boxType) + ", " +
                    Shown(slotState) + ")");
  }
  void LogBossOutEnergy(const std::string& bossName) override {
    calls.push_back("MainUI.LogBossOutEnergy(" + Shown(bossName) + ")");
  }
  void LogBossOutEnergyAlert(const std::string& bossName, const std::string& status) override {
    calls.push_back("MainUI.LogBossOutEnergyAlert(" + Shown(bossName) + ", " + Shown(status) + ")");
  }
  void LogPowerDilemma(const std::string& popupName, const std::string& operation, const std::string& status) override {
    calls.push_back("MainUI.LogPowerDilemma(" + Shown(popupName) + ", " + Shown(operation) + ", " + Shown(status) +
                    ")");
  }
  void LogPopupGroup(int arenaIndex, const std::string& popupName, const std::string& operation,
                     const std::string& status) override {
    calls.push_back("MainUI.LogPopupGroup(" + Shown(arenaIndex) + ", " + Shown(popupName) + ", " + Shown(operation) +
                    ", " + Shown(status) + ")");
  }
  void LogRVShow(int arenaIndex, const std::string& rvName, const std::string& location) override {
    calls.push_back("MainUI.LogRVShow(" + Shown(arenaIndex) + ", " + Shown(rvName) + ", " + Shown(location) + ")");
  }
  void ClaimBossProgressionEvent(const std::string& status, int bossID, const std::string& type) override {
    calls.push_back("ProgressionEvent.ClaimBossProgressionEvent(" + Shown(status) + ", " + Shown(bossID) + ", " +
                    Shown(type) + ")");
  }
  void WinStreakProgressionEvent(const std::string& status, int milestoneIndex, int currentTrophyMilestone) override {
    calls.push_back("ProgressionEvent.WinStreakProgressionEvent(" + Shown(status) + ", " + Shown(milestoneIndex) +
                    ", " + Shown(currentTrophyMilestone) + ")");
  }
  void PiggyBankProgressionEvent(const std::string& status, int currentArena, int level) override {
    calls.push_back("ProgressionEvent.PiggyBankProgressionEvent(" + Shown(status) + ", " + Shown(currentArena) + ", " +
                    Shown(level) + ")");
  }
  void SeasonProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID,
                              int playedTimeToCompleteAMilestone) override {
    calls.push_back("ProgressionEvent.SeasonProgressionEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(SeasonPassMilestonesID) + ", " + Shown(playedTimeToCompleteAMilestone) + ")");
  }
  void MissionRoundProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID) override {
    calls.push_back("ProgressionEvent.MissionRoundProgressionEvent(" + Shown(status) + ", " + Shown(seasonID) + ", " +
                    Shown(SeasonPassMilestonesID) + ")");
  }
  void EnterSeasonTabProgressionEvent(const std::string& status, int currentArena,
                                      const std::string& missionStatus) override {
    calls.push_back("ProgressionEvent.EnterSeasonTabProgressionEvent(" + Shown(status) + ", " + Shown(currentArena) +
                    ", " + Shown(missionStatus) + ")");
  }
  void BuySkinProgressionEvent(const std::string& status, const std::string& partname_SkinID,
                               const std::string& currentcyType) override {
    calls.push_back("ProgressionEvent.BuySkinProgressionEvent(" + Shown(status) + ", " + Shown(partname_SkinID) + ", " +
                    Shown(currentcyType) + ")");
  }
  void LeaguePromotionProgressionEvent(const std::string& status, int weeklyID, int divisionID) override {
    calls.push_back("ProgressionEvent.LeaguePromotionProgressionEvent(" + Shown(status) + ", " + Shown(weeklyID) +
                    ", " + Shown(divisionID) + ")");
  }
  void LogProgressionEvent(const std::string& status, const std::string& content) override {
    calls.push_back("ProgressionEvent.LogProgressionEvent(" + Shown(status) + ", " + Shown(content) + ")");
  }
  void SinkProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                            int amount) override {
    calls.push_back("ProgressionEvent.SinkProgressionEvent(" + Shown(status) + ", " + Shown(trophyMilestonesID) + ", " +
                    Shown(currencyType) + ", " + Shown(amount) + ")");
  }
  void SourceProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                              int amount) override {
    calls.push_back("ProgressionEvent.SourceProgressionEvent(" + Shown(status) + ", " + Shown(trophyMilestonesID) +
                    ", " + Shown(currencyType) + ", " + Shown(amount) + ")");
  }
  void StageProgressionEvent(const std::string& status, const std::string& stageID, const std::string& difficulty,
                             int playedTime) override {
    calls.push_back("ProgressionEvent.StageProgressionEvent(" + Shown(status) + ", " + Shown(stageID) + ", " +
                    Shown(difficulty) + ", " + Shown(playedTime) + ")");
  }
  void LadderedOfferProgressionEvent(const std::string& status, const std::string& set,
                                     const std::string& pack) override {
    calls.push_back("ProgressionEvent.LadderedOfferProgressionEvent(" + Shown(status) + ", " + Shown(set) + ", " +
                    Shown(pack) + ")");
  }
  void UnlockPVP(const std::string& status, int arena, int daysSinceInstall, int valueTimeFollowingArena) override {
    calls.push_back("PVPEvent.UnlockPVP(" + Shown(status) + ", " + Shown(arena) + ", " + Shown(daysSinceInstall) +
                    ", " + Shown(valueTimeFollowingArena) + ")");
  }
  void UnlockBattlePvP(int daysSinceInstall) override {
    calls.push_back("PVPEvent.UnlockBattlePvP(" + Shown(daysSinceInstall) + ")");
  }
  void Match(int count, int daysSinceInstall) override {
    calls.push_back("PVPEvent.Match(" + Shown(count) + ", " + Shown(daysSinceInstall) + ")");
  }
  void LogPVPStatus(const std::string& status, int arena, int timesPlayed) override {
    calls.push_back("PVPEvent.LogPVPStatus(" + Shown(status) + ", " + Shown(arena) + ", " + Shown(timesPlayed) + ")");
  }
  void LogSinglePVP(const std::string& status, int arena, const std::string& combination, int timesPlayed,
                    int timeEndRound) override {
    calls.push_back("PVPEvent.LogSinglePVP(" + Shown(status) + ", " + Shown(arena) + ", " + Shown(combination) + ", " +
                    Shown(timesPlayed) + ", " + Shown(timeEndRound) + ")");
  }
  void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed, int timeEndRound) override {
    calls.push_back("PVPEvent.LogPVPVictoryOrDefeated(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(timesPlayed) + ", " + Shown(timeEndRound) + ")");
  }
  void LogBattleInteraction(int arena, int playerTop, int times, int interactionMilestones) override {
    calls.push_back("PVPEvent.LogBattleInteraction(" + Shown(arena) + ", " + Shown(playerTop) + ", " + Shown(times) +
                    ", " + Shown(interactionMilestones) + ")");
  }
  void LogPVPPlayerKillBattleMode(int arena, const std::string& stageName, int killerNumber,
                                  int timeEndRound) override {
    calls.push_back("PVPEvent.LogPVPPlayerKillBattleMode(" + Shown(arena) + ", " + Shown(stageName) + ", " +
                    Shown(killerNumber) + ", " + Shown(timeEndRound) + ")");
  }
  void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                    const std::string& status) override {
    calls.push_back("PVPEvent.LogAIProfile(" + Shown(profileName) + ", " + Shown(advantageState) + ", " +
                    Shown(status) + ")");
  }
  void Streak(const std::string& status, int count) override {
    calls.push_back("PVPEvent.Streak(" + Shown(status) + ", " + Shown(count) + ")");
  }
  void Ranking(int rank, int daysSinceInstall) override {
    calls.push_back("PVPEvent.Ranking(" + Shown(rank) + ", " + Shown(daysSinceInstall) + ")");
  }
  void PlayWithoutAttack() override { calls.push_back("PVPEvent.PlayWithoutAttack(" + std::string() + ")"); }
  void PlayWithFullSlot(const std::string& mode) override {
    calls.push_back("PVPEvent.PlayWithFullSlot(" + Shown(mode) + ")");
  }
  void LogPlayWithBoss(int arenaCurrent, const std::string& mode, const std::string& specialBot) override {
    calls.push_back("PVPEvent.LogPlayWithBoss(" + Shown(arenaCurrent) + ", " + Shown(mode) + ", " + Shown(specialBot) +
                    ")");
  }
  void LogPVPBotDeadth(const std::string& mode, const std::string& stageName, const std::string& whoDie,
                       const std::string& causeOfDeath) override {
    calls.push_back("PVPEvent.LogPVPBotDeadth(" + Shown(mode) + ", " + Shown(stageName) + ", " + Shown(whoDie) + ", " +
                    Shown(causeOfDeath) + ")");
  }
  void LogQuitCheck(const std::string& mode, const std::string& stageName, const std::string& mainPhase,
                    const std::string& subPhase) override {
    calls.push_back("PVPEvent.LogQuitCheck(" + Shown(mode) + ", " + Shown(stageName) + ", " + Shown(mainPhase) + ", " +
                    Shown(subPhase) + ")");
  }
  void LogBattleStatus(const std::string& status, int arena, const std::string& combination, int time,
                       float timePlayed) override {
    calls.push_back("PVPEvent.LogBattleStatus(" + Shown(status) + ", " + Shown(arena) + ", " + Shown(combination) +
                    ", " + Shown(time) + ", " + Shown(timePlayed) + ")");
  }
  void LogFlipTiming(int arenaIndex, const std::string& status) override {
    calls.push_back("PVPEvent.LogFlipTiming(" + Shown(arenaIndex) + ", " + Shown(status) + ")");
  }
  void ConsumeResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override {
    calls.push_back("ResourceEvent.ConsumeResource(" + Shown(itemType) + ", " + Shown(itemId) + ", " +
                    Shown(resourceCurrency) + ", " + Shown(amount) + ")");
  }
  void AcquireResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override {
    calls.push_back("ResourceEvent.AcquireResource(" + Shown(itemType) + ", " + Shown(itemId) + ", " +
                    Shown(resourceCurrency) + ", " + Shown(amount) + ")");
  }
  void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) override {
    calls.push_back("AdEvents.InterstitialAdShowed(" + Shown(location) + ", " + Shown(parameters) + ")");
  }
  void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) override {
    calls.push_back("AdEvents.RewardedAdCompleted(" + Shown(location) + ", " + Shown(parameters) + ")");
  }
  void CustomShowInterstitialAdCompleted(const std::string& adsPlacement) override {
    calls.push_back("AdEvents.CustomShowInterstitialAdCompleted(" + Shown(adsPlacement) + ")");
  }
  void CustomRewardReceivedInterstitialAdCompleted(const std::string& adsPlacement) override {
    calls.push_back("AdEvents.CustomRewardReceivedInterstitialAdCompleted(" + Shown(adsPlacement) + ")");
  }
  void CustomRewardedAdCompleted(const std::string& adsPlacement) override {
    calls.push_back("AdEvents.CustomRewardedAdCompleted(" + Shown(adsPlacement) + ")");
  }
  void DesignAdsEvent(const std::string& eventName) override {
    calls.push_back("AdEvents.DesignAdsEvent(" + Shown(eventName) + ")");
  }
  void IAPPurchaseComplete(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemId, const std::string& cartType,
                           const SharedAnalyticsParameters& parameters) override {
    calls.push_back("IAPEvent.IAPPurchaseComplete(" + Shown(currency) + ", " + Shown(amount) + ", " + Shown(itemType) +
                    ", " + Shown(itemId) + ", " + Shown(cartType) + ", " + Shown(parameters) + ")");
  }
  void CustomIAPPurchaseComplete(const std::string& productName, const std::string& type) override {
    calls.push_back("IAPEvent.CustomIAPPurchaseComplete(" + Shown(productName) + ", " + Shown(type) + ")");
  }
  void TeamDeathMatchSurrender(int arena, int matchCount, int score) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchSurrender(" + Shown(arena) + ", " + Shown(matchCount) + ", " +
                    Shown(score) + ")");
  }
  void TeamDeathMatchUserKillCount(const std::string& status, int arena, int killCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchUserKillCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(killCount) + ", " + Shown(matchCount) + ")");
  }
  void TeamDeathMatchTeamKillCount(const std::string& status, int arena, int killCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchTeamKillCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(killCount) + ", " + Shown(matchCount) + ")");
  }
  void TeamDeathMatchUserAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchUserAssistCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(assistCount) + ", " + Shown(matchCount) + ")");
  }
  void TeamDeathMatchTeamAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchTeamAssistCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(assistCount) + ", " + Shown(matchCount) + ")");
  }
  void TeamDeathMatchUserDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchUserDeathCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(deathCount) + ", " + Shown(matchCount) + ")");
  }
  void TeamDeathMatchTeamDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override {
    calls.push_back("BCDesignEvent.TeamDeathMatchTeamDeathCount(" + Shown(status) + ", " + Shown(arena) + ", " +
                    Shown(deathCount) + ", " + Shown(matchCount) + ")");
  }
  void BCUpgrade(const std::string& status, const std::string& itemName, int arena, int upgradeStepIndex) override {
    calls.push_back("BCDesignEvent.BCUpgrade(" + Shown(status) + ", " + Shown(itemName) + ", " + Shown(arena) + ", " +
                    Shown(upgradeStepIndex) + ")");
  }
  void UnlockNewItem(int arena, const std::string& itemType, const std::string& itemName) override {
    calls.push_back("BCDesignEvent.UnlockNewItem(" + Shown(arena) + ", " + Shown(itemType) + ", " + Shown(itemName) +
                    ")");
  }
  void PlayWithUnequippedSlot(int unuquippedSlotCount) override {
    calls.push_back("BCDesignEvent.PlayWithUnequippedSlot(" + Shown(unuquippedSlotCount) + ")");
  }
  void TeamDeathmatch(const std::string& status, int arena, int time, int score) override {
    calls.push_back("BCProgressionEvent.TeamDeathmatch(" + Shown(status) + ", " + Shown(arena) + ", " + Shown(time) +
                    ", " + Shown(score) + ")");
  }

  /// The calls since the last `Take`.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;

 private:
  ENGINE_TYPE(CaptureService, AnalyticsService);
};

}  // namespace qz
