/*
 * Sends typed gameplay events to the analytics services. Most methods hand Deliver the manager, a
 * pointer to the ILogger method to call and the arguments in that method's order, so they hold no
 * logic of their own. Two do more: tutorial events first pass a stored once-only check, and
 * trophy-road milestones add the days since installation during delivery.
 */
#include "game/analytics/families/game_moments.h"

#include "engine/storage/preferences.h"
#include "game/analytics/analytics_support.h"

namespace qz::QZAnalyticsEvents {

void FightingEvent::LogSkillPerformedCount(const Ref<QZAnalyticsManager>& manager, int formIndex, int skillIndex,
                                           int count) {
  // Inside a member of FightingEvent, ILogger means the interface nested in that struct. The same
  // spelling in the other structs here names a different type.
  Deliver(manager, &ILogger::LogSkillPerformedCount, formIndex, skillIndex, count);
}

void CharacterUIEvent::LogFeatureUsed(const Ref<QZAnalyticsManager>& manager, const std::string& feature, int value) {
  Deliver(manager, &ILogger::LogFeatureUsed, feature, value);
}

// The status is part of the ID, so each state of a step has its own flag. Status 1, type "Move"
// and step "A" give the ID "FTUE1MoveA", stored under "HasRaisedEvent_FTUE1MoveA".
void FTUEEvent::LogFTUEEvent(const Ref<QZAnalyticsManager>& manager, int status, const std::string& type,
                             const std::string& step) {
  // The flag is stored before delivery, so that an event whose delivery fails is not sent again.
  if (CheckIfEventHasRaised(fmt::format("FTUE{}{}{}", status, type, step))) return;
  Deliver(manager, &ILogger::LogFTUEEvent, status, type, step);
}

// Tests and marks in one call: the first call for an ID returns false and stores 1, later ones
// find the 1 and return true. Calling it merely to look therefore uses up the event.
bool FTUEEvent::CheckIfEventHasRaised(const std::string& eventID) {
  const std::string key = "HasRaisedEvent_" + eventID;
  // Only the value 1 counts as raised; any other stored number lets the event through once more.
  const bool raised = Preferences::GetInt(key) == 1;
  if (!raised) Preferences::SetInt(key, 1);
  // Returns the state read before the write, which is what lets the first caller go on.
  return raised;
}

void ClickButtonEvent::ClickButton(const Ref<QZAnalyticsManager>& manager, const std::string& buttonName,
                                   int clickTimes) {
  Deliver(manager, &ILogger::ClickButton, buttonName, clickTimes);
}

void UpgradableEvent::Upgrade(const Ref<QZAnalyticsManager>& manager, const std::string& type, const std::string& name,
                              int formIndex, int upgradeStepIndex, int currentArena) {
  Deliver(manager, &ILogger::Upgrade, type, name, formIndex, upgradeStepIndex, currentArena);
}

void UpgradableEvent::LogCalcUpgrade(const Ref<QZAnalyticsManager>& manager, const std::string& name,
                                     int upgradeStepIndex, int currentArena) {
  Deliver(manager, &ILogger::LogCalcUpgrade, name, upgradeStepIndex, currentArena);
}

void UpgradableEvent::Owned(const Ref<QZAnalyticsManager>& manager, const std::string& type, const std::string& status,
                            int count, int currentMilestone, int currentArena) {
  Deliver(manager, &ILogger::Owned, type, status, count, currentMilestone, currentArena);
}

void TrophyRoadEvent::ReachMilestone(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                     int trophyMilestonesID, int valueTimeFollowingMistone) {
  // Calls LogEvent directly because one argument is worked out inside the lambda; as an argument
  // to Deliver, the day count would be read once, before delivery. The lambda captures by
  // reference, so it must run before this method returns.
  manager->LogEvent<ILogger>([&](ILogger& logger) {
    logger.ReachMilestone(status, trophyMilestonesID, DateTimeUtils::DaysSinceInstalled(), valueTimeFollowingMistone);
  });
}

void BossEvent::LogBossFight(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arenaIndex,
                             int bossID, const std::string& overrallScore, float timeCompletedMatch) {
  Deliver(manager, &ILogger::LogBossFight, status, arenaIndex, bossID, overrallScore, timeCompletedMatch);
}

void BossEvent::LogBossFightStreak(const Ref<QZAnalyticsManager>& manager, int bossID, int streak) {
  Deliver(manager, &ILogger::LogBossFightStreak, bossID, streak);
}

void BossEvent::LogRevivePopup(const Ref<QZAnalyticsManager>& manager, const std::string& bossName,
                               const std::string& status) {
  Deliver(manager, &ILogger::LogRevivePopup, bossName, status);
}

// Reads the same source as ReachMilestone, so both count the days by the same rule.
int DaysSinceInstalledGettter::Get() { return DateTimeUtils::DaysSinceInstalled(); }

}  // namespace qz::QZAnalyticsEvents
