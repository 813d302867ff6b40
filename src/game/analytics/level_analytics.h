#pragma once

#include <functional>

#include "game/analytics/analytics_parameters.h"
#include "game/foundation/prelude.h"
#include "game/framework/logging/internal_logger.h"

namespace qz {

/// One outside analytics service. A service takes the events of each family whose `ILogger` it implements; the level
/// events that it does not implement reach it as generic named events.
class AnalyticsService : public Component {
 public:
  /// One generic named event with named parameters.
  virtual void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) = 0;

  bool EnableAnalyticsLogging = true;  ///< When false, no manager gives it anything.
  InternalLogger logger;               ///< Its own lines, in the engine log once switched on.

 private:
  ENGINE_TYPE(AnalyticsService, Component);
};

/// Hands the level events to its services, in list order. The first one made lives on across scenes; later ones
/// remove themselves.
class AnalyticsManager : public Component {
 public:
  /// Empty when there is none.
  static Ref<AnalyticsManager> Instance();

  /// Gives each enabled service the event: through its `Logger` when it has one, otherwise to `fallback` if given.
  template <class Logger>
  void LogEvent(const std::function<void(Logger&)>& required,
                const std::function<void(AnalyticsService&)>& fallback = {}) const {
    for (const Ref<AnalyticsService>& service : services) {
      if (!service->EnableAnalyticsLogging) continue;
      if (auto* logger = dynamic_cast<Logger*>(service.get())) {
        required(*logger);
      } else if (fallback) {
        fallback(*service);
      }
    }
  }

  std::vector<Ref<AnalyticsService>> services;
  InternalLogger logger;  ///< Where the level events say what they send, once switched on.

 private:
  ENGINE_TYPE(AnalyticsManager, Component);
  void OnCreate() override;
};

struct LevelStartedEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void LevelStarted(int levelIndex) = 0;
  };
  static void LevelStarted(Ref<AnalyticsManager> manager, int levelIndex);
};

struct LevelAchievedEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void LevelAchieved(int levelIndex) = 0;
  };
  static void LevelAchieved(Ref<AnalyticsManager> manager, int levelIndex);
};

struct LevelFailedEvent {
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void LevelFailed(int levelIndex) = 0;
  };
  static void LevelFailed(Ref<AnalyticsManager> manager, int levelIndex);
};

}  // namespace qz
