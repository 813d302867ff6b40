/*
 * Declares game events whose details travel in one shared parameter dictionary rather than in
 * typed arguments. A service takes part by implementing the nested ILogger, while game code calls
 * the static method of the same name, which takes the analytics manager first and then the same
 * arguments. Some events carry an event name or a mission number beside the dictionary, and the
 * two that end a mini level carry nothing. The struct also holds the key strings for stored
 * mission and trophy progress, so that writer and reader agree on them. Changing such a string
 * leaves the value saved under the old key unread.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// The named events with named parameters. The dictionary is handed on as it is: every service sees the same one, and
/// it may be none (empty).
struct FireBaseEvent {
  // The receiving side of the family. Each event is pure virtual, so a service class that leaves
  // one out stays abstract and cannot be created; adding an event here means adding an override to
  // every service that implements this interface.
  class ILogger {
   public:
    // Virtual so that deleting a service through an ILogger pointer runs the destructor of the
    // derived class.
    virtual ~ILogger() = default;
    // The mission number comes as its own argument, so a service can use it even when the
    // dictionary is none. The complete and failed events below have no such argument.
    virtual void SendEventMissionStarted(int missionID, const SharedAnalyticsParameters& parameters) = 0;
    virtual void SendEventMissionComplete(const SharedAnalyticsParameters& parameters) = 0;
    virtual void SendEventMissionFailed(const SharedAnalyticsParameters& parameters) = 0;
    // The dictionary may be none, so an implementation has to test it before reading an entry.
    virtual void LogMiniLevelStarted(const SharedAnalyticsParameters& parameters) = 0;
    // Neither this nor the failed event says which mini level ended. A service that needs to know
    // must have kept it, for example from LogMiniLevelStarted.
    virtual void LogMiniLevelCompleted() = 0;
    virtual void LogMiniLevelFailed() = 0;
    virtual void LogArenaStarted(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogArenaCompleted(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogItemEquip(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogItemUpgrade(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogTutorial(const SharedAnalyticsParameters& parameters) = 0;
    // The event's name is an argument here, so one method can carry several events. An
    // implementation has to tell them apart by eventName, not by which method was called.
    virtual void LogBossMenu(const std::string& eventName, const SharedAnalyticsParameters& parameters) = 0;
    // BossEvent::ILogger has a method of this name with typed arguments. A class that implements
    // both interfaces has to override both overloads, because the parameter lists differ.
    virtual void LogBossFight(const std::string& eventName, const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogBoxAvailable(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogBoxOpen(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogBattleRoyale(const std::string& eventName, const SharedAnalyticsParameters& parameters) = 0;
    // The signature names neither currency nor amount, so whatever a service needs to know about
    // them has to be in the dictionary.
    virtual void LogCurrencyTransaction(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogFlip(const std::string& eventName, const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogUpgradeNowShown(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogUpgradeNowClicked(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogPopupAction(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogIAPLocationPurchased(const SharedAnalyticsParameters& parameters) = 0;
    virtual void LogTrophyChange(const SharedAnalyticsParameters& parameters) = 0;
    // The open-ended entry: both the name and the dictionary are the caller's choice, so a new
    // event can go through here without a change to this interface.
    virtual void CustomLogEvent(const std::string& eventName, const SharedAnalyticsParameters& parameters) = 0;
  };
  /// Present (1) once the stream's mission progress has started on this device.
  static std::string GetFirstMissionStartKey() { return "QZFirebaseAnalyticsService_FirstMission"; }
  /// The current mission number.
  static std::string GetLastMissionStartKey() { return "QZFirebaseAnalyticsService_LastMission"; }
  /// The medals that the last unlocked trophy-road milestone asked.
  static std::string GetTrophyPointCurrentKey() { return "QZFirebaseAnalyticsService_TrophyPointCurrentKey"; }
  /// The mini levels started since the last milestone unlock.
  static std::string GetMiniMissionKey() { return "QZFirebaseAnalyticsService_MinimissionID"; }

  // From here on is the calling side. The arguments after the manager have the order and types of
  // the ILogger method with the same name, so a change to one signature has to be made in the
  // other as well.
  static void SendEventMissionStarted(const Ref<QZAnalyticsManager>& manager, int missionID,
                                      const SharedAnalyticsParameters& parameters);
  static void SendEventMissionComplete(const Ref<QZAnalyticsManager>& manager,
                                       const SharedAnalyticsParameters& parameters);
  static void SendEventMissionFailed(const Ref<QZAnalyticsManager>& manager,
                                     const SharedAnalyticsParameters& parameters);
  static void LogMiniLevelStarted(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  // Takes the manager alone, since the matching ILogger method has no parameters.
  static void LogMiniLevelCompleted(const Ref<QZAnalyticsManager>& manager);
  static void LogMiniLevelFailed(const Ref<QZAnalyticsManager>& manager);
  static void LogArenaStarted(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogArenaCompleted(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogItemEquip(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogItemUpgrade(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogTutorial(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogBossMenu(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                          const SharedAnalyticsParameters& parameters);
  // The event name comes before the dictionary, as in the other methods here that take both.
  static void LogBossFight(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                           const SharedAnalyticsParameters& parameters);
  static void LogBoxAvailable(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogBoxOpen(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogBattleRoyale(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                              const SharedAnalyticsParameters& parameters);
  static void LogCurrencyTransaction(const Ref<QZAnalyticsManager>& manager,
                                     const SharedAnalyticsParameters& parameters);
  static void LogFlip(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                      const SharedAnalyticsParameters& parameters);
  static void LogUpgradeNowShown(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogUpgradeNowClicked(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogPopupAction(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void LogIAPLocationPurchased(const Ref<QZAnalyticsManager>& manager,
                                      const SharedAnalyticsParameters& parameters);
  static void LogTrophyChange(const Ref<QZAnalyticsManager>& manager, const SharedAnalyticsParameters& parameters);
  static void CustomLogEvent(const Ref<QZAnalyticsManager>& manager, const std::string& eventName,
                             const SharedAnalyticsParameters& parameters);
};

}  // namespace qz::QZAnalyticsEvents
