/*
 * Plays levels through the game loop and checks which analytics services hear of starts, wins and
 * losses. The state based emitter sits beside the loop controller and passes its changes on to the
 * services listed by the manager. Starts arrive through the logger interface, outcomes as named
 * events with the level index. The services write into one static trace, so it shows their order
 * too; SetUp clears it because it outlives a test.
 */
#include "game/analytics/level_analytics.h"
#include "game/analytics/state_based_analytics_emitter.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/game_loop/state_game_controller.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// Writes what it receives into a trace: level starts through its logger, everything else as named events.
class StartsOnly : public AnalyticsService, public LevelStartedEvent::ILogger {
 public:
  void LevelStarted(int levelIndex) override { trace += fmt::format("{} started {}; ", name, levelIndex); }
  void SendEventLog(const std::string& key, const AnalyticsParameters& data) override {
    // std::get throws when the value held is not an int, so an index sent with another type fails
    // the test.
    trace += fmt::format("{} {} {}; ", name, key, std::get<int>(data.at("level_index").held()));
  }

  static inline std::string trace;
  std::string name;

 private:
  ENGINE_TYPE(StartsOnly, AnalyticsService);
};
ENGINE_DESCRIBE(StartsOnly) { FIELD(name); }

class LevelAnalytics : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartsOnly::trace.clear();
    // Two levels, so that a second StartNextLevel moves on to index 1. The file is written before
    // the controller that names it is spawned.
    WriteContent("data/levels.yaml", R"(
      is: LevelStorage
      levelAssets:
        - {is: TemplateBasedLevelAsset, levelTemplate: {name: A, components: [BaseLevelController]}}
        - {is: TemplateBasedLevelAsset, levelTemplate: {name: B, components: [BaseLevelController]}})");
    loop = Spawn("components: [{StateGameController: {levelStorage: levels}}, StateBasedAnalyticsEmitter]")
               ->Get<StateGameController>();
  }
  void Play(LevelEventCode outcome) {
    loop->StartNextLevel();
    // The level needs these frames to get under way before its outcome is raised; the frame
    // afterwards lets the loop act on the outcome.
    RunFrames(4);
    GameEventHandler::Invoke(EnumValue(outcome));
    RunFrames();
  }

  Ref<StateGameController> loop;
};

TEST_F(LevelAnalytics, StartsWinsAndLossesReachTheEnabledServicesInOrder) {
  Spawn(R"(
    components:
      - AnalyticsManager: {services: [./A, ./Off, ./B]}
    children:
      - {name: A, components: [{StartsOnly: {name: a}}]}
      - {name: Off, components: [{StartsOnly: {name: off, EnableAnalyticsLogging: false}}]}
      - {name: B, components: [{StartsOnly: {name: b}}]})");
  Spawn("components: [AnalyticsManager]");
  RunFrames();
  ASSERT_EQ(FindAllInScenes<AnalyticsManager>().size(), 1u) << "a second manager removes itself";

  Play(LevelEventCode::OnWinLevel);
  EXPECT_EQ(StartsOnly::trace, "a started 0; b started 0; a level_achieved 0; b level_achieved 0; ");
  StartsOnly::trace.clear();
  loop->StartNextLevel();
  RunFrames(4);
  loop->Pause();
  loop->Resume();
  GameEventHandler::Invoke(LevelEventCode::OnLoseLevel);
  RunFrames();
  EXPECT_EQ(StartsOnly::trace,
            "a started 1; b started 1; a started 1; b started 1; a level_failed 1; b level_failed 1; ")
      << "resuming counts as a start";
}

TEST_F(LevelAnalytics, WithoutAManagerNothingIsSentAndNothingFails) {
  Spawn("components: [{StartsOnly: {name: a}}]");
  Play(LevelEventCode::OnLoseLevel);
  EXPECT_EQ(StartsOnly::trace, "");
  // The loop must still reach its end state when there is no manager to send to.
  EXPECT_EQ(loop->CurrentState(), StateGameController::State::GameEnded);
}

}  // namespace
}  // namespace qz
