/*
 * Translates moments of the game into calls of the game-analytics library: progressions of up to
 * three parts, design events whose id is a path split by colons, resource flows, ads and
 * purchases. A typical method builds its text from its arguments and hands it to `library_` or to
 * Design, keeping nothing itself. The shared state is `groupName`, read in OnCreate and joined to
 * many of the ids, so OnCreate has to run before those events are sent. Methods with an empty body
 * accept their event and drop it.
 */
#include "game/analytics/services/qz_game_analytics_service.h"

#include <charconv>

#include "engine/storage/preferences.h"
#include "game/framework/boot/remote_config_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZGameAnalyticsService) {}

namespace {

using Status = GameAnalyticsLibrary::ProgressionStatus;
using Flow = GameAnalyticsLibrary::FlowType;
using AdAction = GameAnalyticsLibrary::AdAction;
using AdType = GameAnalyticsLibrary::AdType;

/// "Start", "Complete" and "Fail" as themselves; any other text as `otherwise`. Exact and case-sensitive.
Status ThreeWay(std::string_view status, Status otherwise) {
  if (status == "Start") return Status::Start;
  if (status == "Complete") return Status::Complete;
  if (status == "Fail") return Status::Fail;
  // The fallback is the caller's because the families differ. For a text such as "Win", the trophy
  // road records Complete, a boss fight Undefined and a stage Start.
  return otherwise;
}

// Everything but the exact text "Start" counts as Complete, and that includes "Fail" and "start".
// It suits only events with no failed outcome; ThreeWay keeps the failures apart.
Status StartOrComplete(std::string_view status) { return status == "Start" ? Status::Start : Status::Complete; }

// Matches have their own words for the outcome. "Complete" and "Fail", which ThreeWay knows, are
// Undefined here.
Status MatchResult(std::string_view status) {
  if (status == "Start") return Status::Start;
  if (status == "Victory") return Status::Complete;
  // Leaving a match is recorded as losing it, so the two cannot be told apart by status
  // afterwards.
  if (status == "Defeated" || status == "Abandon") return Status::Fail;
  return Status::Undefined;
}

// Only 0 is a start; every other number, negative ones included, is Complete.
Status TutorialState(int state) { return state == 0 ? Status::Start : Status::Complete; }

/// The segment that a rewarded video's location adds to its placement; empty for the locations without one.
std::string_view SegmentOf(AdsLocation location) {
  switch (location) {
    case AdsLocation::RV_Multiplier_Rewards_Win_UI:
      // The colons at both ends belong to the segment, since the caller joins the group before it
      // and the location text after it without adding a separator.
      return ":MultiplierRewards:";
    // Locations that share a segment differ in the placement only by the text that follows it.
    case AdsLocation::RV_Revenge_Boss_Boss_Fight_UI:
    case AdsLocation::RV_Revenge_Boss_Lose_Boss_UI:
      return ":RevengeBoss:";
    case AdsLocation::RV_Claim_Boss_Win_Boss_UI:
    case AdsLocation::RV_Claim_Boss_Inventory_UI:
      return ":ClaimBoss:";
    case AdsLocation::RV_Free_Box_Main_UI:
      return ":FreeBox:";
    case AdsLocation::RV_Upgrade_Card_Upgrade_Exchange_UI:
      return ":Upgrade:";
    case AdsLocation::RV_Bonus_Card_Open_Box_UI:
      return ":BonusCard:";
    case AdsLocation::RV_Speed_Up_Box_Slot_UI:
      return ":SpeedupBox:";
    case AdsLocation::RV_Open_Now_Box_Slot_UI:
    case AdsLocation::RV_Open_Now_Box_Slot_GameOver_UI:
      return ":OpenNowBox:";
    case AdsLocation::RV_Recharge_Boss_Alert_Popup:
    case AdsLocation::RV_Recharge_Boss_Build_UI:
    case AdsLocation::RV_Recharge_Boss_Popup:
      return ":RechargeBoss:";
    case AdsLocation::RV_Revive_Boss:
      return ":Revive:";
    case AdsLocation::RV_Getskin:
      return ":UnlockSkin:";
    // An empty segment tells ToGAAdsLocation to answer "None", so a new location needs a case
    // above before its placement says anything.
    default:
      return {};
  }
}

/// Replaces each "{N}" whose N names a parameter by that parameter; everything else stays as it is, so a brace that
/// came in with a text cannot make the placement fail.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& parameters) {
  std::string filled;
  while (!pattern.empty()) {
    const size_t open = pattern.find('{');
    // When there is no '{', `open` is already npos and is passed along, so the one test below
    // covers both a missing '{' and a missing '}'.
    const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // An unclosed brace ends the search; the rest, brace included, is appended after the loop.
    if (close == std::string_view::npos) break;
    size_t index = 0;
    const std::string_view digits = pattern.substr(open + 1, close - open - 1);
    // Reading into an unsigned index accepts digits only, so "{-1}" and "{ 0}" fail, and a number
    // too large for size_t reports an error instead of wrapping.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The digits must be used up to the last one and name an existing parameter. With two
    // parameters "{1}" passes, while "{}", "{1x}" and "{2}" do not and are copied as they stand.
    const bool named =
        !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && index < parameters.size();
    filled.append(pattern.substr(0, open));
    // The inserted parameter is not scanned again, so braces inside it stay as text and a
    // parameter that names itself cannot loop. An unnamed group is copied whole: in "{a{0}" the
    // inner "{0}" is not filled.
    filled.append(named ? std::string_view(parameters[index]) : pattern.substr(open, close - open + 1));
    // '}' lies after '{', so at least two characters go in each round and the loop must end.
    pattern.remove_prefix(close + 1);
  }
  filled.append(pattern);
  return filled;
}

