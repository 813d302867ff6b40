/*
 * Game code reaches this service through sixteen small logger interfaces, so a caller can hold one
 * family's `ILogger` without knowing the analytics library. A call lands in an override, and the
 * two private `Design` helpers hand finished event ids to `library_`. The shared state is
 * `groupName`, the text that marks the test group, and the library wrapper itself. `groupName`
 * starts out empty, so ids that use it depend on it being filled first. Part of an event's meaning
 * lies in which method is called and in the order of its arguments, because neighbouring
 * parameters often have the same type.
 */
#pragma once

#include "game/analytics/families/design_event.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/main_ui.h"
#include "game/analytics/families/progression_event.h"
#include "game/analytics/families/pvp_event.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/families/shooter_families.h"
#include "game/analytics/services/analytics_libraries.h"

namespace qz {

/// The game's service for the game-analytics library: every family but the named events. It builds each event's id
/// from fixed words, the A/B-test group read when it was made, and the call's values; many calls send nothing.
class QZGameAnalyticsService : public AnalyticsService,
                               public QZAnalyticsEvents::ResourceEvent::ILogger,
                               public QZAnalyticsEvents::AdEvents::ILogger,
                               public QZAnalyticsEvents::IAPEvent::ILogger,
                               public QZAnalyticsEvents::FightingEvent::ILogger,
                               public QZAnalyticsEvents::PVPEvent::ILogger,
                               public QZAnalyticsEvents::FTUEEvent::ILogger,
                               public QZAnalyticsEvents::ClickButtonEvent::ILogger,
                               public QZAnalyticsEvents::UpgradableEvent::ILogger,
                               public QZAnalyticsEvents::TrophyRoadEvent::ILogger,
                               public QZAnalyticsEvents::BossEvent::ILogger,
                               public QZAnalyticsEvents::CharacterUIEvent::ILogger,
                               public QZAnalyticsEvents::MainUI::ILogger,
                               public QZAnalyticsEvents::DesignEvent::ILogger,
                               public QZAnalyticsEvents::ProgressionEvent::ILogger,
                               public QZAnalyticsEvents::BCDesignEvent::ILogger,
                               public QZAnalyticsEvents::BCProgressionEvent::ILogger {
 public:
  /// The ad network that serves the game's ads, named in every ad event.
  static constexpr const char* kAdSdkName = "local";

  /// Sends nothing: this service has no generic named events.
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

  /// The placement of a rewarded video: "RV", the group, the location's segment and `adsLocation`; "None" for a
  /// location without a segment.
  std::string ToGAAdsLocation(AdsLocation location, const std::string& adsLocation) const;
  void GANewDesignEvent(const std::string& eventName) const;
  // An integer argument also selects this overload and is converted, so 3 arrives as 3.0f. A float
  // holds whole numbers exactly only up to 16,777,216; larger counts may be rounded.
  void GANewDesignEvent(const std::string& eventName, float value) const;
  // Returns a reference to the member, not a copy: it shows later changes to the name and must not
  // be kept longer than the service lives.
  const std::string& GroupName() const { return groupName; }

  // Currency, ads and purchases.
  void ConsumeResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override;
  // Takes the same list as `ConsumeResource`, so the direction of the flow is told by the method,
  // not by an argument. The three texts go in the order item type, item id, currency; the compiler
  // accepts them in any order.
  void AcquireResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override;
  void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) override;
  void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) override;
  // The three `Custom` ad calls take a placement as one text. Unlike the two calls above they get
  // no location and no parameter list, so their arguments hold nothing to fill numbered
  // placeholders with.
  void CustomShowInterstitialAdCompleted(const std::string& adsPlacement) override;
  void CustomRewardReceivedInterstitialAdCompleted(const std::string& adsPlacement) override;
  void CustomRewardedAdCompleted(const std::string& adsPlacement) override;
  void DesignAdsEvent(const std::string& eventName) override;
  // `amount` is a whole number, so a fractional price is cut when passed: 4.99 becomes 4. Callers
  // must choose a unit in which the price is an integer.
  void IAPPurchaseComplete(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemId, const std::string& cartType,
                           const SharedAnalyticsParameters& parameters) override;
  void CustomIAPPurchaseComplete(const std::string& productName, const std::string& type) override;

  // Fights, tutorials, clicks, upgrades, the trophy road, bosses, the character screen.
  void LogSkillPerformedCount(int formIndex, int skillIndex, int count) override;
  void LogFTUEEvent(int status, const std::string& type, const std::string& step) override;
  void ClickButton(const std::string& buttonName, int clickTimes) override;
  // The step comes before the arena here: step 2 in arena 4 ends the call with 2, 4. `BCUpgrade`
  // takes the same two numbers the other way round.
  void Upgrade(const std::string& type, const std::string& name, int formIndex, int upgradeStepIndex,
               int currentArena) override;
  // Has neither the item type nor the form index that `Upgrade` takes, but keeps its order of
  // step, then arena.
  void LogCalcUpgrade(const std::string& name, int upgradeStepIndex, int currentArena) override;
  // Three integers follow the texts: count, milestone, arena. Swapping them still compiles, so
  // check the order at each call.
  void Owned(const std::string& type, const std::string& status, int count, int currentMilestone,
             int currentArena) override;
  void ReachMilestone(const std::string& status, int trophyMilestonesID, int daysSinceInstall,
                      int valueTimeFollowingMistone) override;
  // The score is text while the match time is a float, so the caller formats the score and may
  // pass the time with its fraction.
  void LogBossFight(const std::string& status, int arenaIndex, int bossID, const std::string& overrallScore,
                    float timeCompletedMatch) override;
  void LogBossFightStreak(int bossID, int streak) override;
  void LogRevivePopup(const std::string& bossName, const std::string& status) override;
  void LogFeatureUsed(const std::string& feature, int value) override;

  // Matches.
  void UnlockPVP(const std::string& status, int arena, int daysSinceInstall, int valueTimeFollowingArena) override;
  void UnlockBattlePvP(int daysSinceInstall) override;
  // The count comes first and the days second: `Match(10, 3)` means a count of 10 on day 3 after
  // install. `Ranking` likewise puts its own value before the days.
  void Match(int count, int daysSinceInstall) override;
  void LogPVPStatus(const std::string& status, int arena, int timesPlayed) override;
  // Differs from `LogPVPVictoryOrDefeated` by the `combination` text between the arena and the two
  // integers. The integers keep the same order in both: times played, then the time at the end of
  // the round.
  void LogSinglePVP(const std::string& status, int arena, const std::string& combination, int timesPlayed,
                    int timeEndRound) override;
  void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed, int timeEndRound) override;
  // All four arguments are integers, so a wrong order gives a valid call with wrong data. The
  // order is arena, placing, times, milestone.
  void LogBattleInteraction(int arena, int playerTop, int times, int interactionMilestones) override;
  void LogPVPPlayerKillBattleMode(int arena, const std::string& stageName, int killerNumber, int timeEndRound) override;
  void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                    const std::string& status) override;
  void Streak(const std::string& status, int count) override;
  void Ranking(int rank, int daysSinceInstall) override;
  void PlayWithoutAttack() override;
  void PlayWithFullSlot(const std::string& mode) override;
  void LogPlayWithBoss(int arenaCurrent, const std::string& mode, const std::string& specialBot) override;
  // Four texts in a row: where the death happened (mode, stage), then who died, then the cause.
  // `LogQuitCheck` also opens with mode and stage, but follows them with the main and the sub
  // phase.
  void LogPVPBotDeadth(const std::string& mode, const std::string& stageName, const std::string& whoDie,
                       const std::string& causeOfDeath) override;
  void LogQuitCheck(const std::string& mode, const std::string& stageName, const std::string& mainPhase,
                    const std::string& subPhase) override;
  // `time` is an integer and `timePlayed` a float, and each converts silently to the other. With
  // 90 and 61.5f swapped, `time` would receive 61 and lose the half.
  void LogBattleStatus(const std::string& status, int arena, const std::string& combination, int time,
                       float timePlayed) override;
  void LogFlipTiming(int arenaIndex, const std::string& status) override;

  // The main screen.
  void LogOpenBox(int arenaIndex, int boxNumber, const std::string& openStatus, const std::string& location) override;
  void LogPopupStarterPack(const std::string& popupName, const std::string& operation,
                           const std::string& status) override;
  void LogFullBoxSlot() override;
  void LogCollectBox(int arenaIndex, const std::string& mode, const std::string& boxType,
                     const std::string& slotState) override;
  void LogBossOutEnergy(const std::string& bossName) override;
  void LogBossOutEnergyAlert(const std::string& bossName, const std::string& status) override;
  void LogPowerDilemma(const std::string& popupName, const std::string& operation, const std::string& status) override;
  // Takes the popup name, operation and status in the order used by `LogPopupStarterPack` and
  // `LogPowerDilemma`, with the arena index in front.
  void LogPopupGroup(int arenaIndex, const std::string& popupName, const std::string& operation,
                     const std::string& status) override;
  void LogRVShow(int arenaIndex, const std::string& rvName, const std::string& location) override;

  // Design moments.
  void HotOfferBuy(int arenaIndex, const std::string& currency, const std::string& offer) override;
  void BossFightUnlock(int bossID) override;
  // The arena the player is in comes first, the one picked second: `BattlePvPChooseArena(3, 2)` is
  // a player in arena 3 who picks arena 2.
  void BattlePvPChooseArena(int currentArena, int arenaChoosen) override;
  // This call and the next two share one parameter list. Which part was used, body, front or
  // upper, is told only by the method chosen.
  void BodyUsedDesignEvent(int trophyMilestonesID, const std::string& mode, const std::string& bodyName) override;
  void FrontWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& frontName) override;
  void UpperWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& UpperName) override;
  void LeagueRankDesignEvent(int weekID, const std::string& divisionID, int rankRange,
                             int playedTimeToReachRank) override;
  // The four mission calls have identical parameters, so the kind of mission is carried by the
  // method alone. A new kind needs its own method in the interface and an override here.
  void PreludeMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                 const std::string& missionDifficulty) override;
  void TodayMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                               const std::string& missionDifficulty) override;
  void WeeklyMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override;
  void SeasonMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override;
  // The four skill calls differ only in name, which fixes both duel or battle and equipped or
  // used. `isOpponentUseSkill` is text, not a bool, so the caller supplies the wording, and it
  // should be the same in all four.
  void SkillUsageDuelEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                        const std::string& isOpponentUseSkill, int value) override;
  void SkillUsageDuelUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                     const std::string& isOpponentUseSkill, int value) override;
  void SkillUsageBattleEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                          const std::string& isOpponentUseSkill, int value) override;
  void SkillUsageBattleUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                       const std::string& isOpponentUseSkill, int value) override;
  void MissedEquipSkillDesignEvent(int milestone) override;

  // Progression.
  void ClaimBossProgressionEvent(const std::string& status, int bossID, const std::string& type) override;
  void WinStreakProgressionEvent(const std::string& status, int milestoneIndex, int currentTrophyMilestone) override;
  void PiggyBankProgressionEvent(const std::string& status, int currentArena, int level) override;
  void SeasonProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID,
                              int playedTimeToCompleteAMilestone) override;
  // Takes the same leading values as `SeasonProgressionEvent` but no played time, so a call that
  // drops its last argument must also change method.
  void MissionRoundProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID) override;
  void EnterSeasonTabProgressionEvent(const std::string& status, int currentArena,
                                      const std::string& missionStatus) override;
  void BuySkinProgressionEvent(const std::string& status, const std::string& partname_SkinID,
                               const std::string& currentcyType) override;
  // `divisionID` is an integer here but text in `LeagueRankDesignEvent`; a caller that reports
  // both has to convert it for one of them.
  void LeaguePromotionProgressionEvent(const std::string& status, int weeklyID, int divisionID) override;
  void LogProgressionEvent(const std::string& status, const std::string& content) override;
  // The currency is a `CurrencyType` here and in `SourceProgressionEvent`, with a whole amount.
  // `ConsumeResource` and `AcquireResource` take the currency as text and a float amount, so the
  // two pairs are not interchangeable.
  void SinkProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                            int amount) override;
  void SourceProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                              int amount) override;
  void StageProgressionEvent(const std::string& status, const std::string& stageID, const std::string& difficulty,
                             int playedTime) override;
  void LadderedOfferProgressionEvent(const std::string& status, const std::string& set,
                                     const std::string& pack) override;

  // The shooter mode.
  void TeamDeathMatchSurrender(int arena, int matchCount, int score) override;
  // In these six count calls the counted value precedes `matchCount`: 5 kills with a match count
  // of 12 end in 5, 12. `TeamDeathMatchSurrender` instead puts `matchCount` before its score.
  void TeamDeathMatchUserKillCount(const std::string& status, int arena, int killCount, int matchCount) override;
  void TeamDeathMatchTeamKillCount(const std::string& status, int arena, int killCount, int matchCount) override;
  void TeamDeathMatchUserAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override;
  void TeamDeathMatchTeamAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override;
  void TeamDeathMatchUserDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override;
  void TeamDeathMatchTeamDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override;
  // Arena first, then step, the reverse of `Upgrade`: arena 4 and step 2 end the call with 4, 2.
  void BCUpgrade(const std::string& status, const std::string& itemName, int arena, int upgradeStepIndex) override;
  void UnlockNewItem(int arena, const std::string& itemType, const std::string& itemName) override;
  void PlayWithUnequippedSlot(int unuquippedSlotCount) override;
  void TeamDeathmatch(const std::string& status, int arena, int time, int score) override;

 private:
  // Names `AnalyticsService` alone as the base; the sixteen logger interfaces are plain C++ bases
  // that the macro is not told about.
  ENGINE_TYPE(QZGameAnalyticsService, AnalyticsService);
  // Private, so code holding this type cannot call it directly; it is reached by virtual dispatch
  // through the base.
  void OnCreate() override;
  /// The placement of an ad by location: `ToGAAdsLocation` with the first parameter, whose numbered placeholders then
  /// take the parameters.
  std::string AdPlacement(AdsLocation location, const std::vector<std::string>& parameters) const;
  void Design(const std::string& eventId) const { library_.Design(eventId); }
  // For whole numbers. A float passed here is first cut to an integer, 2.7f being sent as 2.0f, so
  // a fractional value has to go to `library_.Design` directly.
  void Design(const std::string& eventId, int value) const { library_.Design(eventId, static_cast<float>(value)); }

  std::string groupName;
  // Each service object owns its wrapper, built after `groupName` and destroyed before it. The
  // helpers above are const, so they can call only what the wrapper offers on a const object.
  GameAnalyticsLibrary library_{"QZGameAnalyticsService"};
};

}  // namespace qz
