/*
 * Declares two event families for the shooter mode, one for design figures and one for match
 * progress. In each, game code calls a static operation with the manager and the values, and the
 * services receive them through the nested interface method of the same name. The parameter lists
 * agree apart from the manager, which lets the bodies forward them without conversion. Change a
 * signature in both halves together, because many neighbouring parameters are ints and a mismatch
 * in order would not be reported.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// Design moments of the shooter mode: team-deathmatch counts, surrenders, upgrades, unlocks, empty slots. Not the bus
/// enumeration of the same name.
struct BCDesignEvent {
  // Separate from BCProgressionEvent::ILogger; a service that wants both kinds of event has to
  // implement both. Every event method is pure, so an implementer must override even those it has
  // no use for.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void TeamDeathMatchSurrender(int arena, int matchCount, int score) = 0;
    // The six kill, assist and death methods share one shape: status, arena, the count itself,
    // then matchCount. A User and a Team method differ in name only.
    virtual void TeamDeathMatchUserKillCount(const std::string& status, int arena, int killCount, int matchCount) = 0;
    virtual void TeamDeathMatchTeamKillCount(const std::string& status, int arena, int killCount, int matchCount) = 0;
    virtual void TeamDeathMatchUserAssistCount(const std::string& status, int arena, int assistCount,
                                               int matchCount) = 0;
    virtual void TeamDeathMatchTeamAssistCount(const std::string& status, int arena, int assistCount,
                                               int matchCount) = 0;
    virtual void TeamDeathMatchUserDeathCount(const std::string& status, int arena, int deathCount, int matchCount) = 0;
    virtual void TeamDeathMatchTeamDeathCount(const std::string& status, int arena, int deathCount, int matchCount) = 0;
    // Two strings followed by two ints: within each pair, only the order tells the values apart.
    virtual void BCUpgrade(const std::string& status, const std::string& itemName, int arena, int upgradeStepIndex) = 0;
    virtual void UnlockNewItem(int arena, const std::string& itemType, const std::string& itemName) = 0;
    // The value is a number of slots, not the index of one.
    virtual void PlayWithUnequippedSlot(int unuquippedSlotCount) = 0;
  };
  static void TeamDeathMatchSurrender(const Ref<QZAnalyticsManager>& manager, int arena, int matchCount, int score);
  static void TeamDeathMatchUserKillCount(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                          int killCount, int matchCount);
  static void TeamDeathMatchTeamKillCount(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                          int killCount, int matchCount);
  static void TeamDeathMatchUserAssistCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            int arena, int assistCount, int matchCount);
  static void TeamDeathMatchTeamAssistCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            int arena, int assistCount, int matchCount);
  static void TeamDeathMatchUserDeathCount(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                           int deathCount, int matchCount);
  static void TeamDeathMatchTeamDeathCount(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                           int deathCount, int matchCount);
  static void BCUpgrade(const Ref<QZAnalyticsManager>& manager, const std::string& status, const std::string& itemName,
                        int arena, int upgradeStepIndex);
  static void UnlockNewItem(const Ref<QZAnalyticsManager>& manager, int arena, const std::string& itemType,
                            const std::string& itemName);
  static void PlayWithUnequippedSlot(const Ref<QZAnalyticsManager>& manager, int unuquippedSlotCount);
};

/// Progress through team-deathmatch matches.
struct BCProgressionEvent {
  // Its single event carries the score and time under a status, whereas the design family reports
  // kills, assists and deaths one by one.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    // time comes before score, and both are ints; the operation below keeps the same order.
    virtual void TeamDeathmatch(const std::string& status, int arena, int time, int score) = 0;
  };
  static void TeamDeathmatch(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena, int time,
                             int score);
};

}  // namespace qz::QZAnalyticsEvents