// Progression parts are texts, so numbers pass through here. The library takes views, and the
// temporary string returned lives until the end of the calling statement, which is long enough for
// the line to be written.
std::string Decimal(int value) { return fmt::format("{}", value); }

}  // namespace

void QZGameAnalyticsService::OnCreate() {
  // The group is read once, here; the methods below use this copy and do not ask the remote
  // configuration again.
  groupName = QZRemoteConfigManager::GetGroupName();
  library_.Initialize();
}

void QZGameAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

std::string QZGameAnalyticsService::ToGAAdsLocation(AdsLocation location, const std::string& adsLocation) const {
  const std::string_view segment = SegmentOf(location);
  // Without a segment the group and the location text are dropped too, so such placements all read
  // just "None".
  if (segment.empty()) return "None";
  // With the group "_B", the free box on the main screen and the text "Main", this gives
  // "RV_B:FreeBox:Main".
  return fmt::format("RV{}{}{}", groupName, segment, adsLocation);
}

std::string QZGameAnalyticsService::AdPlacement(AdsLocation location,
                                                const std::vector<std::string>& parameters) const {
  // A video reported without parameters is placed as if its first one were empty.
  const std::string first = parameters.empty() ? std::string() : parameters.front();
  // The first parameter ends the placement and may itself hold placeholders, so filling comes
  // after joining. For a free box with the group "_B" and the parameters "Arena{1}" and "7", the
  // joined "RV_B:FreeBox:Arena{1}" becomes "RV_B:FreeBox:Arena7".
  return FillPlaceholders(ToGAAdsLocation(location, first), parameters);
}

// The name goes out as given, without the group; the caller builds the whole id.
void QZGameAnalyticsService::GANewDesignEvent(const std::string& eventName) const { library_.Design(eventName); }

void QZGameAnalyticsService::GANewDesignEvent(const std::string& eventName, float value) const {
  library_.Design(eventName, value);
}

// Currency, ads and purchases.

void QZGameAnalyticsService::ConsumeResource(const std::string& itemType, const std::string& itemId,
                                             const std::string& resourceCurrency, float amount) {
  // Here the group is joined to the item, not to the currency: "Sword" with "_B" is sent as
  // "Sword_B". The flow alone tells spending from earning, and the amount's sign is left as it
  // came.
  library_.Resource(Flow::Sink, resourceCurrency, amount, itemType, itemId + groupName);
}

