/*
 * Checks loading, unloading and going back between small scenes that are written out for each
 * test. The event bus and the load callbacks append to one shared trace string, so a single
 * comparison covers both what was reported and in which order. Loads are started in one frame and
 * finish in a later one, which is why frames are run between a request and its result. Going back
 * relies on a stack of past requests that remember the scene they came from, and the tests watch
 * its size throughout.
 */
#include "game/framework/scenes/scene_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/framework_events.h"

namespace qz {
namespace {

using Status = SceneManager::Status;

class SceneManagerTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    for (const char* name : {"Home", "Match", "Other"}) {
      WriteContent(fmt::format("scenes/{}.yaml", name), fmt::format("children: [{{name: {}Root}}]", name));
    }
    // The manager is spawned before the first scene is loaded and has to outlast the scene
    // changes, so it is told to stay alive.
    Spawn("components: [{SceneManager: {m_KeepAlive: true}}]");
    Scenes::LoadNow("Home");
    for (const auto code :
         {SceneManagementEventCode::OnLoadSceneStarted, SceneManagementEventCode::OnLoadSceneCompleted,
          SceneManagementEventCode::OnUnloadSceneCompleted}) {
      GameEventHandler::AddActionEvent(EnumValue(code), this, [this, code](const EventParams& params) {
        // The fourth parameter carries the load task. It is there but null for a synchronous load,
        // which the trace marks, while events with fewer parameters get no mark.
        trace += fmt::format("{}:{}{} ", EnumName(code), params.Get<std::string>(0),
                             params.size() > 3 && !params.Has(3) ? "(no task)" : "");
      });
    }
  }
  // Writes the outcome into the same trace as the bus events, so its place there shows whether the
  // callback ran before or after them.
  SceneManager::LoadCallback Answer() {
    return [this](const LoadSceneResponse& response) {
      trace += response.status == Status::Succeeded ? "ok " : "refused: " + response.errorMessage + " ";
    };
  }
  static std::string Active() { return Scenes::Active()->name(); }
  static size_t Pushed() { return SceneManager::LoadSceneRequestStack().size(); }
};

TEST_F(SceneManagerTest, ASynchronousLoadCompletesAFrameLaterAndCallsBackBeforeTheBus) {
  SceneManager::LoadScene("Match", SceneMode::Single, true, true, Answer());
  EXPECT_EQ(TakeTrace(), "OnLoadSceneStarted:Match(no task) ");
  // Even a synchronous load is only started by the call. The manager stays busy until a frame has
  // run.
  EXPECT_TRUE(SceneManager::IsLoadingScene());
  RunFrames();
  EXPECT_EQ(TakeTrace(), "ok OnLoadSceneCompleted:Match ");
  EXPECT_EQ(Active(), "Match");
  EXPECT_FALSE(SceneManager::IsLoadingScene());
  ASSERT_EQ(Pushed(), 1u);
  EXPECT_EQ(SceneManager::LoadSceneRequestStack().back()->originSceneName, "Home");
}

TEST_F(SceneManagerTest, LoadsAreRefusedWhileOneRunsForALoadedSceneAndForAnUnknownOne) {
  struct Case {
    std::string scene;
    bool busy;
    std::string answer;
  };
  // A refusal reaches the callback within the call itself, raises no bus event, pushes nothing,
  // and gives no task from the asynchronous form.
  for (const Case& each : {Case{"Match", true, "refused: Another scene is being loaded in-progress "},
                           Case{"Home", false, "refused: This scene (Home) has already been loaded "},
                           Case{"Nowhere", false, "refused: This scene (Nowhere) does not exist "}}) {
    // The load that keeps the manager busy is made with false as its third argument, which keeps
    // it off the stack. Its started event is then dropped from the trace.
    if (each.busy) SceneManager::LoadScene("Other", SceneMode::Additive, false);
    TakeTrace();
    const size_t pushed = Pushed();
    SceneManager::LoadScene(each.scene, SceneMode::Single, true, true, Answer());
    EXPECT_EQ(TakeTrace(), each.answer) << each.scene;
    EXPECT_FALSE(SceneManager::LoadSceneAsync(each.scene, SceneMode::Single, true, true, Answer()));
    EXPECT_EQ(TakeTrace(), each.answer) << each.scene;
    EXPECT_EQ(Pushed(), pushed);
    EXPECT_EQ(SceneManager::IsLoadingScene(), each.busy);
    // Other gets time to finish and is then unloaded, so the next case again starts with Home
    // alone and nothing running.
    RunFrames(2);
    if (each.busy) SceneManager::UnloadSceneAsync("Other");
    RunFrames();
  }
}

