/*
 * Checks how BCAnalyticsEmitter turns game events into analytics calls. The tests invoke event
 * codes on GameEventHandler, the emitter passes them to the manager, and CaptureService, the
 * manager's one service, keeps each call as text that Take returns in order.
 */
#include "game/analytics/analytics_events.h"
#include "game/analytics/capture_service.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_part_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class ShooterAnalytics : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Manager, capture and emitter share one spawned tree, and the manager finds its service by
    // the relative path ./Capture, so the child's name must match it.
    capture = Spawn(R"(
      components: [{QZAnalyticsManager: {services: [./Capture]}}]
      children:
        - {name: Capture, components: [CaptureService]}
        - {name: Shooter, components: [{BCAnalyticsEmitter: {m_CurrentHighestArenaVariable: arenas/ladder/highest_arena}}]})")
                  ->FindChild("Capture")
                  ->Get<CaptureService>();
  }
  Ref<CaptureService> capture;
};

TEST_F(ShooterAnalytics, TutorialStepsGoOutOnceEachWithTheirTypeAndStep) {
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenBuildUI);
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenInfoPopup);
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndNewWeapon_Equip);
  // Repeats the first code on purpose; the three lines expected below show that a step already
  // sent is dropped.
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenBuildUI);
  EXPECT_EQ(capture->Take(), (std::vector<std::string>{R"(FTUEEvent.LogFTUEEvent(0, "Upgrade", "OpenBuildUI"))",
                                                       R"(FTUEEvent.LogFTUEEvent(0, "Upgrade", "OpenInfoPopup"))",
                                                       R"(FTUEEvent.LogFTUEEvent(1, "NewWeapon", "Equip"))"}));
}

TEST_F(ShooterAnalytics, DesignAndProgressionCarryTheArenaFromOne) {
  const auto knobbly = Content::Load<QZPartSO>("parts/wheels/knobbly");
  // One stats event holds a status, six counts and the match number 3, and becomes a separate call
  // for each count.
  GameEventHandler::Invoke(BCDesignEvent::TeamDeathMatchStats, std::string("Start"), 0, 0, 0, 0, 0, 0, 3);
  GameEventHandler::Invoke(BCDesignEvent::UnlockNewItem, knobbly);
  GameEventHandler::Invoke(BCDesignEvent::Upgrade, std::string("Complete"), knobbly, 2);
  GameEventHandler::Invoke(BCDesignEvent::PlayWithUnequipped, EventParams());
  GameEventHandler::Invoke(BCProgressionEvent::TeamDeathmatch, std::string("Fail"), 4, 120);
  const std::vector<std::string> calls = capture->Take();
  // Six calls from the stats event and one each from the unlock, the upgrade and the team
  // deathmatch make 9; PlayWithUnequipped with empty parameters adds none. ASSERT stops here
  // because the lines below index up to 8.
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0], R"(BCDesignEvent.TeamDeathMatchUserKillCount("Start", 1, 0, 3))");
  EXPECT_EQ(calls[5], R"(BCDesignEvent.TeamDeathMatchTeamDeathCount("Start", 1, 0, 3))");
  EXPECT_EQ(calls[6], R"(BCDesignEvent.UnlockNewItem(1, "Wheels", "knobbly"))");
  EXPECT_EQ(calls[7], R"(BCDesignEvent.BCUpgrade("Complete", "knobbly", 1, 2))");
  EXPECT_EQ(calls[8], R"(BCProgressionEvent.TeamDeathmatch("Fail", 1, 4, 120))");
}

}  // namespace
}  // namespace qz
