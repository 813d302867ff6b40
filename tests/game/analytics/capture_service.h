/*
 * Turns analytics calls into lines of text that a test can compare. One service implements the
 * logger interfaces of many families, and its overrides hand an operation name and their arguments
 * to one private writer. The writer picks a `Shown` overload by each argument's type, joins the
 * results and appends the line to a list, so the lines stand in call order. Taking the list
 * empties it, which lets a test look at one step at a time. Arguments become text during the call,
 * so later changes to them do not reach a line already written.
 */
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

// The quotes tell a text from a number: the text 7 is shown as "7", the integer as 7. An empty
// text still gives two quotes, which the joining code below relies on. Quotes inside the text are
// not escaped.
inline std::string Shown(const std::string& text) { return "\"" + text + "\""; }
// The numeric overloads need an exact type. A `double` or a 64-bit integer converts equally well
// to `int`, `float` and `bool`, so passing one is ambiguous and does not compile.
inline std::string Shown(int value) { return std::to_string(value); }
// Formatting with fmt gives the shortest digits that read back as the same float, so 2.5 is shown
// as 2.5, where `std::to_string` would give 2.500000.
inline std::string Shown(float value) { return fmt::format("{}", value); }
// A bare string literal would land here and be shown as true, because the conversion from pointer
// to `bool` ranks above building a `std::string`. Hand over a `std::string` when text is meant.
inline std::string Shown(bool value) { return value ? "true" : "false"; }
// Limited to described enumerations, so that other types without an overload of their own do not
// end up in `EnumName`.
template <DescribedEnum E>
std::string Shown(E value) {
  // The name stays without quotes, which sets an enumeration value apart from a text with the same
  // letters.
  return EnumName(value);
}
// Entries are joined by a comma without a space, unlike the arguments of a call, which get a comma
// and a space. An empty list gives [].
inline std::string Shown(const std::vector<std::string>& texts) {
  std::string all;
  // An empty `all` marks the first entry. This holds even for empty texts, since each adds its
  // quotes: the entries "" and "a" give ["","a"], with the comma in place.
  for (const std::string& text : texts) all += (all.empty() ? "" : ",") + Shown(text);
  return "[" + all + "]";
}
// Shows whichever alternative the value holds by that type's own overload, so a parameter looks
// the same as a direct argument of its type. The overloads for built-in and standard types must
// stand above this function: inside the generic lambda, argument-dependent lookup does not search
// this namespace for them.
inline std::string Shown(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return Shown(held); }, value.held());
}
// A null pointer gives none and an existing but empty set gives {}, so a test can tell the two
// apart. Otherwise a set with arena 2 and mode duel gives {arena=2, mode="duel"}, the entries
// following the container's own order.
inline std::string Shown(const SharedAnalyticsParameters& parameters) {
  if (!parameters) return "none";
  std::string all;
  // Keys are written without quotes and values through the overload above, so quotes after the
  // equals sign mean that the value is a text.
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
  // Comes from the service base and not from a family, so its line has no family before the name.
  // The parameters are left out of the line: a test that compares it checks the key alone.
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters&) override {
    Note("SendEventLog", eventKey);
  }
  // The operation is typed by hand here and in the other overrides. `override` makes the compiler
  // check the signature, but nothing checks this text, so a rename must be repeated in it. A call
  // with 2, gems and starter gives DesignEvent.HotOfferBuy(2, "gems", "starter").
  void HotOfferBuy(int arenaIndex, const std::string& currency, const std::string& offer) override {
    Note("DesignEvent.HotOfferBuy", arenaIndex, currency, offer);
  }
  void BossFightUnlock(int bossID) override { Note("DesignEvent.BossFightUnlock", bossID); }
  // Both arguments are integers, so their position alone says which is which: the current arena
  // comes first, then the chosen one. Swapping them would still compile.
  void BattlePvPChooseArena(int currentArena, int arenaChoosen) override {
    Note("DesignEvent.BattlePvPChooseArena", currentArena, arenaChoosen);
  }
  void BodyUsedDesignEvent(int trophyMilestonesID, const std::string& mode, const std::string& bodyName) override {
    Note("DesignEvent.BodyUsedDesignEvent", trophyMilestonesID, mode, bodyName);
  }
  void FrontWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& frontName) override {
    Note("DesignEvent.FrontWeaponUsedDesignEvent", trophyMilestonesID, mode, frontName);
  }
  void UpperWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                  const std::string& UpperName) override {
    Note("DesignEvent.UpperWeaponUsedDesignEvent", trophyMilestonesID, mode, UpperName);
  }
  // The division is a text here and shows in quotes, while `LeaguePromotionProgressionEvent` takes
  // it as an integer and shows it bare. An expected line has to follow the form of its own
  // operation.
  void LeagueRankDesignEvent(int weekID, const std::string& divisionID, int rankRange,
                             int playedTimeToReachRank) override {
    Note("DesignEvent.LeagueRankDesignEvent", weekID, divisionID, rankRange, playedTimeToReachRank);
  }
  // This and the three mission operations after it have the same parameter types, so the name in
  // the text is all that tells their lines apart. A name copied from a neighbour would compile and
  // report the wrong kind of mission.
  void PreludeMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                 const std::string& missionDifficulty) override {
    Note("DesignEvent.PreludeMissionDesignEvent", status, seasonID, missionID, missionDifficulty);
  }
  void TodayMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                               const std::string& missionDifficulty) override {
    Note("DesignEvent.TodayMissionDesignEvent", status, seasonID, missionID, missionDifficulty);
  }
  void WeeklyMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override {
    Note("DesignEvent.WeeklyMissionDesignEvent", status, seasonID, missionID, missionDifficulty);
  }
  void SeasonMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                const std::string& missionDifficulty) override {
    Note("DesignEvent.SeasonMissionDesignEvent", status, seasonID, missionID, missionDifficulty);
  }
  // `isOpponentUseSkill` is a text in the four skill usage operations, so it is written in quotes
  // exactly as the caller spelled it, not as a bare true or false.
  void SkillUsageDuelEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                        const std::string& isOpponentUseSkill, int value) override {
    Note("DesignEvent.SkillUsageDuelEquipedDesignEvent", status, milestone, skillName, isOpponentUseSkill, value);
  }
  void SkillUsageDuelUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                     const std::string& isOpponentUseSkill, int value) override {
    Note("DesignEvent.SkillUsageDuelUsedDesignEvent", status, milestone, skillName, isOpponentUseSkill, value);
  }
  void SkillUsageBattleEquipedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                          const std::string& isOpponentUseSkill, int value) override {
    Note("DesignEvent.SkillUsageBattleEquipedDesignEvent", status, milestone, skillName, isOpponentUseSkill, value);
  }
  void SkillUsageBattleUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                       const std::string& isOpponentUseSkill, int value) override {
    Note("DesignEvent.SkillUsageBattleUsedDesignEvent", status, milestone, skillName, isOpponentUseSkill, value);
  }
  void MissedEquipSkillDesignEvent(int milestone) override {
    Note("DesignEvent.MissedEquipSkillDesignEvent", milestone);
  }
  // The mission number is an argument of its own and stands before the parameter set. The complete
  // and failed operations have no such argument, so a number for them can show only inside the
  // braces.
  void SendEventMissionStarted(int missionID, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.SendEventMissionStarted", missionID, parameters);
  }
  void SendEventMissionComplete(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.SendEventMissionComplete", parameters);
  }
  void SendEventMissionFailed(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.SendEventMissionFailed", parameters);
  }
  void LogMiniLevelStarted(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogMiniLevelStarted", parameters);
  }
  // Without arguments the writer's fold has nothing to run over and the brackets stay empty:
  // FireBaseEvent.LogMiniLevelCompleted().
  void LogMiniLevelCompleted() override { Note("FireBaseEvent.LogMiniLevelCompleted"); }
  void LogMiniLevelFailed() override { Note("FireBaseEvent.LogMiniLevelFailed"); }
  void LogArenaStarted(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogArenaStarted", parameters);
  }
  void LogArenaCompleted(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogArenaCompleted", parameters);
  }
  void LogItemEquip(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogItemEquip", parameters);
  }
  void LogItemUpgrade(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogItemUpgrade", parameters);
  }
  void LogTutorial(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogTutorial", parameters);
  }
  void LogBossMenu(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogBossMenu", eventName, parameters);
  }
  // Shares its name with the boss family's operation further down. The parameter lists differ, so
  // the two are separate overloads with separate prefixes. Were the lists equal, one function
  // would override both bases and the line could not tell which family was called.
  void LogBossFight(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogBossFight", eventName, parameters);
  }
  void LogBoxAvailable(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogBoxAvailable", parameters);
  }
  void LogBoxOpen(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogBoxOpen", parameters);
  }
  // The event name is the first argument, not part of the operation, so different battle royale
  // events share the text before the bracket and differ inside it.
  void LogBattleRoyale(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogBattleRoyale", eventName, parameters);
  }
  void LogCurrencyTransaction(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogCurrencyTransaction", parameters);
  }
  void LogFlip(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogFlip", eventName, parameters);
  }
  void LogUpgradeNowShown(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogUpgradeNowShown", parameters);
  }
  void LogUpgradeNowClicked(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogUpgradeNowClicked", parameters);
  }
  void LogPopupAction(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogPopupAction", parameters);
  }
  void LogIAPLocationPurchased(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogIAPLocationPurchased", parameters);
  }
  void LogTrophyChange(const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.LogTrophyChange", parameters);
  }
  // The caller's event name is written as given, in quotes. A null parameter set still fills its
  // place, as in FireBaseEvent.CustomLogEvent("opened", none).
  void CustomLogEvent(const std::string& eventName, const SharedAnalyticsParameters& parameters) override {
    Note("FireBaseEvent.CustomLogEvent", eventName, parameters);
  }
  // Three integers in a row: form, skill, count. Form 1, skill 2 and 5 uses give (1, 2, 5), and
  // only the order carries the meaning.
  void LogSkillPerformedCount(int formIndex, int skillIndex, int count) override {
    Note("FightingEvent.LogSkillPerformedCount", formIndex, skillIndex, count);
  }
  void LogFeatureUsed(const std::string& feature, int value) override {
    Note("CharacterUIEvent.LogFeatureUsed", feature, value);
  }
  // The status is an integer in this family and shows without quotes, while the operations that
  // take a status as text show it in quotes.
  void LogFTUEEvent(int status, const std::string& type, const std::string& step) override {
    Note("FTUEEvent.LogFTUEEvent", status, type, step);
  }
  void ClickButton(const std::string& buttonName, int clickTimes) override {
    Note("ClickButtonEvent.ClickButton", buttonName, clickTimes);
  }
  void Upgrade(const std::string& type, const std::string& name, int formIndex, int upgradeStepIndex,
               int currentArena) override {
    Note("UpgradableEvent.Upgrade", type, name, formIndex, upgradeStepIndex, currentArena);
  }
  // Carries neither a type nor a form index, unlike `Upgrade`, so the name is its first argument.
  void LogCalcUpgrade(const std::string& name, int upgradeStepIndex, int currentArena) override {
    Note("UpgradableEvent.LogCalcUpgrade", name, upgradeStepIndex, currentArena);
  }
  void Owned(const std::string& type, const std::string& status, int count, int currentMilestone,
             int currentArena) override {
    Note("UpgradableEvent.Owned", type, status, count, currentMilestone, currentArena);
  }
  void ReachMilestone(const std::string& status, int trophyMilestonesID, int daysSinceInstall,
                      int valueTimeFollowingMistone) override {
    Note("TrophyRoadEvent.ReachMilestone", status, trophyMilestonesID, daysSinceInstall, valueTimeFollowingMistone);
  }
  // The boss family's overload of `LogBossFight`. The score is a text and the time a float, so a
  // call can end in "A", 12.5 with quotes around the score only.
  void LogBossFight(const std::string& status, int arenaIndex, int bossID, const std::string& overrallScore,
                    float timeCompletedMatch) override {
    Note("BossEvent.LogBossFight", status, arenaIndex, bossID, overrallScore, timeCompletedMatch);
  }
  void LogBossFightStreak(int bossID, int streak) override { Note("BossEvent.LogBossFightStreak", bossID, streak); }
  void LogRevivePopup(const std::string& bossName, const std::string& status) override {
    Note("BossEvent.LogRevivePopup", bossName, status);
  }
  void LogOpenBox(int arenaIndex, int boxNumber, const std::string& openStatus, const std::string& location) override {
    Note("MainUI.LogOpenBox", arenaIndex, boxNumber, openStatus, location);
  }
  // Takes the same three texts as `LogPowerDilemma`, while `LogPopupGroup` puts an arena number
  // before them.
  void LogPopupStarterPack(const std::string& popupName, const std::string& operation,
                           const std::string& status) override {
    Note("MainUI.LogPopupStarterPack", popupName, operation, status);
  }
  void LogFullBoxSlot() override { Note("MainUI.LogFullBoxSlot"); }
  void LogCollectBox(int arenaIndex, const std::string& mode, const std::string& boxType,
                     const std::string& slotState) override {
    Note("MainUI.LogCollectBox", arenaIndex, mode, boxType, slotState);
  }
  void LogBossOutEnergy(const std::string& bossName) override { Note("MainUI.LogBossOutEnergy", bossName); }
  void LogBossOutEnergyAlert(const std::string& bossName, const std::string& status) override {
    Note("MainUI.LogBossOutEnergyAlert", bossName, status);
  }
  void LogPowerDilemma(const std::string& popupName, const std::string& operation, const std::string& status) override {
    Note("MainUI.LogPowerDilemma", popupName, operation, status);
  }
  void LogPopupGroup(int arenaIndex, const std::string& popupName, const std::string& operation,
                     const std::string& status) override {
    Note("MainUI.LogPopupGroup", arenaIndex, popupName, operation, status);
  }
  void LogRVShow(int arenaIndex, const std::string& rvName, const std::string& location) override {
    Note("MainUI.LogRVShow", arenaIndex, rvName, location);
  }
  void ClaimBossProgressionEvent(const std::string& status, int bossID, const std::string& type) override {
    Note("ProgressionEvent.ClaimBossProgressionEvent", status, bossID, type);
  }
  // The milestone within the streak comes before the trophy milestone. Both are integers, so an
  // exchange shows only in the values of the line.
  void WinStreakProgressionEvent(const std::string& status, int milestoneIndex, int currentTrophyMilestone) override {
    Note("ProgressionEvent.WinStreakProgressionEvent", status, milestoneIndex, currentTrophyMilestone);
  }
  void PiggyBankProgressionEvent(const std::string& status, int currentArena, int level) override {
    Note("ProgressionEvent.PiggyBankProgressionEvent", status, currentArena, level);
  }
  void SeasonProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID,
                              int playedTimeToCompleteAMilestone) override {
    Note("ProgressionEvent.SeasonProgressionEvent", status, seasonID, SeasonPassMilestonesID,
         playedTimeToCompleteAMilestone);
  }
  void MissionRoundProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID) override {
    Note("ProgressionEvent.MissionRoundProgressionEvent", status, seasonID, SeasonPassMilestonesID);
  }
  void EnterSeasonTabProgressionEvent(const std::string& status, int currentArena,
                                      const std::string& missionStatus) override {
    Note("ProgressionEvent.EnterSeasonTabProgressionEvent", status, currentArena, missionStatus);
  }
  // Part and skin arrive together in one text, which is written whole and not taken apart.
  void BuySkinProgressionEvent(const std::string& status, const std::string& partname_SkinID,
                               const std::string& currentcyType) override {
    Note("ProgressionEvent.BuySkinProgressionEvent", status, partname_SkinID, currentcyType);
  }
  void LeaguePromotionProgressionEvent(const std::string& status, int weeklyID, int divisionID) override {
    Note("ProgressionEvent.LeaguePromotionProgressionEvent", status, weeklyID, divisionID);
  }
  void LogProgressionEvent(const std::string& status, const std::string& content) override {
    Note("ProgressionEvent.LogProgressionEvent", status, content);
  }
  // The currency is an enumeration here and shows as a bare name, while the resource family takes
  // its currency as text and shows it in quotes. The amount is an integer here and a float there.
  void SinkProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                            int amount) override {
    Note("ProgressionEvent.SinkProgressionEvent", status, trophyMilestonesID, currencyType, amount);
  }
  void SourceProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                              int amount) override {
    Note("ProgressionEvent.SourceProgressionEvent", status, trophyMilestonesID, currencyType, amount);
  }
  // The stage is identified by a text, so even a numeric stage shows in quotes, as in "3", while
  // the played time is a bare integer.
  void StageProgressionEvent(const std::string& status, const std::string& stageID, const std::string& difficulty,
                             int playedTime) override {
    Note("ProgressionEvent.StageProgressionEvent", status, stageID, difficulty, playedTime);
  }
  void LadderedOfferProgressionEvent(const std::string& status, const std::string& set,
                                     const std::string& pack) override {
    Note("ProgressionEvent.LadderedOfferProgressionEvent", status, set, pack);
  }
  void UnlockPVP(const std::string& status, int arena, int daysSinceInstall, int valueTimeFollowingArena) override {
    Note("PVPEvent.UnlockPVP", status, arena, daysSinceInstall, valueTimeFollowingArena);
  }
  // Has no status or arena, unlike `UnlockPVP`: after 4 days the line is
  // PVPEvent.UnlockBattlePvP(4).
  void UnlockBattlePvP(int daysSinceInstall) override { Note("PVPEvent.UnlockBattlePvP", daysSinceInstall); }
  void Match(int count, int daysSinceInstall) override { Note("PVPEvent.Match", count, daysSinceInstall); }
  void LogPVPStatus(const std::string& status, int arena, int timesPlayed) override {
    Note("PVPEvent.LogPVPStatus", status, arena, timesPlayed);
  }
  void LogSinglePVP(const std::string& status, int arena, const std::string& combination, int timesPlayed,
                    int timeEndRound) override {
    Note("PVPEvent.LogSinglePVP", status, arena, combination, timesPlayed, timeEndRound);
  }
  void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed, int timeEndRound) override {
    Note("PVPEvent.LogPVPVictoryOrDefeated", status, arena, timesPlayed, timeEndRound);
  }
  // Four integers in a row, so a mix-up in the order would compile. They are written as arena, top
  // place, times and interaction milestone.
  void LogBattleInteraction(int arena, int playerTop, int times, int interactionMilestones) override {
    Note("PVPEvent.LogBattleInteraction", arena, playerTop, times, interactionMilestones);
  }
  void LogPVPPlayerKillBattleMode(int arena, const std::string& stageName, int killerNumber,
                                  int timeEndRound) override {
    Note("PVPEvent.LogPVPPlayerKillBattleMode", arena, stageName, killerNumber, timeEndRound);
  }
  void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                    const std::string& status) override {
    Note("PVPEvent.LogAIProfile", profileName, advantageState, status);
  }
  void Streak(const std::string& status, int count) override { Note("PVPEvent.Streak", status, count); }
  void Ranking(int rank, int daysSinceInstall) override { Note("PVPEvent.Ranking", rank, daysSinceInstall); }
  void PlayWithoutAttack() override { Note("PVPEvent.PlayWithoutAttack"); }
  void PlayWithFullSlot(const std::string& mode) override { Note("PVPEvent.PlayWithFullSlot", mode); }
  void LogPlayWithBoss(int arenaCurrent, const std::string& mode, const std::string& specialBot) override {
    Note("PVPEvent.LogPlayWithBoss", arenaCurrent, mode, specialBot);
  }
  void LogPVPBotDeadth(const std::string& mode, const std::string& stageName, const std::string& whoDie,
                       const std::string& causeOfDeath) override {
    Note("PVPEvent.LogPVPBotDeadth", mode, stageName, whoDie, causeOfDeath);
  }
  void LogQuitCheck(const std::string& mode, const std::string& stageName, const std::string& mainPhase,
                    const std::string& subPhase) override {
    Note("PVPEvent.LogQuitCheck", mode, stageName, mainPhase, subPhase);
  }
  // `time` is an integer and `timePlayed` a float, in this order. With 30 and 12.5 the line ends
  // in 30, 12.5, and exchanging them would cut 12.5 to 12 for a parameter that takes an integer.
  void LogBattleStatus(const std::string& status, int arena, const std::string& combination, int time,
                       float timePlayed) override {
    Note("PVPEvent.LogBattleStatus", status, arena, combination, time, timePlayed);
  }
  void LogFlipTiming(int arenaIndex, const std::string& status) override {
    Note("PVPEvent.LogFlipTiming", arenaIndex, status);
  }
  // The amount is written with the sign it came with. Whether a resource was spent or gained shows
  // in the operation name, not in a minus added here.
  void ConsumeResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override {
    Note("ResourceEvent.ConsumeResource", itemType, itemId, resourceCurrency, amount);
  }
  void AcquireResource(const std::string& itemType, const std::string& itemId, const std::string& resourceCurrency,
                       float amount) override {
    Note("ResourceEvent.AcquireResource", itemType, itemId, resourceCurrency, amount);
  }
  // The location shows as a bare enumeration name and the list in square brackets, so two
  // parameters a and b end the line with ["a","b"]. An empty list still shows as [], which keeps
  // the number of arguments the same.
  void InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) override {
    Note("AdEvents.InterstitialAdShowed", location, parameters);
  }
  void RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) override {
    Note("AdEvents.RewardedAdCompleted", location, parameters);
  }
  void CustomShowInterstitialAdCompleted(const std::string& adsPlacement) override {
    Note("AdEvents.CustomShowInterstitialAdCompleted", adsPlacement);
  }
  void CustomRewardReceivedInterstitialAdCompleted(const std::string& adsPlacement) override {
    Note("AdEvents.CustomRewardReceivedInterstitialAdCompleted", adsPlacement);
  }
  void CustomRewardedAdCompleted(const std::string& adsPlacement) override {
    Note("AdEvents.CustomRewardedAdCompleted", adsPlacement);
  }
  void DesignAdsEvent(const std::string& eventName) override { Note("AdEvents.DesignAdsEvent", eventName); }
  // The parameter set comes last and may be null, which ends the line in none. The amount is
  // written as the integer received, without any conversion for the currency: 499 stays 499.
  void IAPPurchaseComplete(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemId, const std::string& cartType,
                           const SharedAnalyticsParameters& parameters) override {
    Note("IAPEvent.IAPPurchaseComplete", currency, amount, itemType, itemId, cartType, parameters);
  }
  void CustomIAPPurchaseComplete(const std::string& productName, const std::string& type) override {
    Note("IAPEvent.CustomIAPPurchaseComplete", productName, type);
  }
  void TeamDeathMatchSurrender(int arena, int matchCount, int score) override {
    Note("BCDesignEvent.TeamDeathMatchSurrender", arena, matchCount, score);
  }
  // The six count operations for user and team have the same parameter types, so the name in the
  // text is their only mark. The count comes before the match number: 7 kills in match 3 of arena
  // 2 end in 2, 7, 3.
  void TeamDeathMatchUserKillCount(const std::string& status, int arena, int killCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchUserKillCount", status, arena, killCount, matchCount);
  }
  void TeamDeathMatchTeamKillCount(const std::string& status, int arena, int killCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchTeamKillCount", status, arena, killCount, matchCount);
  }
  void TeamDeathMatchUserAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchUserAssistCount", status, arena, assistCount, matchCount);
  }
  void TeamDeathMatchTeamAssistCount(const std::string& status, int arena, int assistCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchTeamAssistCount", status, arena, assistCount, matchCount);
  }
  void TeamDeathMatchUserDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchUserDeathCount", status, arena, deathCount, matchCount);
  }
  void TeamDeathMatchTeamDeathCount(const std::string& status, int arena, int deathCount, int matchCount) override {
    Note("BCDesignEvent.TeamDeathMatchTeamDeathCount", status, arena, deathCount, matchCount);
  }
  // The item name comes before the arena here, while `UnlockNewItem` starts with the arena.
  void BCUpgrade(const std::string& status, const std::string& itemName, int arena, int upgradeStepIndex) override {
    Note("BCDesignEvent.BCUpgrade", status, itemName, arena, upgradeStepIndex);
  }
  void UnlockNewItem(int arena, const std::string& itemType, const std::string& itemName) override {
    Note("BCDesignEvent.UnlockNewItem", arena, itemType, itemName);
  }
  void PlayWithUnequippedSlot(int unuquippedSlotCount) override {
    Note("BCDesignEvent.PlayWithUnequippedSlot", unuquippedSlotCount);
  }
  // The name has a small m in "match", unlike the design family's `TeamDeathMatch` operations.
  // Expected lines are compared letter by letter, so they need this spelling.
  void TeamDeathmatch(const std::string& status, int arena, int time, int score) override {
    Note("BCProgressionEvent.TeamDeathmatch", status, arena, time, score);
  }

  /// The calls since the last `Take`.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  // Holds the lines in call order and grows until `Take` moves them out and leaves an empty list.
  // Reading this field directly leaves the lines in place, so they turn up again in the next
  // `Take`.
  std::vector<std::string> calls;

 private:
  /// Writes "operation(each argument, shown)".
  template <class... Arguments>
  void Note(std::string_view operation, const Arguments&... arguments) {
    // The comma fold runs from left to right, which keeps the arguments in call order. An empty
    // `shown` means that no separator is due yet; a first argument that is an empty text already
    // counts, since it adds two quotes.
    std::string shown;
    ((shown += (shown.empty() ? "" : ", ") + Shown(arguments)), ...);
    // The arguments go in as a value and not as part of the format string, so the braces of a
    // parameter set are copied as they are and not read as placeholders.
    calls.push_back(fmt::format("{}({})", operation, shown));
  }

  // Names the service class as the base; the logger interfaces are not listed here. The matching
  // description in the source file is empty, so it adds no fields.
  ENGINE_TYPE(CaptureService, AnalyticsService);
};

}  // namespace qz
