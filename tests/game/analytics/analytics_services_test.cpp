/*
 * Checks which analytics services receive an event and what they write for it. A test spawns a
 * manager with services, calls an event function with that manager, and compares either the
 * recorded lines or the trace of Probe, a service made for these tests. Taking the lines between
 * steps keeps setup output out of the next comparison. Preferences carry the mini-level count from
 * one run to the next, which is why some tests restart in the middle.
 */
#include "analytics_test.h"
#include "engine/storage/preferences.h"
#include "game/analytics/families/firebase_event.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/services/qz_firebase_analytics_service.h"
#include "game/analytics/services/studio_analytics_services.h"

namespace qz {
namespace {

using namespace QZAnalyticsEvents;

/// Writes what it receives of one family into a trace; can be made to fail.
class Probe : public AnalyticsService, public ClickButtonEvent::ILogger {
 public:
  void ClickButton(const std::string& buttonName, int clickTimes) override {
    // Traced before the throw, so a failing probe still shows that the event reached it.
    trace += fmt::format("{}:{}{} ", name, buttonName, clickTimes);
    if (fails) throw std::runtime_error("probe failed");
  }
  void SendEventLog(const std::string& key, const AnalyticsParameters&) override { trace += name + ":" + key + " "; }

  // Shared by all probes, so that one string shows the order in which different services were
  // called.
  static inline std::string trace;
  std::string name;
  bool fails = false;

 private:
  ENGINE_TYPE(Probe, AnalyticsService);
};
// Describing the fields lets the scene text below set a probe's name and make it fail.
ENGINE_DESCRIBE(Probe) {
  FIELD(name);
  FIELD(fails);
}

class AnalyticsServicesTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The trace is static and would otherwise carry text over from an earlier test.
    Probe::trace.clear();
  }
};

TEST_F(AnalyticsServicesTest, TheManagerHandsEachEventToTheEnabledServicesOfItsFamilyInOrder) {
  // The list order is the delivery order. For "Play" with 2 clicks, a writes "a:Play2 ", the
  // switched-off probe is passed over, b writes "b:Play2 " and throws, and c is never reached.
  const auto manager = Spawn(R"(
    components:
      - QZAnalyticsManager: {services: [./A:Probe, ./Off:Probe, ./Firebase:QZFirebaseAnalyticsService, ./B:Probe, ./C:Probe]}
    children:
      - {name: A, components: [{Probe: {name: a}}]}
      - {name: Off, components: [{Probe: {name: off, EnableAnalyticsLogging: false}}]}
      - {name: Firebase, components: [QZFirebaseAnalyticsService]}
      - {name: B, components: [{Probe: {name: b, fails: true}}]}
      - {name: C, components: [{Probe: {name: c}}]})")
                           ->Get<QZAnalyticsManager>();
  // Drops whatever was recorded while the services were set up, so the later check for no lines
  // speaks of the events alone.
  TakeLines();
  EXPECT_THROW(ClickButtonEvent::ClickButton(manager, "Play", 2), std::runtime_error);
  EXPECT_EQ(Probe::trace, "a:Play2 b:Play2 ") << "a failing service ends the delivery, and the caller hears of it";
  Probe::trace.clear();
  ResourceEvent::AcquireResource(manager, "Box", "x", "Standard", 1.f);  // a family that no one here serves
  EXPECT_EQ(Probe::trace, "");
  EXPECT_TRUE(TakeLines().empty());

  // Without services, nothing happens; without a manager, the caller is told.
  manager->services.clear();
  // An empty list is a valid state: the call returns without a trace or an exception.
  ClickButtonEvent::ClickButton(manager, "Play", 1);
  EXPECT_EQ(Probe::trace, "");
  EXPECT_ANY_THROW(ClickButtonEvent::ClickButton(Ref<QZAnalyticsManager>(), "Play", 1));
}

