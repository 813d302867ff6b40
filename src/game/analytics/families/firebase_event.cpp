/*
 * Forwards named game events to the ILogger methods of the FireBaseEvent family. Each method
 * selects one ILogger member and gives Deliver the manager, that member and the arguments, adding
 * and checking nothing. Apart from the two mini-level endings, the events carry a shared
 * dictionary that is passed on as a pointer and not rebuilt, so its entries are whatever the
 * caller put in. Some also take an event name, which travels beside the dictionary and not inside
 * it.
 */
#include "game/analytics/families/firebase_event.h"

namespace qz::QZAnalyticsEvents {

// missionID is a separate argument and is not entered into the dictionary here; a logger that
// reads only the parameters will miss it unless the caller added it there too. The forwarder does
// not itself advance the stored number that EmitterContext::MissionIDCurrent reads.
void FireBaseEvent::SendEventMissionStarted(const Ref<QZAnalyticsManager>& manager, int missionID,
                                            const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::SendEventMissionStarted, missionID, parameters);
}

// Unlike the start, the ending has no missionID argument, so the mission can be identified only by
// an entry in the parameters.
void FireBaseEvent::SendEventMissionComplete(const Ref<QZAnalyticsManager>& manager,
                                             const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::SendEventMissionComplete, parameters);
}

void FireBaseEvent::SendEventMissionFailed(const Ref<QZAnalyticsManager>& manager,
                                           const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::SendEventMissionFailed, parameters);
}

void FireBaseEvent::LogMiniLevelStarted(const Ref<QZAnalyticsManager>& manager,
                                        const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogMiniLevelStarted, parameters);
}

// Without a dictionary, the call cannot say which mini level ended; a logger that needs to know
// has to remember it from LogMiniLevelStarted. The same holds for the failed ending.
void FireBaseEvent::LogMiniLevelCompleted(const Ref<QZAnalyticsManager>& manager) {
  Deliver(manager, &ILogger::LogMiniLevelCompleted);
}

void FireBaseEvent::LogMiniLevelFailed(const Ref<QZAnalyticsManager>& manager) {
  Deliver(manager, &ILogger::LogMiniLevelFailed);
}

// An empty pointer is forwarded like any other, so a logger has to test parameters before it reads
// an entry.
void FireBaseEvent::LogArenaStarted(const Ref<QZAnalyticsManager>& manager,
                                    const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogArenaStarted, parameters);
}

void FireBaseEvent::LogArenaCompleted(const Ref<QZAnalyticsManager>& manager,
                                      const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogArenaCompleted, parameters);
}

void FireBaseEvent::LogItemEquip(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogItemEquip, parameters);
}

void FireBaseEvent::LogItemUpgrade(const Ref<QZAnalyticsManager>& manager,
                                   const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogItemUpgrade, parameters);
}

void FireBaseEvent::LogTutorial(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogTutorial, parameters);
}

// The method stands for a group of events and eventName tells them apart, so several names can
// share this one ILogger method.
void FireBaseEvent::LogBossMenu(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                                const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogBossMenu, eventName, parameters);
}

void FireBaseEvent::LogBossFight(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                                 const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogBossFight, eventName, parameters);
}

void FireBaseEvent::LogBoxAvailable(const Ref<QZAnalyticsManager>& manager,
                                    const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogBoxAvailable, parameters);
}

void FireBaseEvent::LogBoxOpen(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogBoxOpen, parameters);
}

void FireBaseEvent::LogBattleRoyale(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                                    const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogBattleRoyale, eventName, parameters);
}

// The dictionary behind the pointer is not const: a logger that adds or changes an entry does so
// for every holder of the same pointer. One that needs extra entries has to work on its own copy.
void FireBaseEvent::LogCurrencyTransaction(const Ref<QZAnalyticsManager>& manager,
                                           const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogCurrencyTransaction, parameters);
}

void FireBaseEvent::LogFlip(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                            const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogFlip, eventName, parameters);
}

// Shown and clicked have the same parameter types, so exchanging their member pointers would
// compile and silently swap the two events.
void FireBaseEvent::LogUpgradeNowShown(const Ref<QZAnalyticsManager>& manager,
                                       const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogUpgradeNowShown, parameters);
}

void FireBaseEvent::LogUpgradeNowClicked(const Ref<QZAnalyticsManager>& manager,
                                         const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogUpgradeNowClicked, parameters);
}

void FireBaseEvent::LogPopupAction(const Ref<QZAnalyticsManager>& manager,
                                   const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogPopupAction, parameters);
}

// The purchase location has no argument of its own; it reaches a logger only if the caller entered
// it in the parameters.
void FireBaseEvent::LogIAPLocationPurchased(const Ref<QZAnalyticsManager>& manager,
                                            const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogIAPLocationPurchased, parameters);
}

void FireBaseEvent::LogTrophyChange(const Ref<QZAnalyticsManager>& manager,
                                    const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::LogTrophyChange, parameters);
}

// Shares its signature with LogBossMenu, LogBossFight, LogBattleRoyale and LogFlip, so only the
// member named here separates them. The event name is not compared with any list, and a mistyped
// one goes out as a different event.
void FireBaseEvent::CustomLogEvent(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                                   const SharedAnalyticsParameters& parameters) {
  Deliver(manager, &ILogger::CustomLogEvent, eventName, parameters);
}

}  // namespace qz::QZAnalyticsEvents
