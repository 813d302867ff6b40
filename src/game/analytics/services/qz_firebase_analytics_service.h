#pragma once

#include "game/analytics/families/firebase_event.h"
#include "game/analytics/services/analytics_libraries.h"

namespace qz {

/// The game's service for the named events, which go out through the publisher's kit: each as the kit's log-event
/// call, or as its mission and mini-level calls.
class QZFirebaseAnalyticsService : public AnalyticsService, public QZAnalyticsEvents::FireBaseEvent::ILogger {
 public:
  /// Drops the event: this service sends only the events of its family.
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

  void SendEventMissionStarted(int missionID, const SharedAnalyticsParameters& parameters) override;
  void SendEventMissionComplete(const SharedAnalyticsParameters& parameters) override;
  void SendEventMissionFailed(const SharedAnalyticsParameters& parameters) override;
  /// Counts the mini level on, and sends its number.
  void LogMiniLevelStarted(const SharedAnalyticsParameters& parameters) override;
  void LogMiniLevelCompleted() override;
  void LogMiniLevelFailed() override;
  void LogArenaStarted(const SharedAnalyticsParameters& parameters) override;
  void LogArenaCompleted(const SharedAnalyticsParameters& parameters) override;
  void LogItemEquip(const SharedAnalyticsParameters& parameters) override;
  void LogItemUpgrade(const SharedAnalyticsParameters& parameters) override;
  void LogTutorial(const SharedAnalyticsParameters& parameters) override;
  void LogBossMenu(const std::string& eventName, const SharedAnalyticsParameters& parameters) override;
  void LogBossFight(const std::string& eventName, const SharedAnalyticsParameters& parameters) override;
  void LogBoxAvailable(const SharedAnalyticsParameters& parameters) override;
  void LogBoxOpen(const SharedAnalyticsParameters& parameters) override;
  void LogBattleRoyale(const std::string& eventName, const SharedAnalyticsParameters& parameters) override;
  void LogCurrencyTransaction(const SharedAnalyticsParameters& parameters) override;
  void LogFlip(const std::string& eventName, const SharedAnalyticsParameters& parameters) override;
  void LogUpgradeNowShown(const SharedAnalyticsParameters& parameters) override;
  void LogUpgradeNowClicked(const SharedAnalyticsParameters& parameters) override;
  void LogPopupAction(const SharedAnalyticsParameters& parameters) override;
  void LogIAPLocationPurchased(const SharedAnalyticsParameters& parameters) override;
  void LogTrophyChange(const SharedAnalyticsParameters& parameters) override;
  void CustomLogEvent(const std::string& eventName, const SharedAnalyticsParameters& parameters) override;

 private:
  ENGINE_TYPE(QZFirebaseAnalyticsService, AnalyticsService);
  void OnCreate() override;
  /// The kit's log-event call, with both of its flags false.
  void Named(std::string_view eventName, const SharedAnalyticsParameters& parameters) const;

  PublisherLibrary library_{"QZFirebaseAnalyticsService"};
};

}  // namespace qz