TEST_F(AnalyticsServicesTest, NamedEventsGoOutByTheirNamesWithTheDictionaryAsGiven) {
  const auto manager = SpawnGameServices();
  // One number and one text that looks like a number: the first must be written as 1 and the
  // second as "1", so types survive the way out.
  const auto parameters = MakeAnalyticsParameters({{"missionID", 1}, {"currentArena", "1"}});
  FireBaseEvent::LogPopupAction(manager, parameters);
  FireBaseEvent::LogTutorial(manager, parameters);
  FireBaseEvent::LogItemEquip(manager, nullptr);
  FireBaseEvent::LogBossMenu(manager, "bossFightMenuEnter", parameters);
  FireBaseEvent::CustomLogEvent(manager, "seasonMenuReached", parameters);
  FireBaseEvent::LogArenaStarted(manager, parameters);
  FireBaseEvent::LogArenaCompleted(manager, parameters);
  FireBaseEvent::SendEventMissionStarted(manager, 2, nullptr);
  FireBaseEvent::SendEventMissionComplete(manager, parameters);
  FireBaseEvent::SendEventMissionFailed(manager, nullptr);
  // Builds the expected record of a named event from the call key on, with the line end that
  // separates it from the next.
  const auto named = [](std::string_view name, std::string_view parameters) {
    return std::string(R"("call":"named","eventName":")") + std::string(name) + R"(","parameters":)" +
           std::string(parameters) + R"(,"timed":false,"sdkInternal":false})" + "\n";
  };
  const std::string given = R"({"missionID":1,"currentArena":"1"})";
  // A missing dictionary is written as null for a named event but as an empty object for a
  // mission. Only the started mission has an ID field of its own; the completed one shows the ID
  // that its dictionary holds.
  EXPECT_EQ(TakeCalls("QZFirebaseAnalyticsService"),
            named("popUpAction", given) + named("tutorialStep", given) + named("itemEquip", "null") +
                named("bossFightMenuEnter", given) + named("seasonMenuReached", given) +
                R"("call":"mission","status":"Started","missionID":2,"parameters":{}})"
                "\n"
                R"("call":"mission","status":"Complete","parameters":{"missionID":1,"currentArena":"1"}})"
                "\n"
                R"("call":"mission","status":"Failed","parameters":{}})"
                "\n");
  EXPECT_EQ(TakeCalls("QZGameAnalyticsService"), "") << "the game-analytics service hears no named events";
}

TEST_F(AnalyticsServicesTest, MiniLevelsCountOnAcrossRunsFromWhateverIsStored) {
  auto manager = SpawnGameServices();
  // The count is raised before it is written, so the first start reads 1. Completing or failing a
  // mini level neither raises nor reports it, which is why the first start after the restart below
  // reads 3.
  FireBaseEvent::LogMiniLevelStarted(manager, nullptr);
  FireBaseEvent::LogMiniLevelStarted(manager, MakeAnalyticsParameters({{"matchType", "Duel Match"}}));
  FireBaseEvent::LogMiniLevelCompleted(manager);
  FireBaseEvent::LogMiniLevelFailed(manager);
  EXPECT_EQ(TakeCalls("QZFirebaseAnalyticsService"),
            R"("call":"mini level","status":"Started","miniLevel":1,"parameters":{}})"
            "\n"
            R"("call":"mini level","status":"Started","miniLevel":2,"parameters":{"matchType":"Duel Match"}})"
            "\n"
            R"("call":"mini level","status":"Complete"})"
            "\n"
            R"("call":"mini level","status":"Failed"})"
            "\n");
  Restart();
  manager = SpawnGameServices();
  FireBaseEvent::LogMiniLevelStarted(manager, nullptr);
  EXPECT_NE(TakeCalls("QZFirebaseAnalyticsService").find(R"("miniLevel":3)"), std::string::npos);

  // A count that was damaged goes on from the nearest sound value, with at most one warning.
  const std::string key = FireBaseEvent::GetMiniMissionKey();
  // Pairs a way to damage the stored count with the number the next start must show: -40 and a
  // text both lead to 1, while INT_MAX stays as it is, since one more would overflow to a negative
  // number.
  for (const auto& [store, expected] : std::vector<std::pair<std::function<void()>, std::string>>{
           {[&] { Preferences::SetInt(key, -40); }, R"("miniLevel":1)"},
           {[&] { Preferences::SetInt(key, INT_MAX); }, fmt::format(R"("miniLevel":{})", INT_MAX)},
           {[&] { Preferences::SetString(key, "lots"); }, R"("miniLevel":1)"}}) {
    store();
    // The damage is done before the restart, so the new run meets it as if it had been left by the
    // last one.
    Restart();
    WarningCount warnings;
    manager = SpawnGameServices();
    FireBaseEvent::LogMiniLevelStarted(manager, nullptr);
    EXPECT_NE(TakeCalls("QZFirebaseAnalyticsService").find(expected), std::string::npos) << expected;
    EXPECT_LE(warnings.count, 1);
  }
  // Switched off, the service sends nothing and counts nothing.
  FindInScenes<QZFirebaseAnalyticsService>()->EnableAnalyticsLogging = false;
  // Read after the switch, so an event that still raised the count would show as a difference.
  const int before = Preferences::GetInt(key);
  FireBaseEvent::LogMiniLevelStarted(manager, nullptr);
  EXPECT_EQ(Preferences::GetInt(key), before);
}

TEST_F(AnalyticsServicesTest, StudioServicesWriteTheLibraryCallsOfEachLevelEvent) {
  Spawn(R"(
    children:
      - name: Studio
        components:
          - AnalyticsManager: {services: [./Adjust:AdjustAnalyticsService, ./AppMetrica:AppMetricaAnalyticsService, ./Appsflyer:AppsflyerAnalyticsService, ./Publisher:VEXOAnalyticsService, ./Facebook:FacebookAnalyticsService, ./Flurry:FlurryAnalyticsService, ./GA:GameAnalyticsService, ./Engine:EngineAnalyticsService, ./Probe:Probe]}
        children:
          - {name: Adjust, components: [AdjustAnalyticsService]}
          - {name: AppMetrica, components: [AppMetricaAnalyticsService]}
          - {name: Appsflyer, components: [AppsflyerAnalyticsService]}
          - {name: Publisher, components: [VEXOAnalyticsService]}
          - {name: Facebook, components: [FacebookAnalyticsService]}
          - {name: Flurry, components: [FlurryAnalyticsService]}
          - {name: GA, components: [GameAnalyticsService]}
          - {name: Engine, components: [EngineAnalyticsService]}
          - {name: Probe, components: [{Probe: {name: p}}]})");
  // Of the nine services two write a setup line when spawned, in list order; the rest stay silent.
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{R"("to":"VEXOAnalyticsService","call":"setup","library":"Publisher"})",
                                      R"("to":"GameAnalyticsService","call":"setup","library":"GameAnalytics"})"}));
  const auto manager = AnalyticsManager::Instance();
  // Levels are passed counting from 0 and reported counting from 1: level 0 becomes mission 1 and
  // "Boss1", level 2 becomes "Boss3". The mission lines for completed and failed levels carry no
  // number.
  LevelStartedEvent::LevelStarted(manager, 0);
  LevelAchievedEvent::LevelAchieved(manager, 0);
  LevelFailedEvent::LevelFailed(manager, 2);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                R"("to":"VEXOAnalyticsService","call":"mission","status":"Started","missionID":1,"parameters":{}})",
                R"("to":"GameAnalyticsService","call":"progression","status":"Start","progression01":"Boss1"})",
                R"("to":"VEXOAnalyticsService","call":"mission","status":"Complete","parameters":{}})",
                R"("to":"GameAnalyticsService","call":"progression","status":"Complete","progression01":"Boss1"})",
                R"("to":"VEXOAnalyticsService","call":"mission","status":"Failed","parameters":{}})",
                R"("to":"GameAnalyticsService","call":"progression","status":"Fail","progression01":"Boss3"})"}));
  // The probe has no level methods of its own, so the events reach it through the general
  // SendEventLog, with the event's name as the key.
  EXPECT_EQ(Probe::trace, "p:level_started p:level_achieved p:level_failed ");

  // The publisher's kit may let the prompt be shown; the kit does not exist here, so nothing else says so.
  PublisherLibrary::TrackingNotice().Raise(false);
  PublisherLibrary::TrackingNotice().Raise(true);
  // One line for two notices: raising false writes nothing, raising true records the prompt.
  EXPECT_EQ(TakeLines(), std::vector<std::string>{R"("to":"VEXOAnalyticsService","call":"tracking prompt"})"});

  // The task comes back unfinished and completes while frames run, so a caller must not expect the
  // result at once.
  const auto task = FindInScenes<FacebookAnalyticsService>()->FBLog("k", {});
  EXPECT_FALSE(task->isCompleted());
  RunFrames(2);
  EXPECT_TRUE(task->isCompleted());
}

// The empty managers named after other publishers take no part in analytics: they are no service and do nothing.
TEST_F(AnalyticsServicesTest, TheEmptyPublisherManagersAreNoServices) {
  const Ref<SceneObject> managers = Spawn("components: [TarnwickAnalyticsManager, SunderlyAnalyticsManager]");
  RunFrames(3);
  // Both components must be there first; otherwise the missing service below could simply mean
  // that nothing had been spawned.
  ASSERT_TRUE(managers->Get<TarnwickAnalyticsManager>());
  ASSERT_TRUE(managers->Get<SunderlyAnalyticsManager>());
  EXPECT_FALSE(managers->Get<AnalyticsService>());
}

}  // namespace
}  // namespace qz
