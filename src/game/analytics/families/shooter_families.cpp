/*
 * Passes the shooter mode's events from game code to the services behind the manager. Each
 * operation is a single Deliver call that names the interface method and repeats the arguments in
 * the same order, adding and checking nothing. Design events and progression events go to two
 * different nested interfaces, although both are written ILogger here. No call leaves state
 * behind, so totals such as matchCount have to be worked out by the caller.
 */
#include "game/analytics/families/shooter_families.h"

namespace qz::QZAnalyticsEvents {

void BCDesignEvent::TeamDeathMatchSurrender(const Ref<QZAnalyticsManager>& manager, int arena, int matchCount,
                                            int score) {
  // Three ints told apart by position alone. Unlike the kill, assist and death counts, a surrender
  // carries no status.
  Deliver(manager, &ILogger::TeamDeathMatchSurrender, arena, matchCount, score);
}

void BCDesignEvent::TeamDeathMatchUserKillCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                int arena, int killCount, int matchCount) {
  // The event's own count goes before matchCount: killCount 7 and matchCount 20 in arena 2 are
  // passed as 2, 7, 20.
  Deliver(manager, &ILogger::TeamDeathMatchUserKillCount, status, arena, killCount, matchCount);
}

void BCDesignEvent::TeamDeathMatchTeamKillCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                int arena, int killCount, int matchCount) {
  // The team and user versions have identical signatures, so the name in the member pointer is all
  // that keeps their figures apart.
  Deliver(manager, &ILogger::TeamDeathMatchTeamKillCount, status, arena, killCount, matchCount);
}

void BCDesignEvent::TeamDeathMatchUserAssistCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                  int arena, int assistCount, int matchCount) {
  Deliver(manager, &ILogger::TeamDeathMatchUserAssistCount, status, arena, assistCount, matchCount);
}

void BCDesignEvent::TeamDeathMatchTeamAssistCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                  int arena, int assistCount, int matchCount) {
  Deliver(manager, &ILogger::TeamDeathMatchTeamAssistCount, status, arena, assistCount, matchCount);
}

void BCDesignEvent::TeamDeathMatchUserDeathCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int arena, int deathCount, int matchCount) {
  Deliver(manager, &ILogger::TeamDeathMatchUserDeathCount, status, arena, deathCount, matchCount);
}

void BCDesignEvent::TeamDeathMatchTeamDeathCount(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int arena, int deathCount, int matchCount) {
  Deliver(manager, &ILogger::TeamDeathMatchTeamDeathCount, status, arena, deathCount, matchCount);
}

void BCDesignEvent::BCUpgrade(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                              const std::string& itemName, int arena, int upgradeStepIndex) {
  // Here the item name goes before the arena, while UnlockNewItem puts the arena first.
  Deliver(manager, &ILogger::BCUpgrade, status, itemName, arena, upgradeStepIndex);
}

void BCDesignEvent::UnlockNewItem(const Ref<QZAnalyticsManager>& manager, int arena, const std::string& itemType,
                                  const std::string& itemName) {
  Deliver(manager, &ILogger::UnlockNewItem, arena, itemType, itemName);
}

void BCDesignEvent::PlayWithUnequippedSlot(const Ref<QZAnalyticsManager>& manager, int unuquippedSlotCount) {
  Deliver(manager, &ILogger::PlayWithUnequippedSlot, unuquippedSlotCount);
}

void BCProgressionEvent::TeamDeathmatch(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                        int time, int score) {
  // Inside this struct ILogger is the class nested in BCProgressionEvent, so this goes to the
  // progression interface and not to the design one used above.
  Deliver(manager, &ILogger::TeamDeathmatch, status, arena, time, score);
}

}  // namespace qz::QZAnalyticsEvents