TEST_F(SceneManagerTest, ALoadThatFailsSaysSoAndLeavesNothingBusyOrPushed) {
  WriteContent("scenes/Broken.yaml", "children: [{name: BrokenRoot, components: [NoSuchPart]}]");
  ExpectError("NoSuchPart");
  for (const bool async : {false, true}) {
    if (async) {
      // The scene file exists, so the request is accepted and a task returned. The unknown
      // component only comes to light during the load.
      ASSERT_TRUE(SceneManager::LoadSceneAsync("Broken", SceneMode::Additive, true, true, Answer()));
    } else {
      SceneManager::LoadScene("Broken", SceneMode::Additive, true, true, Answer());
    }
    // Drops the started event, so that what follows begins with the failure message.
    TakeTrace();
    EXPECT_TRUE(RunUntil([] { return !SceneManager::IsLoadingScene(); }, 2.f)) << async;
    const std::string trace = TakeTrace();
    EXPECT_TRUE(trace.starts_with("refused: scenes/Broken.yaml:1")) << trace;
    EXPECT_EQ(trace.find("OnLoadSceneCompleted"), std::string::npos) << trace;
    EXPECT_EQ(Pushed(), 0u);
    EXPECT_EQ(Active(), "Home");
  }
  // A good load straight after the two failures shows that no busy state was left behind.
  SceneManager::LoadScene("Match", SceneMode::Additive, true, true, Answer());
  RunFrames();
  EXPECT_EQ(TakeTrace(), "OnLoadSceneStarted:Match(no task) ok OnLoadSceneCompleted:Match ");
}

TEST_F(SceneManagerTest, AnAdditiveLoadIsActiveBeforeItsCallbackAndGoingBackUnloadsIt) {
  const auto task = SceneManager::LoadSceneAsync("Match", SceneMode::Additive, true, true,
                                                 [this](const auto&) { trace += "callback in " + Active() + " "; });
  ASSERT_TRUE(task);
  std::string taskSaw;
  // Copies the trace at the moment the task completes, which shows that the task's own handlers
  // run after both the callback and the bus event.
  task->AddCompleted(this, [&] { taskSaw = trace; });
  EXPECT_TRUE(RunUntil([&] { return task->isCompleted(); }));
  EXPECT_EQ(TakeTrace(), "OnLoadSceneStarted:Match callback in Match OnLoadSceneCompleted:Match ");
  EXPECT_EQ(taskSaw, "OnLoadSceneStarted:Match callback in Match OnLoadSceneCompleted:Match ");
  int late = 0;
  task->AddCompleted(this, [&] { ++late; });
  RunFrames();
  EXPECT_EQ(late, 1) << "a handler added after the load runs at once, and only then";

  // The stack is popped within the call, but the unload itself needs a frame. The callback comes
  // before the unload event.
  SceneManager::BackToPreviousScene([this] { trace += "back "; });
  EXPECT_EQ(Pushed(), 0u);
  RunFrames();
  EXPECT_FALSE(Scenes::Find("Match"));
  EXPECT_EQ(Active(), "Home");
  EXPECT_EQ(TakeTrace(), "back OnUnloadSceneCompleted:Match ");
}

TEST_F(SceneManagerTest, GoingBackFromASingleLoadLoadsTheOriginAndANothingStackDoesNothing) {
  SceneManager::LoadScene("Match");
  RunFrames();
  // A single load has replaced Home, so going back means loading it again, not unloading Match.
  // The trace therefore ends with a completed load.
  SceneManager::BackToPreviousScene([this] { trace += "back "; });
  RunFrames();
  EXPECT_EQ(Active(), "Home");
  EXPECT_EQ(Scenes::Loaded().size(), 1u);
  EXPECT_EQ(Pushed(), 0u);
  EXPECT_TRUE(trace.ends_with("back OnLoadSceneCompleted:Home "));

  TakeTrace();
  // With an empty stack there is no task, and even the callback is left out.
  EXPECT_FALSE(SceneManager::BackToPreviousSceneAsync([this] { trace += "back "; }));
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneManagerTest, GoingBackWhileAnotherLoadRunsKeepsTheWayBack) {
  SceneManager::LoadScene("Match");
  RunFrames();
  SceneManager::LoadScene("Other", SceneMode::Additive, false);
  // A load is running, so going back is turned down: the callback is still called at once, but the
  // entry stays on the stack. The second attempt below can then use it.
  SceneManager::BackToPreviousScene([this] { trace += "called "; });
  EXPECT_TRUE(trace.ends_with("called "));
  EXPECT_EQ(Pushed(), 1u);
  RunFrames();

  SceneManager::BackToPreviousScene();
  RunFrames();
  EXPECT_EQ(Active(), "Home");
  EXPECT_EQ(Pushed(), 0u);
}

TEST_F(SceneManagerTest, AnUnloadGoesAheadWhileALoadRuns) {
  SceneManager::LoadScene("Other", SceneMode::Additive, false);
  RunFrames();
  SceneManager::LoadScene("Match", SceneMode::Additive, false);
  // Unlike a second load, an unload is not refused while Match is still loading, and both finish.
  const auto unload = SceneManager::UnloadSceneAsync("Other");
  RunFrames();
  EXPECT_TRUE(unload->isCompleted());
  EXPECT_FALSE(Scenes::Find("Other"));
  EXPECT_TRUE(Scenes::Find("Match"));
}

}  // namespace
}  // namespace qz