void QZGameAnalyticsService::AcquireResource(const std::string& itemType, const std::string& itemId,
                                             const std::string& resourceCurrency, float amount) {
  library_.Resource(Flow::Source, resourceCurrency, amount, itemType, itemId + groupName);
}

void QZGameAnalyticsService::InterstitialAdShowed(AdsLocation location, const std::vector<std::string>& parameters) {
  library_.Ad(AdAction::Show, AdType::Interstitial, kAdSdkName, AdPlacement(location, parameters));
}

void QZGameAnalyticsService::RewardedAdCompleted(AdsLocation location, const std::vector<std::string>& parameters) {
  library_.Ad(AdAction::RewardReceived, AdType::RewardedVideo, kAdSdkName, AdPlacement(location, parameters));
}

void QZGameAnalyticsService::CustomShowInterstitialAdCompleted(const std::string& adsPlacement) {
  // The custom ad methods take a finished placement. No group or segment is added and no
  // placeholder is filled, so a "{0}" goes out as written.
  library_.Ad(AdAction::Show, AdType::Interstitial, kAdSdkName, adsPlacement);
}

void QZGameAnalyticsService::CustomRewardReceivedInterstitialAdCompleted(const std::string& adsPlacement) {
  library_.Ad(AdAction::RewardReceived, AdType::Interstitial, kAdSdkName, adsPlacement);
}

void QZGameAnalyticsService::CustomRewardedAdCompleted(const std::string& adsPlacement) {
  library_.Ad(AdAction::RewardReceived, AdType::RewardedVideo, kAdSdkName, adsPlacement);
}

void QZGameAnalyticsService::DesignAdsEvent(const std::string&) {}

void QZGameAnalyticsService::IAPPurchaseComplete(const std::string& currency, int amount, const std::string& itemType,
                                                 const std::string& itemId, const std::string& cartType,
                                                 const SharedAnalyticsParameters&) {
  // One purchase makes two events with the same five values: a business call, and a design event
  // such as "USD:499:Pack:Starter:Shop". Counting both would count the purchase twice. The amount
  // is passed on without conversion, and neither event carries the group.
  library_.Business(currency, amount, itemType, itemId, cartType);
  Design(fmt::format("{}:{}:{}:{}:{}", currency, amount, itemType, itemId, cartType));
}

void QZGameAnalyticsService::CustomIAPPurchaseComplete(const std::string&, const std::string&) {}

// Fights, tutorials, clicks, upgrades, the trophy road, bosses, the character screen.

void QZGameAnalyticsService::LogSkillPerformedCount(int formIndex, int skillIndex, int count) {
  // Indices counted from 0 are sent counted from 1: form 0, skill 2 and a count of 5 give
  // "SSkill:Form_1:SSkill_3:5". The count is part of the id here, not a value beside it.
  Design(fmt::format("SSkill:Form_{}:SSkill_{}:{}", formIndex + 1, skillIndex + 1, count));
}

void QZGameAnalyticsService::LogFTUEEvent(int status, const std::string& type, const std::string& step) {
  // An existing key silences the step. The key is the three parts joined with nothing between
  // them: status 0, type "Boss" and step "2" look for "0Boss2". Changing this format would no
  // longer find keys stored under the old one.
  if (Preferences::HasKey(fmt::format("{}{}{}", status, type, step))) return;
  library_.Progression(TutorialState(status), "FTUE" + groupName, type, step);
}

void QZGameAnalyticsService::ClickButton(const std::string&, int) {}

void QZGameAnalyticsService::Upgrade(const std::string&, const std::string&, int, int, int) {}

void QZGameAnalyticsService::LogCalcUpgrade(const std::string&, int, int) {}

void QZGameAnalyticsService::Owned(const std::string& type, const std::string& status, int, int, int) {
  const std::string key = type + status;
  // Sends nothing and only leaves a mark: "Body" and "Owned" make the key "BodyOwned". Its
  // presence is what counts, and a key that is already there keeps its value.
  if (!Preferences::HasKey(key)) Preferences::SetString(key, "");
}

