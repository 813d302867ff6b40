#pragma once

#include <memory>

#include "game/analytics/level_analytics.h"
#include "game/analytics/services/analytics_libraries.h"
#include "game/framework/loading/async_task.h"

namespace qz {

/// The studio's service for the attribution kit, which needs its events set up on a dashboard first: it logs them
/// and sends nothing.
class AdjustAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(AdjustAnalyticsService, AnalyticsService);
};

/// A studio service that is told when a level starts and when it is won, never when it is lost; by itself it does
/// nothing with either.
class LevelStartAndWinService : public AnalyticsService,
                                public LevelStartedEvent::ILogger,
                                public LevelAchievedEvent::ILogger {
 public:
  void LevelStarted(int) override {}
  void LevelAchieved(int) override {}

 private:
  ENGINE_TYPE(LevelStartAndWinService, AnalyticsService);
};

/// The studio's service for the metrics kit: level starts and finishes become its own named events, which it logs and
/// does not send.
class AppMetricaAnalyticsService : public LevelStartAndWinService {
 public:
  void LevelStarted(int levelIndex) override;
  void LevelAchieved(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(AppMetricaAnalyticsService, LevelStartAndWinService);
};

/// The studio's service for the install-attribution kit, which the game does not carry.
class AppsflyerAnalyticsService : public AnalyticsService {
 public:
  static constexpr bool ServiceIsAvailable = false;
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(AppsflyerAnalyticsService, AnalyticsService);
};

/// The studio's service for the publisher's kit: levels become its mission calls. It also shows the kit's tracking
/// prompt when the kit says it may.
class VEXOAnalyticsService : public AnalyticsService,
                             public LevelStartedEvent::ILogger,
                             public LevelAchievedEvent::ILogger,
                             public LevelFailedEvent::ILogger {
 public:
  void LevelStarted(int levelIndex) override;
  void LevelAchieved(int levelIndex) override;
  void LevelFailed(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;
  /// Asks for tracking permission when `askForIDEA` is set.
  void OnShouldAskForIDEA(bool askForIDEA);

 private:
  ENGINE_TYPE(VEXOAnalyticsService, AnalyticsService);
  void OnCreate() override;
  void OnDestroy() override;

  PublisherLibrary library_{"VEXOAnalyticsService"};
};

/// The studio's service for the social network's kit: nothing of it is sent.
class FacebookAnalyticsService : public LevelStartAndWinService {
 public:
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;
  /// Completes in the next frame; nothing waits for it.
  std::shared_ptr<IAsyncTask> FBLog(const std::string& key, const AnalyticsParameters& parameters);

 private:
  ENGINE_TYPE(FacebookAnalyticsService, LevelStartAndWinService);
  class LogTask;
  Routine Complete(std::shared_ptr<LogTask> task);
};

/// The studio's service for a kit that the game does not carry.
class FlurryAnalyticsService : public AnalyticsService {
 public:
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(FlurryAnalyticsService, AnalyticsService);
};

/// The studio's service for the game-analytics library: a level is a progression of "Boss" and its number.
class GameAnalyticsService : public AnalyticsService,
                             public LevelAchievedEvent::ILogger,
                             public LevelStartedEvent::ILogger,
                             public LevelFailedEvent::ILogger {
 public:
  void LevelAchieved(int levelIndex) override;
  void LevelStarted(int levelIndex) override;
  void LevelFailed(int levelIndex) override;
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(GameAnalyticsService, AnalyticsService);
  void OnCreate() override;

  GameAnalyticsLibrary library_{"GameAnalyticsService"};
};

/// The studio's service for the engine's own analytics: nothing of it is sent.
class EngineAnalyticsService : public LevelStartAndWinService {
 public:
  void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

 private:
  ENGINE_TYPE(EngineAnalyticsService, LevelStartAndWinService);
};

/// Managers of other publishers' kits, which the game does not carry; they do nothing.
class TarnwickAnalyticsManager : public Component {
 private:
  ENGINE_TYPE(TarnwickAnalyticsManager, Component);
};
class SunderlyAnalyticsManager : public Component {
 private:
  ENGINE_TYPE(SunderlyAnalyticsManager, Component);
};

}  // namespace qz
