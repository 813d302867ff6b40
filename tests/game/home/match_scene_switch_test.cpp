/*
 * Checks the change from the main scene to a match, both when the load is accepted and when it is
 * refused. Enter switches off the other active roots at once but leaves MainScreenUI on, and the
 * scene itself is replaced some frames later. A refusal must therefore undo the darkening, or the
 * player would be left in a half-empty main scene.
 */
#include "game/home/play/match_scene_switch.h"

#include "game/framework/scenes/scene_manager.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class MatchSceneSwitchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("scenes/MainScene.yaml",
                 "children: [{name: Showroom}, {name: MainScreenUI}, {name: Asleep, active: false}]");
    Spawn("components: [{SceneManager: {m_KeepAlive: true}}]");
    Scenes::LoadNow("MainScene");
    main = Scenes::Find("MainScene");
  }
  // Finds inactive roots as well, and gives null for an unknown name. It is useful only while the
  // main scene is still loaded.
  Ref<SceneObject> Root(std::string_view name) const {
    for (const Ref<SceneObject>& root : main->Roots())
      if (root->name() == name) return root;
    return nullptr;
  }

  Ref<Scene> main;
};

TEST_F(MatchSceneSwitchTest, AMatchSceneReplacesTheMainSceneAfterItsOtherRootsWentDark) {
  WriteContent("scenes/PvP.yaml", "children: [{name: Arena}]");
  MatchSceneSwitch::Enter(SceneName::PvP);
  // Read before any frame runs, because the roots are gone once the scene has been replaced.
  EXPECT_FALSE(Root("Showroom")->IsActiveSelf());
  EXPECT_TRUE(Root("MainScreenUI")->IsActiveSelf());
  RunFrames(3);
  EXPECT_EQ(Scenes::Active()->name(), "PvP");
  EXPECT_FALSE(Scenes::Find("MainScene"));
}

TEST_F(MatchSceneSwitchTest, ARefusedLoadSwitchesTheRootsBackOnAndKeepsTheMainScene) {
  // With the match already open, and with another load under way: both are refused.
  WriteContent("scenes/PvP.yaml", "children: [{name: Arena}]");
  // Loaded additively, so the match is open while MainScene stays the active scene.
  SceneManager::LoadScene("PvP", SceneMode::Additive, false, false);
  RunFrames(3);
  for (const bool busy : {false, true}) {
    if (busy) {
      WriteContent("scenes/Other.yaml", "children: [{name: Elsewhere}]");
      // No frame runs between this request and Enter, so the load is still under way when the
      // match is asked for.
      SceneManager::LoadScene("Other", SceneMode::Additive, false, false);
    }
    MatchSceneSwitch::Enter(SceneName::PvP);
    RunFrames(3);
    ASSERT_TRUE(Scenes::Find("MainScene")) << busy;
    EXPECT_EQ(Scenes::Active()->name(), "MainScene") << busy;
    EXPECT_TRUE(Root("Showroom")->IsActiveSelf()) << busy;
    EXPECT_TRUE(Root("MainScreenUI")->IsActiveSelf()) << busy;
    // Asleep was inactive from the start. Switching the roots back on must restore their earlier
    // state, not wake everything.
    EXPECT_FALSE(Root("Asleep")->IsActiveSelf()) << busy;
  }
}

}  // namespace
}  // namespace qz