void QZGameAnalyticsService::ReachMilestone(const std::string& status, int trophyMilestonesID, int, int) {
  // A status that is none of the three known words counts as a milestone reached.
  library_.Progression(ThreeWay(status, Status::Complete), "TrophyRoad" + groupName, Decimal(trophyMilestonesID));
}

void QZGameAnalyticsService::LogBossFight(const std::string& status, int arenaIndex, int bossID, const std::string&,
                                          float) {
  // The arena index is sent unchanged, so 3 gives "A3". The PvP methods below add one to theirs,
  // so arena numbers from the two families do not line up directly.
  library_.Progression(ThreeWay(status, Status::Undefined), "BossFight" + groupName, fmt::format("A{}", arenaIndex),
                       fmt::format("Boss{}", bossID));
}

void QZGameAnalyticsService::LogBossFightStreak(int bossID, int streak) {
  Design(fmt::format("BossFightStreak{}:Boss{}:Times_{}", groupName, bossID, streak));
}

void QZGameAnalyticsService::LogRevivePopup(const std::string&, const std::string&) {}

void QZGameAnalyticsService::LogFeatureUsed(const std::string&, int) {}

// Matches.

void QZGameAnalyticsService::UnlockPVP(const std::string& status, int arena, int, int) {
  // Arenas are counted from 0 in the game and from 1 in this event: arena 0 is sent as "1".
  library_.Progression(ThreeWay(status, Status::Complete), "UnlockPvP" + groupName, Decimal(arena + 1));
}

void QZGameAnalyticsService::UnlockBattlePvP(int) {
  library_.Progression(Status::Start, "UnlockBattlePvP" + groupName);
}

void QZGameAnalyticsService::Match(int, int) {}

void QZGameAnalyticsService::LogPVPStatus(const std::string& status, int arena, int timesPlayed) {
  // Shares its id pattern with LogPVPVictoryOrDefeated, which adds a value. Neither carries the
  // group, so these ids are the same for all groups.
  Design(fmt::format("PvP:{}:Arena {}:Times_{}", status, arena + 1, timesPlayed));
}

void QZGameAnalyticsService::LogSinglePVP(const std::string& status, int arena, const std::string&, int timesPlayed,
                                          int timeEndRound) {
  // "Abandon" in arena 0 on the fourth play, with an end time of 37, is sent as Fail with the
  // parts "SinglePvP" plus the group, "1" and "Times_4", and 37 as the score.
  library_.Progression(MatchResult(status), "SinglePvP" + groupName, Decimal(arena + 1),
                       fmt::format("Times_{}", timesPlayed), timeEndRound);
}

void QZGameAnalyticsService::LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed,
                                                     int timeEndRound) {
  // The end time goes beside the id as its value, so matches of different length still share one
  // id.
  Design(fmt::format("PvP:{}:Arena {}:Times_{}", status, arena + 1, timesPlayed), timeEndRound);
}

void QZGameAnalyticsService::LogBattleInteraction(int, int, int, int) {}

void QZGameAnalyticsService::LogPVPPlayerKillBattleMode(int, const std::string&, int, int) {}

void QZGameAnalyticsService::LogAIProfile(const std::string&, const std::string&, const std::string&) {}

void QZGameAnalyticsService::Streak(const std::string&, int) {}

void QZGameAnalyticsService::Ranking(int rank, int daysSinceInstall) {
  Design(fmt::format("Ranking:{}:{}", rank, daysSinceInstall));
}

void QZGameAnalyticsService::PlayWithoutAttack() { Design("PlayWithNoAttack" + groupName); }

void QZGameAnalyticsService::PlayWithFullSlot(const std::string& mode) {
  library_.Progression(Status::Start, "PlayWithFullSlot" + groupName, mode);
}

void QZGameAnalyticsService::LogPlayWithBoss(int arenaCurrent, const std::string& mode, const std::string& specialBot) {
  // A progression has three parts at most, and the boss needs the last one, so arena and mode
  // share the second: arena 2 and mode "Duel" give "A2-Duel".
  library_.Progression(Status::Start, "PlayWithBoss" + groupName, fmt::format("A{}-{}", arenaCurrent, mode),
                       specialBot);
}

