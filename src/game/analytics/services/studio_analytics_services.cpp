/*
 * Adapts the engine's level and event calls to several analytics libraries. Level calls arrive
 * with a zero-based index, and the adapters add one where a library is given a level's name or
 * number. Some services forward to a library wrapper, while others only write a log line or ignore
 * the call.
 */
#include "game/analytics/services/studio_analytics_services.h"

namespace qz {

ENGINE_DESCRIBE(LevelStartAndWinService) {}
ENGINE_DESCRIBE(AdjustAnalyticsService) {}
ENGINE_DESCRIBE(AppMetricaAnalyticsService) {}
ENGINE_DESCRIBE(AppsflyerAnalyticsService) {}
ENGINE_DESCRIBE(VEXOAnalyticsService) {}
ENGINE_DESCRIBE(FacebookAnalyticsService) {}
ENGINE_DESCRIBE(FlurryAnalyticsService) {}
ENGINE_DESCRIBE(GameAnalyticsService) {}
ENGINE_DESCRIBE(EngineAnalyticsService) {}
ENGINE_DESCRIBE(TarnwickAnalyticsManager) {}
ENGINE_DESCRIBE(SunderlyAnalyticsManager) {}

void AdjustAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {
  logger.Log("Not actually logging since log event required setup on dashboard");
}

void AppMetricaAnalyticsService::LevelStarted(int levelIndex) {
  logger.Log(fmt::format("Appmetric level started {}", levelIndex));
  // The number stays zero-based while the name counts from one: index 4 gives `level_number` 4 and
  // `level_name` "level_5".
  SendEventLog("level_start", {{"level_number", levelIndex}, {"level_name", fmt::format("level_{}", levelIndex + 1)}});
}

void AppMetricaAnalyticsService::LevelAchieved(int levelIndex) {
  logger.Log(fmt::format("Appmetric level achieved {}", levelIndex));
  SendEventLog("level_finish", {{"level_number", levelIndex}, {"level_name", fmt::format("level_{}", levelIndex + 1)}});
}

// Only the key reaches the log; the level values built by the two callers above are not read here.
void AppMetricaAnalyticsService::SendEventLog(const std::string& eventKey, const AnalyticsParameters&) {
  logger.Log("Appmetric custom event " + eventKey);
}

void AppsflyerAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

void VEXOAnalyticsService::OnCreate() {
  // Subscribes before `Initialize`, so a notice raised during initialisation already finds its
  // handler.
  PublisherLibrary::TrackingNotice().Add(this, &VEXOAnalyticsService::OnShouldAskForIDEA);
  library_.Initialize();
}

void VEXOAnalyticsService::OnDestroy() {
  // The notice is reached through a static call and holds `this`. Without this removal it could
  // call into a destroyed service.
  PublisherLibrary::TrackingNotice().Remove(this, &VEXOAnalyticsService::OnShouldAskForIDEA);
}

void VEXOAnalyticsService::OnShouldAskForIDEA(bool askForIDEA) {
  if (askForIDEA) library_.RequestTracking();
}

// Index 0 is mission 1. The complete and failed calls below pass no number, so only this call
// tells the library which level is meant.
void VEXOAnalyticsService::LevelStarted(int levelIndex) { library_.MissionStarted(levelIndex + 1, {}); }

void VEXOAnalyticsService::LevelAchieved(int) { library_.MissionComplete({}); }

void VEXOAnalyticsService::LevelFailed(int) { library_.MissionFailed({}); }

void VEXOAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

class FacebookAnalyticsService::LogTask final : public IAsyncTask {
 public:
  bool isCompleted() const override { return completed_; }
  float percentageComplete() const override { return completed_ ? 1.f : 0.f; }
  void Complete() {
    // The flag is set before the event is raised, so a handler that asks `isCompleted()` already
    // gets true.
    completed_ = true;
    completed.Raise();
  }

 private:
  Event<>& completedEvent() override { return completed; }
  bool completed_ = false;
  Event<> completed;
};

void FacebookAnalyticsService::SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) {
  FBLog(eventKey, additionData);
}

std::shared_ptr<IAsyncTask> FacebookAnalyticsService::FBLog(const std::string&, const AnalyticsParameters&) {
  auto task = std::make_shared<LogTask>();
  // The task finishes a frame later, which gives the caller time to subscribe to the returned task
  // before it completes.
  Start(Complete(task));
  return task;
}

// The pointer is taken by value so that the suspended routine owns a share. `SendEventLog` drops
// the returned task, and this copy keeps it alive.
Routine FacebookAnalyticsService::Complete(std::shared_ptr<LogTask> task) {
  co_await NextFrame();
  task->Complete();
}

void FlurryAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

void GameAnalyticsService::OnCreate() { library_.Initialize(); }

void GameAnalyticsService::LevelAchieved(int levelIndex) {
  logger.Log(fmt::format("Send level achieved event lv{} to GA", levelIndex));
  // The log line shows the raw index but the id counts from one: index 0 logs lv0 and sends
  // "Boss1". Start, complete and fail must build the same id to describe the same level.
  library_.Progression(GameAnalyticsLibrary::ProgressionStatus::Complete, fmt::format("Boss{}", levelIndex + 1));
}

void GameAnalyticsService::LevelStarted(int levelIndex) {
  logger.Log(fmt::format("Send level started event lv{} to GA", levelIndex));
  library_.Progression(GameAnalyticsLibrary::ProgressionStatus::Start, fmt::format("Boss{}", levelIndex + 1));
}

void GameAnalyticsService::LevelFailed(int levelIndex) {
  logger.Log(fmt::format("Send level failed event lv{} to GA", levelIndex));
  library_.Progression(GameAnalyticsLibrary::ProgressionStatus::Fail, fmt::format("Boss{}", levelIndex + 1));
}

void GameAnalyticsService::SendEventLog(const std::string& eventKey, const AnalyticsParameters&) {
  logger.Log("sending custom event log " + eventKey + " to GA");
}

void EngineAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

}  // namespace qz
