/*
 * Checks the named events sent for missions, arenas, medals, items and menu codes. Start prepares
 * currency, the trophy road and the emitters, and Named then hands over the calls of this family
 * since the last look. Medals go through the currency manager and milestones through the road, and
 * the emitter turns both into calls that carry the current mission and arena. The mission number
 * and the marks for things sent once are kept in preferences, which is why Restart does not repeat
 * the first arena.
 */
#include "game/analytics/named/firebase_analytics_emitter.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/capture_service.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_manager_so.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class NamedEvents : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  void Start() {
    capture = Spawn(R"(
      components: [{QZAnalyticsManager: {services: [./Capture]}}]
      children: [{name: Capture, components: [CaptureService]}, {use: economy/currency_services}])")
                  ->FindChild("Capture")
                  ->Get<CaptureService>();
    Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals");
    road = Content::Load<QZTrophyRoadSO>("trophy_road/road");
    road->Load();
    // The entry also holds other emitters, and some of their calls belong to the same family.
    // Counts below allow for the gacha emitter's reports.
    emitter = Spawn("use: analytics/emitters")->FindChild("Named");
  }
  /// The named-event calls only.
  std::vector<std::string> Named() {
    // Take empties the record, so a bare Named() call serves to throw away what came before.
    std::vector<std::string> named;
    for (const std::string& call : capture->Take()) {
      // 14 is the length of "FireBaseEvent." including its dot, so what remains starts with the
      // method name.
      if (call.starts_with("FireBaseEvent.")) named.push_back(call.substr(14));
    }
    return named;
  }
  // Two steps: the gain raises the balance and reports the medal change, then the road unlocks
  // each milestone that the balance has reached.
  void Medals(float amount) {
    CurrencyManager::Instance()->Acquire(CurrencyType::Medal, amount, ResourceLocation::PvP, "");
    road->TryUnlockMilestones(true);
  }

  Ref<CaptureService> capture;
  Ref<QZTrophyRoadSO> road;
  Ref<SceneObject> emitter;
};

TEST_F(NamedEvents, TheFirstStartOpensMissionOneAndTheFirstArenaOnce) {
  EXPECT_EQ(Named(),
            (std::vector<std::string>{
                R"(SendEventMissionStarted(1, {currentArena="1", trophyPoints=0}))",
                R"(LogArenaStarted({missionID=1, currentArena="Scrapyard", previousArena="null", trophyPoints=0}))",
            }));
  EXPECT_EQ(Preferences::GetInt("QZFirebaseAnalyticsService_FirstMission"), 1);
  Restart();
  Start();
  // The mission that is under way is announced on each start, the arena just on the first one.
  EXPECT_EQ(Named(), std::vector<std::string>{R"(SendEventMissionStarted(1, {currentArena="1", trophyPoints=0}))"});
}

TEST_F(NamedEvents, EachMilestoneCompletesAMissionAndStartsTheNextAndAnArenasLastCompletesIt) {
  Named();
  // Set to something other than 0 so that the reset on completing a mission can be seen.
  Preferences::SetInt("QZFirebaseAnalyticsService_MinimissionID", 4);
  // Exactly the first milestone's amount: reaching it is enough. The medal change comes first
  // because the gain precedes the unlocking.
  Medals(20);
  std::vector<std::string> named = Named();
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[0], R"(LogTrophyChange({missionID=1, amount=20, balance=20, currentArena="1"}))");
  EXPECT_EQ(named[1], R"(SendEventMissionComplete({missionID=1, currentArena="1", trophyPoints=20}))");
  EXPECT_EQ(named[2], R"(SendEventMissionStarted(2, {currentArena="1", trophyPoints=20}))");
  EXPECT_EQ(Preferences::GetInt("QZFirebaseAnalyticsService_MinimissionID"), 0);
  EXPECT_EQ(Preferences::GetInt("QZFirebaseAnalyticsService_LastMission"), 2);

  // 20 + 100 = 120 passes three milestones in one go, taking the mission from 2 to 5. The arena
  // report already carries the 5.
  Medals(100);  // 50, 90 and 120: the last of the scrapyard
  named = Named();
  const auto completed =
      std::ranges::find_if(named, [](const std::string& call) { return call.starts_with("LogArenaCompleted"); });
  // Must stop the test here, since the iterator is dereferenced next.
  ASSERT_NE(completed, named.end());
  EXPECT_EQ(*completed,
            R"(LogArenaCompleted({missionID=5, currentArena="Scrapyard", previousArena="null", trophyPoints=120}))");
  EXPECT_EQ(Preferences::GetInt("QZFirebaseAnalyticsService_LastMission"), 5);
}