void QZGameAnalyticsService::LogPVPBotDeadth(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {}

void QZGameAnalyticsService::LogQuitCheck(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {}

void QZGameAnalyticsService::LogBattleStatus(const std::string&, int, const std::string&, int, float) {}

void QZGameAnalyticsService::LogFlipTiming(int arenaIndex, const std::string& status) {
  // A status outside the three known words is kept as Undefined here, not taken for a finish.
  library_.Progression(ThreeWay(status, Status::Undefined), "FlipTiming" + groupName, Decimal(arenaIndex));
}

// The main screen.

void QZGameAnalyticsService::LogOpenBox(int arenaIndex, int, const std::string& openStatus,
                                        const std::string& location) {
  // The location comes before the open status, the reverse of the parameters. Both are strings, so
  // swapped arguments would compile and only show up in the ids.
  Design(fmt::format("OpenBox{}:{}:{}:{}", groupName, arenaIndex, location, openStatus));
}

void QZGameAnalyticsService::LogPopupStarterPack(const std::string& popupName, const std::string& operation,
                                                 const std::string& status) {
  // LogPowerDilemma builds its id in exactly this way, so only the popup's name separates the two.
  Design(fmt::format("Popup{}:{}:{}:{}", groupName, popupName, operation, status));
}

void QZGameAnalyticsService::LogFullBoxSlot() { library_.Progression(Status::Start, "FullSlot" + groupName); }

void QZGameAnalyticsService::LogCollectBox(int arenaIndex, const std::string& mode, const std::string& boxType,
                                           const std::string& slotState) {
  Design(fmt::format("CollectBox{}:{}:{}:{}:{}", groupName, arenaIndex, mode, boxType, slotState));
}

void QZGameAnalyticsService::LogBossOutEnergy(const std::string& bossName) {
  Design(fmt::format("BossOutEnergy{}:{}", groupName, bossName));
}

void QZGameAnalyticsService::LogBossOutEnergyAlert(const std::string& bossName, const std::string& status) {
  Design(fmt::format("BossOutEnergyAlert{}:{}:{}", groupName, bossName, status));
}

void QZGameAnalyticsService::LogPowerDilemma(const std::string& popupName, const std::string& operation,
                                             const std::string& status) {
  Design(fmt::format("Popup{}:{}:{}:{}", groupName, popupName, operation, status));
}

void QZGameAnalyticsService::LogPopupGroup(int arenaIndex, const std::string& popupName, const std::string& operation,
                                           const std::string& status) {
  // The arena comes right after the popup prefix, where the other popup events have the popup's
  // name. Whoever splits these ids must count the parts: five here, four there.
  Design(fmt::format("Popup{}:{}:{}:{}:{}", groupName, arenaIndex, popupName, operation, status));
}

void QZGameAnalyticsService::LogRVShow(int arenaIndex, const std::string& rvName, const std::string& location) {
  // The "A" before the arena is part of the id; the box events above send the bare number.
  Design(fmt::format("RVShow{}:A{}:{}:{}", groupName, arenaIndex, rvName, location));
}

// Design moments.

void QZGameAnalyticsService::HotOfferBuy(int arenaIndex, const std::string& currency, const std::string& offer) {
  Design(fmt::format("HotOffersBuy{}:A{}:{}:{}", groupName, arenaIndex, currency, offer));
}

void QZGameAnalyticsService::BossFightUnlock(int bossID) {
  Design(fmt::format("BossFightUnlock{}:Boss{}", groupName, bossID));
}

void QZGameAnalyticsService::BattlePvPChooseArena(int, int) {}

void QZGameAnalyticsService::BodyUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                                 const std::string& bodyName) {
  // The three events for used parts have one layout: milestone, mode, part name. With the group
  // "_B", milestone 12, mode "Duel" and body "Tank" this gives "BodyUsed_B:12:Duel:Tank".
  Design(fmt::format("BodyUsed{}:{}:{}:{}", groupName, trophyMilestonesID, mode, bodyName));
}

void QZGameAnalyticsService::FrontWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                                        const std::string& frontName) {
  Design(fmt::format("FrontWeaponUsed{}:{}:{}:{}", groupName, trophyMilestonesID, mode, frontName));
}

