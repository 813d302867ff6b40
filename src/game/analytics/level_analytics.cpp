/*
 * Delivers the level started, achieved and failed events to the services of the live manager. Each
 * public event function passes its log line, its logger method and a fallback event name to one
 * shared template, which logs and then walks the services. The live manager sits in per-run
 * storage.
 */
#include "game/analytics/level_analytics.h"

namespace qz {

namespace {

struct LiveManager {
  Ref<AnalyticsManager> manager;
};

/// Logs, then hands the event on; a failing service ends the delivery, but never the caller.
template <class Logger>
void SendLevelEvent(const AnalyticsManager& manager, std::string_view logLine, void (Logger::*method)(int),
                    const char* fallbackEvent, int levelIndex) {
  manager.logger.Log(fmt::format("{} {}", logLine, levelIndex));
  try {
    // With services A, B and C, an exception from B leaves A served and C without the event.
    manager.LogEvent<Logger>(
        [&](Logger& logger) { (logger.*method)(levelIndex); },
        [&](AnalyticsService& service) { service.SendEventLog(fallbackEvent, {{"level_index", levelIndex}}); });
  } catch (const std::exception& failure) {
    LogException(failure);
  }
}

}  // namespace

ENGINE_DESCRIBE(AnalyticsService) { FIELD(EnableAnalyticsLogging); }

ENGINE_DESCRIBE(AnalyticsManager) { FIELD(services); }

Ref<AnalyticsManager> AnalyticsManager::Instance() { return PerRun<LiveManager>().manager; }

void AnalyticsManager::OnCreate() {
  // A later manager stops here, before it can replace the registered one or be kept alive.
  if (Instance()) return DestroyNow(object());
  PerRun<LiveManager>().manager = this;
  KeepAlive(object());
}

void LevelStartedEvent::LevelStarted(Ref<AnalyticsManager> manager, int levelIndex) {
  SendLevelEvent(*manager, "Send started level", &ILogger::LevelStarted, "level_started", levelIndex);
}

void LevelAchievedEvent::LevelAchieved(Ref<AnalyticsManager> manager, int levelIndex) {
  SendLevelEvent(*manager, "Send ended level", &ILogger::LevelAchieved, "level_achieved", levelIndex);
}

void LevelFailedEvent::LevelFailed(Ref<AnalyticsManager> manager, int levelIndex) {
  SendLevelEvent(*manager, "Send failed level", &ILogger::LevelFailed, "level_failed", levelIndex);
}

}  // namespace qz