TEST_F(NamedEvents, CodesCarryTheMissionAndTheArenaAndASlotMissingSendsNothing) {
  Named();
  const auto rattler = Content::Load<QZPartSO>("parts/guns/rattler");
  // The slot's name is split in two: Upper_2 is reported as group "upper" and slot 2.
  GameEventHandler::Invoke(LogFirebaseEventCode::ItemEquip, rattler, QZPartSlot::Upper_2);
  // The second slot decides: without it the call is flipStarted although the text says Failed, and
  // with it flipFailed, with the flag sent as timeElapsed.
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Failed"));
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Failed"), true);
  GameEventHandler::Invoke(LogFirebaseEventCode::BossFightMenu);
  GameEventHandler::Invoke(LogFirebaseEventCode::ShopMenuReached);
  // The four slots are sent in order as day, division, position and number of players.
  GameEventHandler::Invoke(LogFirebaseEventCode::LeagueMenuReached, 3, std::string("bronze"), 7, 20);
  // This event without slots and the SkillUse with a single one send nothing, so eight invocations
  // give six calls.
  GameEventHandler::Invoke(LogFirebaseEventCode::CurrencyTransaction, EventParams());
  GameEventHandler::Invoke(LogFirebaseEventCode::SkillUse, std::string("dash"));
  EXPECT_EQ(
      Named(),
      (std::vector<std::string>{
          R"(LogItemEquip({itemName="Rattler", missionID=1, itemGroup="upper", slot=2, itemLevel=1, overalPower=3, currentArena="1", type="common"}))",
          R"(LogFlip("flipStarted", {missionID=1, miniMissionID=0, currentArena="1", matchType="Duel Match"}))",
          R"(LogFlip("flipFailed", {missionID=1, miniMissionID=0, currentArena="1", matchType="Duel Match", timeElapsed=true}))",
          R"(LogBossMenu("bossFightMenuExit", {missionID=1, currentArena="1"}))",
          R"(CustomLogEvent("shopMenuReached", {missionID=1, currentArena="1"}))",
          R"(CustomLogEvent("leagueMenuReached", {missionID=1, currentArena="1", dayCurrentLeague=3, division="bronze", position=7, numberOfPlayers=20}))",
      }));
}

TEST_F(NamedEvents, MedalChangesAndUpgradesAreReportedOnceAndADestroyedEmitterHearsNothing) {
  Named();
  // Acquired without TryUnlockMilestones, so 30 medals report a change but complete no mission,
  // even though the first milestone lies at 20.
  CurrencyManager::Instance()->Acquire(CurrencyType::Medal, 30, ResourceLocation::PvP, "");
  EXPECT_EQ(Named(),
            std::vector<std::string>{R"(LogTrophyChange({missionID=1, amount=30, balance=30, currentArena="1"}))"});

  const auto rattler = Content::Load<QZPartSO>("parts/guns/rattler");
  ASSERT_TRUE(rattler->TryUpgradeIgnoreRequirement());
  std::vector<std::string> named = Named();
  ASSERT_EQ(named.size(), 2u) << "the part's first upgrade to this level, and the gacha emitter's report";
  EXPECT_TRUE(named[0].starts_with(R"(CustomLogEvent("itemsAvailableUpgradeChange", {bodyAvailable=)")) << named[0];
  EXPECT_TRUE(named[0].ends_with(R"(missionID=1, currentArena="1"}))")) << named[0];
  // Raises the same upgrade again by hand, for the level 2 that the part has just reached. The
  // emitter has already reported this part and level.
  GameEventHandler::Invoke(PartManagementEventCode::OnPartUpgraded, Ref<ItemManagerSO>(), Ref<ItemSO>(rattler), 2);
  EXPECT_EQ(Named().size(), 1u) << "once a part and level, besides the gacha emitter's report";

  DestroyNow(emitter);
  RunFrames();
  GameEventHandler::Invoke(LogFirebaseEventCode::ShopMenuReached);
  // Enough medals to pass milestones, so silence here shows that the destroyed emitter no longer
  // listens to the currency or the road.
  Medals(200);
  EXPECT_EQ(Named(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qz