void QZGameAnalyticsService::UpperWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                                        const std::string& UpperName) {
  Design(fmt::format("UpperWeaponUsed{}:{}:{}:{}", groupName, trophyMilestonesID, mode, UpperName));
}

void QZGameAnalyticsService::LeagueRankDesignEvent(int weekID, const std::string& divisionID, int rankRange,
                                                   int playedTimeToReachRank) {
  // The time played is the value and not a part of the id; in the path, each different time would
  // make an id of its own.
  Design(fmt::format("LeagueRank{}:{}:{}:{}", groupName, weekID, divisionID, rankRange), playedTimeToReachRank);
}

void QZGameAnalyticsService::PreludeMissionDesignEvent(const std::string& status, int seasonID,
                                                       const std::string& missionID,
                                                       const std::string& missionDifficulty) {
  // The season is placed before the status, although the status is the first argument. The four
  // mission events keep this order, for example "PreludeMission_B:4:Start:M12:Hard", so a change
  // to one layout sets it apart from the rest.
  Design(fmt::format("PreludeMission{}:{}:{}:{}:{}", groupName, seasonID, status, missionID, missionDifficulty));
}

void QZGameAnalyticsService::TodayMissionDesignEvent(const std::string& status, int seasonID,
                                                     const std::string& missionID,
                                                     const std::string& missionDifficulty) {
  Design(fmt::format("TodayMission{}:{}:{}:{}:{}", groupName, seasonID, status, missionID, missionDifficulty));
}

void QZGameAnalyticsService::WeeklyMissionDesignEvent(const std::string& status, int seasonID,
                                                      const std::string& missionID,
                                                      const std::string& missionDifficulty) {
  Design(fmt::format("WeeklyMission{}:{}:{}:{}:{}", groupName, seasonID, status, missionID, missionDifficulty));
}

void QZGameAnalyticsService::SeasonMissionDesignEvent(const std::string& status, int seasonID,
                                                      const std::string& missionID,
                                                      const std::string& missionDifficulty) {
  Design(fmt::format("SeasonMission{}:{}:{}:{}:{}", groupName, seasonID, status, missionID, missionDifficulty));
}

void QZGameAnalyticsService::SkillUsageDuelEquipedDesignEvent(const std::string& status, int milestone,
                                                              const std::string& skillName,
                                                              const std::string& isOpponentUseSkill, int value) {
  // The group follows the mode directly, so "_B" gives ids that begin with "SkillUsage_Duel_B:".
  // The battle events have the same parts after their own prefix.
  Design(fmt::format("SkillUsage_Duel{}:{}:{}:{}:{}", groupName, status, milestone, skillName, isOpponentUseSkill),
         value);
}

void QZGameAnalyticsService::SkillUsageDuelUsedDesignEvent(const std::string& status, int milestone,
                                                           const std::string& skillName,
                                                           const std::string& isOpponentUseSkill, int value) {
  // The arguments pass through unchanged, so a change to the id or value there changes this event
  // as well.
  SkillUsageDuelEquipedDesignEvent(status, milestone, skillName, isOpponentUseSkill, value);
}

void QZGameAnalyticsService::SkillUsageBattleEquipedDesignEvent(const std::string& status, int milestone,
                                                                const std::string& skillName,
                                                                const std::string& isOpponentUseSkill, int value) {
  Design(fmt::format("SkillUsage_Battle{}:{}:{}:{}:{}", groupName, status, milestone, skillName, isOpponentUseSkill),
         value);
}

void QZGameAnalyticsService::SkillUsageBattleUsedDesignEvent(const std::string& status, int milestone,
                                                             const std::string& skillName,
                                                             const std::string& isOpponentUseSkill, int value) {
  SkillUsageBattleEquipedDesignEvent(status, milestone, skillName, isOpponentUseSkill, value);
}

void QZGameAnalyticsService::MissedEquipSkillDesignEvent(int milestone) {
  Design(fmt::format("MissedEquipSkill{}:{}", groupName, milestone));
}

// Progression.

