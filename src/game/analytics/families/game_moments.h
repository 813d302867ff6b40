/*
 * Declares typed events for fights, the character screen, the tutorial, buttons, upgrades, the
 * trophy road and bosses. Each family pairs a nested ILogger, which services implement, with
 * static methods that game code calls with the manager in front. The interfaces are separate
 * types, so a service can implement just the families it wants. Two parts differ from this
 * pattern: the tutorial family keeps a stored flag per event, and the last struct only returns a
 * day count and sends nothing.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// Skills used in a fight.
struct FightingEvent {
  // Method names within one ILogger need to stay unique, because the sending code picks a method
  // by &ILogger::Name, which says nothing about the parameters.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // The count is an argument, so one call can report many uses: a skill used three times can go
    // out as one call with count 3.
    virtual void LogSkillPerformedCount(int formIndex, int skillIndex, int count) = 0;
  };
  static void LogSkillPerformedCount(const Ref<QZAnalyticsManager>& manager, int formIndex, int skillIndex, int count);
};

/// The character screen.
struct CharacterUIEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void LogFeatureUsed(const std::string& feature, int value) = 0;
  };
  static void LogFeatureUsed(const Ref<QZAnalyticsManager>& manager, const std::string& feature, int value);
};

/// Tutorial steps: each state of each step is sent once per installation.
struct FTUEEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // A service sees only calls that passed the once-only check, so it need not filter repeats
    // itself.
    virtual void LogFTUEEvent(int status, const std::string& type, const std::string& step) = 0;
  };
  // Safe to call repeatedly with the same arguments, since the second and later calls return
  // without sending. A different status for the same step counts as a new event.
  static void LogFTUEEvent(const Ref<QZAnalyticsManager>& manager, int status, const std::string& type,
                           const std::string& step);
  /// Whether the event was raised before; marks it raised either way.
  static bool CheckIfEventHasRaised(const std::string& eventID);
};

/// Button clicks.
struct ClickButtonEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // clickTimes is supplied by the caller; nothing in this family counts clicks.
    virtual void ClickButton(const std::string& buttonName, int clickTimes) = 0;
  };
  static void ClickButton(const Ref<QZAnalyticsManager>& manager, const std::string& buttonName, int clickTimes);
};

/// Upgrades, and what the player owns.
struct UpgradableEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void Upgrade(const std::string& type, const std::string& name, int formIndex, int upgradeStepIndex,
                         int currentArena) = 0;
    // Unlike Upgrade, this carries neither type nor formIndex, so a service has only the name to
    // identify the item.
    virtual void LogCalcUpgrade(const std::string& name, int upgradeStepIndex, int currentArena) = 0;
    virtual void Owned(const std::string& type, const std::string& status, int count, int currentMilestone,
                       int currentArena) = 0;
  };
  static void Upgrade(const Ref<QZAnalyticsManager>& manager, const std::string& type, const std::string& name,
                      int formIndex, int upgradeStepIndex, int currentArena);
  static void LogCalcUpgrade(const Ref<QZAnalyticsManager>& manager, const std::string& name, int upgradeStepIndex,
                             int currentArena);
  static void Owned(const Ref<QZAnalyticsManager>& manager, const std::string& type, const std::string& status,
                    int count, int currentMilestone, int currentArena);
};

/// Milestones of the trophy road. The days since installation are read for each service as it receives the call.
struct TrophyRoadEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // Has one argument more than the static method: daysSinceInstall is filled in during delivery
    // and stands third, between the milestone ID and the time value.
    virtual void ReachMilestone(const std::string& status, int trophyMilestonesID, int daysSinceInstall,
                                int valueTimeFollowingMistone) = 0;
  };
  // Callers do not pass the day count. The four arguments here become four for the service too,
  // with the manager dropped and the days added.
  static void ReachMilestone(const Ref<QZAnalyticsManager>& manager, const std::string& status, int trophyMilestonesID,
                             int valueTimeFollowingMistone);
};

/// Boss fights.
struct BossEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // The score is text, so the caller has formatted it already, while the match time stays a
    // float.
    virtual void LogBossFight(const std::string& status, int arenaIndex, int bossID, const std::string& overrallScore,
                              float timeCompletedMatch) = 0;
    // Identifies the boss by number, whereas LogRevivePopup uses its name; a service that joins
    // the two needs its own mapping.
    virtual void LogBossFightStreak(int bossID, int streak) = 0;
    virtual void LogRevivePopup(const std::string& bossName, const std::string& status) = 0;
  };
  static void LogBossFight(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arenaIndex,
                           int bossID, const std::string& overrallScore, float timeCompletedMatch);
  static void LogBossFightStreak(const Ref<QZAnalyticsManager>& manager, int bossID, int streak);
  static void LogRevivePopup(const Ref<QZAnalyticsManager>& manager, const std::string& bossName,
                             const std::string& status);
};

/// The days since installation, for whoever wants them.
struct DaysSinceInstalledGettter {
  // Static and without a manager, so it can be called where no analytics manager is at hand.
  static int Get();
};

}  // namespace qz::QZAnalyticsEvents