void QZGameAnalyticsService::ClaimBossProgressionEvent(const std::string&, int bossID, const std::string& type) {
  // The status argument is not used: a claim is sent as Start whatever the caller passes, as are
  // the win streak and the laddered offer.
  library_.Progression(Status::Start, "ClaimBoss" + groupName, fmt::format("Boss{}", bossID), type);
}

void QZGameAnalyticsService::WinStreakProgressionEvent(const std::string&, int milestoneIndex,
                                                       int currentTrophyMilestone) {
  // Both numbers become plain text, so their order is all that tells the streak's milestone from
  // the trophy milestone.
  library_.Progression(Status::Start, "WinStreak" + groupName, Decimal(milestoneIndex),
                       Decimal(currentTrophyMilestone));
}

void QZGameAnalyticsService::PiggyBankProgressionEvent(const std::string& status, int currentArena, int level) {
  // Only "Start" opens the entry; "Fail" would be recorded as Complete, as in the other events
  // that use StartOrComplete.
  library_.Progression(StartOrComplete(status), "PiggyBank" + groupName, Decimal(currentArena), Decimal(level));
}

void QZGameAnalyticsService::SeasonProgressionEvent(const std::string&, int seasonID, int SeasonPassMilestonesID,
                                                    int playedTimeToCompleteAMilestone) {
  // Sent as a design event, which has no status, so the status argument has no effect. The time
  // played is the value; the season and its milestone make the id.
  Design(fmt::format("Season{}:{}:{}", groupName, seasonID, SeasonPassMilestonesID), playedTimeToCompleteAMilestone);
}

void QZGameAnalyticsService::MissionRoundProgressionEvent(const std::string& status, int seasonID,
                                                          int SeasonPassMilestonesID) {
  library_.Progression(StartOrComplete(status), "MissionRound" + groupName, Decimal(seasonID),
                       Decimal(SeasonPassMilestonesID));
}

void QZGameAnalyticsService::EnterSeasonTabProgressionEvent(const std::string& status, int currentArena,
                                                            const std::string& missionStatus) {
  library_.Progression(StartOrComplete(status), "EnterSeasonTab" + groupName, Decimal(currentArena), missionStatus);
}

void QZGameAnalyticsService::BuySkinProgressionEvent(const std::string& status, const std::string& partname_SkinID,
                                                     const std::string& currentcyType) {
  library_.Progression(StartOrComplete(status), "BuySkin" + groupName, partname_SkinID, currentcyType);
}

void QZGameAnalyticsService::LeaguePromotionProgressionEvent(const std::string& status, int weeklyID, int divisionID) {
  // Unlike a boss fight, an unknown status counts as Complete here.
  library_.Progression(ThreeWay(status, Status::Complete), "LeaguePromotion" + groupName, Decimal(weeklyID),
                       Decimal(divisionID));
}

void QZGameAnalyticsService::LogProgressionEvent(const std::string& status, const std::string& content) {
  library_.Progression(ThreeWay(status, Status::Undefined), "Progression" + groupName, content);
}

void QZGameAnalyticsService::SinkProgressionEvent(const std::string&, int trophyMilestonesID, CurrencyType currencyType,
                                                  int amount) {
  // The currency appears in the id by name and not by number, so renaming an enumerator would
  // start new ids. The amount is the value, with its sign as given; only the "Sink" or "Source"
  // prefix tells the direction.
  Design(fmt::format("Sink{}:{}:{}", groupName, trophyMilestonesID, EnumValue(currencyType).Name()), amount);
}

void QZGameAnalyticsService::SourceProgressionEvent(const std::string&, int trophyMilestonesID,
                                                    CurrencyType currencyType, int amount) {
  Design(fmt::format("Source{}:{}:{}", groupName, trophyMilestonesID, EnumValue(currencyType).Name()), amount);
}

void QZGameAnalyticsService::StageProgressionEvent(const std::string& status, const std::string& stageID,
                                                   const std::string& difficulty, int playedTime) {
  // An unknown status counts as Start here, the only family with that fallback. The time played
  // takes the place of the score.
  library_.Progression(ThreeWay(status, Status::Start), "StageGroup" + groupName, stageID, difficulty, playedTime);
}

void QZGameAnalyticsService::LadderedOfferProgressionEvent(const std::string&, const std::string& set,
                                                           const std::string& pack) {
  library_.Progression(Status::Start, "LadderedOffer" + groupName, set, pack);
}

// The shooter mode.

void QZGameAnalyticsService::TeamDeathMatchSurrender(int arena, int matchCount, int score) {
  // "Surrender" stands where the other team statistics have the status, so the ids keep the same
  // number of parts.
  Design(fmt::format("TeamDeathMatchStats{}:Surrender:{}:SurrenderCount:Times_{}", groupName, arena, matchCount),
         score);
}

void QZGameAnalyticsService::TeamDeathMatchUserKillCount(const std::string& status, int arena, int killCount,
                                                         int matchCount) {
  // A status "Win" in arena 2 with 9 kills on match 5 gives
  // "TeamDeathMatchStats_B:Win:2:UserKillCount:Times_5" for the group "_B", with 9 as the value.
  // The kill count and the match count are neighbouring ints, so the compiler does not notice a
  // swap.
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:UserKillCount:Times_{}", groupName, status, arena, matchCount),
         killCount);
}

void QZGameAnalyticsService::TeamDeathMatchTeamKillCount(const std::string& status, int arena, int killCount,
                                                         int matchCount) {
  // Only the fourth part of the id differs from the user's event; the six counts otherwise share
  // one layout.
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:TeamKillCount:Times_{}", groupName, status, arena, matchCount),
         killCount);
}

void QZGameAnalyticsService::TeamDeathMatchUserAssistCount(const std::string& status, int arena, int assistCount,
                                                           int matchCount) {
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:UserAssistCount:Times_{}", groupName, status, arena, matchCount),
         assistCount);
}

void QZGameAnalyticsService::TeamDeathMatchTeamAssistCount(const std::string& status, int arena, int assistCount,
                                                           int matchCount) {
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:TeamAssistCount:Times_{}", groupName, status, arena, matchCount),
         assistCount);
}

void QZGameAnalyticsService::TeamDeathMatchUserDeathCount(const std::string& status, int arena, int deathCount,
                                                          int matchCount) {
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:UserDeathCount:Times_{}", groupName, status, arena, matchCount),
         deathCount);
}

void QZGameAnalyticsService::TeamDeathMatchTeamDeathCount(const std::string& status, int arena, int deathCount,
                                                          int matchCount) {
  Design(fmt::format("TeamDeathMatchStats{}:{}:{}:TeamDeathCount:Times_{}", groupName, status, arena, matchCount),
         deathCount);
}

void QZGameAnalyticsService::BCUpgrade(const std::string& status, const std::string& itemName, int arena,
                                       int upgradeStepIndex) {
  // The parts run arena, item, status, step, which is not the order of the arguments: "Start",
  // "Laser", 2 and 3 give "Upgrade_B:2:Laser:Start:UpgradeStep_3" for the group "_B".
  Design(fmt::format("Upgrade{}:{}:{}:{}:UpgradeStep_{}", groupName, arena, itemName, status, upgradeStepIndex));
}

void QZGameAnalyticsService::UnlockNewItem(int arena, const std::string& itemType, const std::string& itemName) {
  Design(fmt::format("UnlockNewItem{}:{}:{}:{}", groupName, arena, itemType, itemName));
}

void QZGameAnalyticsService::PlayWithUnequippedSlot(int unuquippedSlotCount) {
  // The count is part of the id, so each number of empty slots is an event of its own, without a
  // value.
  Design(fmt::format("PlayWithUnequippedSlot{}:{}", groupName, unuquippedSlotCount));
}

void QZGameAnalyticsService::TeamDeathmatch(const std::string& status, int arena, int time, int score) {
  // This is the match's progression, apart from the statistics above, whose prefix is spelled
  // "TeamDeathMatchStats". Ids are plain text, so a search for one spelling that minds case misses
  // the other.
  library_.Progression(ThreeWay(status, Status::Undefined), "TeamDeathmatch" + groupName, Decimal(arena),
                       fmt::format("Times_{}", time), score);
}

}  // namespace qz
