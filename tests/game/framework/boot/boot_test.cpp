/*
 * Checks the way from start-up to the first playable scene: remote configuration, the lasting
 * managers, resource loading, the loading screen and the splash. The remote-config signal and the
 * skins-loaded signal hold back parts of this path, so tests raise them in a chosen order and
 * watch what waits for them. Some tests run the whole app through Boot, while the splash tests
 * raise the signals by hand. The opening scene depends on a saved flag for the first fight, which
 * has to be set before the splash loads.
 */
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/phone/phone.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/boot/ab_test_so.h"
#include "game/framework/boot/game_data_so.h"
#include "game/framework/boot/game_manager.h"
#include "game/framework/boot/qz_loading_resource_manager.h"
#include "game/framework/boot/remote_config.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/composite_async_task.h"
#include "game/framework/loading/loading_resource.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/manual_task.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/skins/qz_skin_asset_resource_manager.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {
namespace {

/// Counts how often it was asked to load.
class TestLoading : public Component, public ILoadingResource {
 public:
  // The task stays at zero progress because nothing raises it, so the load is counted but does not
  // finish.
  std::shared_ptr<IAsyncTask> Load() override {
    ++loads;
    return std::make_shared<ManualTask>(0.f);
  }
  int loads = 0;

 private:
  ENGINE_TYPE(TestLoading, Component);
};
ENGINE_DESCRIBE(TestLoading) {}

/// A feature-based A/B set as a studio would write one; the game ships none.
class TestFeatureSet : public FeatureBasedABTestSO {
 public:
  void InjectData(bool isEnable) override { injected = isEnable; }
  std::optional<bool> injected;

 private:
  ENGINE_TYPE(TestFeatureSet, FeatureBasedABTestSO);
};
ENGINE_DESCRIBE(TestFeatureSet) {}

using BootTest = FoundationTest;

TEST_F(BootTest, LoggingSwitchesCountOnlyInDeveloperMode) {
  for (const bool dev : {false, true}) {
    const auto data = Author<GameDataSO>(
        dev ? "dev" : "player",
        fmt::format(
            "{{is: GameDataSO, m_IsDevMode: {}, m_LogConfig: {{m_IsSaveLogFile: true, m_IsEnableLogOnBuild: true}}}}",
            dev));
    // Each switch needs both the stored setting and developer mode: the settings are true in both
    // rounds, yet the answers follow dev.
    EXPECT_EQ(data->isSaveLogFile(), dev);
    EXPECT_EQ(data->isEnableLogOnBuild(), dev);
    EXPECT_TRUE(data->logConfig().m_IsSaveLogFile);
  }
  EXPECT_FALSE(GameDataSO::Instance()->isDevMode()) << "players never get developer mode";
}

TEST_F(BootTest, TheReadySignalRunsEachHandlerOnce) {
  Trace(QZRemoteConfigManager::onRemoteConfigReady(), "a");
  Trace(QZRemoteConfigManager::onRemoteConfigReady(), "b");
  EXPECT_FALSE(QZRemoteConfigManager::IsRemoteConfigReady());
  // The second notification must find no handlers left, so the trace is ab and not abab.
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  EXPECT_EQ(TakeTrace(), "ab");
  // After the signal, a new handler runs as soon as it is added, so a late subscriber need not
  // check for readiness itself.
  Trace(QZRemoteConfigManager::onRemoteConfigReady(), "late");
  EXPECT_EQ(TakeTrace(), "late");
}

TEST_F(BootTest, RemoteValuesFallBackToTheirDefaults) {
  // No manager has been spawned yet; the static getters still have to answer, with the given
  // default.
  EXPECT_EQ(RemoteConfigManager::GetString("Greeting", "hi"), "hi");
  EXPECT_EQ(RemoteConfigManager::GetInt("Lives", 3), 3);

  const auto manager = Spawn(R"(
components: [{QZRemoteConfigManager: {serviceRef: ./Service:VXRemoteConfigService, testGroupDataSO: boot/ab_test_group}}]
children:
  - {name: Service, components: [{VXRemoteConfigService: {localConfigDictionary: {Lives: "5", Fast: "true", Gravity: "x"}}}]}
)");
  // The dictionary holds strings, and the getter called decides how one is parsed: here "5" is
  // read as the integer 5.
  EXPECT_EQ(RemoteConfigManager::GetInt("Lives", 3), 5);
  EXPECT_TRUE(RemoteConfigManager::GetBool("Fast", false));
  EXPECT_EQ(RemoteConfigManager::GetFloat("Absent", 0.1f), 0.1f) << "exactly the default";
  EXPECT_EQ(RemoteConfigManager::GetString("Absent", "hi"), "hi");
  // A key that is present but unreadable throws; the default is used for missing keys only.
  EXPECT_THROW(RemoteConfigManager::GetFloat("Gravity", 9.8f), std::invalid_argument);
  EXPECT_EQ(QZRemoteConfigManager::GetGroupName(), "Group1");

  EXPECT_FALSE(
      Spawn("components: [{RemoteConfigManager: {serviceRef: /Service:CloudRemoteConfig}}]\n"
            "children: [{name: Service, components: [CloudRemoteConfig]}]"))
      << "a second manager destroys its object";
  EXPECT_EQ(RemoteConfigManager::Instance()->object(), manager);
}

TEST_F(BootTest, ThePhoneServicesAnswerDefaultsAndOnlyTheSettingsOneFetches) {
  // Both services are spawned in the loop below, and together they may cause just one fetch of the
  // remote settings.
  int fetches = 0;
  Phone::Get().remoteSettings->onFetched.Add(this, [&] { ++fetches; });
  for (const char* type : {"EngineRemoteConfigImplementation", "EngineRemoteSettingImplementation"}) {
    SCOPED_TRACE(type);
    IRemoteConfigService* service =
        Spawn(fmt::format("components: [{}]", type))->Get<RemoteConfigServiceMono>()->GetService();
    EXPECT_EQ(service->GetInt("Lives", 3), 3);
    EXPECT_EQ(service->GetFloat("Gravity", 9.8f), 9.8f);
    EXPECT_EQ(service->GetString("Greeting", "hi"), "hi");
    EXPECT_TRUE(service->GetBool("Fast", true));
  }
  RunFrames(2);
  EXPECT_EQ(fetches, 1);
}

TEST_F(BootTest, TheManagersComeFromTheirTemplatesAndTellLateListenersAtOnce) {
  // Asked for early on purpose: the request is remembered, and the manager appears when the
  // remote-config signal comes further down.
  QZGameManager::AutoInstantiate_Resources();
  EXPECT_FALSE(QZGameManager::isSpawned()) << "it waits for the remote configuration";
  GameManager::AutoInstantiate_Resources();
  ASSERT_TRUE(GameManager::isSpawned());
  EXPECT_EQ(GameManager::Instance()->name(), "GameManager");
  EXPECT_TRUE(SceneManager::Instance());
  int calls = 0;
  // GameManager already exists, so the callback runs inside this call. The one added for
  // QZGameManager below has to wait for its spawn.
  GameManager::AddSpawnCompleted(this, [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  QZGameManager::AddSpawnCompleted(this, [&] { ++calls; });
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(QZGameManager::isSpawned());
  EXPECT_EQ(QZGameManager::Instance()->name(), "QZGameManager");
  RunFrames();
  EXPECT_TRUE(Screen::KeepsAwake());
  EXPECT_TRUE(RunUntil([] { return QZSkinAssetResourceManager::isLoadDefaultSkinCompleted(); }, 2.f))
      << "the worn skins load in the first frames";

  Scenes::LoadNow("MainScene");
  EXPECT_TRUE(GameManager::Instance() && QZGameManager::Instance()) << "both outlive scene changes";
}

TEST_F(BootTest, TheLoadingManagerStartsEveryLoadBesideItWithOrWithoutALoadingScreen) {
  // The loads sit in different places: beside the manager, nested in a group, disabled, and on an
  // inactive object. Only the running ones may be started, and each exactly once.
  const auto holder = Spawn(R"(
children:
  - {name: Manager, components: [QZLoadingResourceManager]}
  - {name: First, components: [TestLoading]}
  - {name: Group, children: [{name: Second, components: [TestLoading]}]}
  - {name: Off, components: [{TestLoading: {enabled: false}}]}
  - {name: Away, active: false, components: [TestLoading]}
)");
  RunFrames();
  for (const auto& loading : holder->GetAllInChildren<TestLoading>(Inactive::Include)) {
    EXPECT_EQ(loading->loads, loading->IsRunning() ? 1 : 0) << loading->name();
  }
  EXPECT_FALSE(LoadingScreenUI::IS_LOADING_COMPLETE());
}

TEST_F(BootTest, StartUpEndsOnTheMainScreenWithItsMusic) {
  // Has to be set before Boot, since it decides which scene start-up ends on.
  Content::Load<BCFTUESO>("tutorial/bc_ftue")->FTUEFightPPref->SetValue(true);  // A player who has fought before.
  app().Boot();
  EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name() == "MainScene"; }, 1.f));
  EXPECT_TRUE(RunUntil([] { return LoadingScreenUI::IS_LOADING_COMPLETE(); }, 3.f));
  const Ref<SoundSource> music = SoundManager::Instance()->LoopSourceOf(FindObjectNamed("Music"));
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->clip, Content::Load<SoundClip>("music/BGM_MainScene"));
}

TEST_F(BootTest, ANewPlayerStartsInTheFirstFightToTheBattleMusic) {
  app().Boot();
  // The flag is not set here, so its default counts as not having fought and leads to the tutorial
  // scene.
  EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name() == "FTUE_Brindlecove"; }, 2.f));
  const Ref<SoundSource> music = SoundManager::Instance()->LoopSourceOf(FindObjectNamed("Music"));
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->clip, Content::Load<SoundClip>("music/BGM_BattleScene"));
}

class LoadingScreenTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    screen = Instantiate(Content::Load<SceneObject>("boot/loading_screen"));
    slider = screen->GetInChildren<Slider>();
    group = screen->Get<UiGroup>();
  }
  Ref<SceneObject> screen;
  Ref<Slider> slider;
  Ref<UiGroup> group;
};

TEST_F(LoadingScreenTest, ACompletedTaskFillsTheBarOverTheMinimumThenTheScreenGoes) {
  EXPECT_EQ(group->alpha(), 0.f);
  // The task is complete from the start, so the one-second minimum alone drives the bar: about 0.5
  // after half of it, and full but still shown at 1.05 seconds. Input is no longer blocked by 1.15
  // seconds, and after the next frames the screen is invisible and loading counts as complete.
  LoadingScreenUI::Load(std::make_shared<ManualTask>(1.f), 1.f);
  EXPECT_TRUE(group->blocks());
  RunSeconds(0.5f);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_NEAR(slider->value(), 0.5f, 0.05f);
  RunSeconds(0.55f);
  EXPECT_EQ(slider->value(), 1.f);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_FALSE(LoadingScreenUI::IS_LOADING_COMPLETE());
  RunSeconds(0.1f);
  EXPECT_FALSE(group->blocks());
  RunFrames();
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_TRUE(LoadingScreenUI::IS_LOADING_COMPLETE());
}

TEST_F(LoadingScreenTest, TheBarFollowsOnlyTheSecondHalfOfTheProgressUpToTheCap) {
  // The pairs fit (progress - 0.5) * 2 * 0.8: 0.5 gives 0, 0.75 settles at 0.4 and 0.99 at 0.784.
  // The bar thus stays under 0.8 while the task is unfinished.
  for (const auto [progress, settles] : {std::pair{0.5f, 0.f}, {0.75f, 0.4f}, {0.99f, 0.784f}}) {
    const auto task = std::make_shared<ManualTask>(progress);
    LoadingScreenUI::Load(task, 0.f);
    RunSeconds(3.f);
    EXPECT_NEAR(slider->value(), settles, 0.01f) << progress;
    task->progress = 1.f;
    RunSeconds(0.2f);
    EXPECT_NEAR(slider->value(), settles, 0.01f) << "no minimum duration leaves the bar where it was";
    EXPECT_FALSE(group->blocks());
    // One screen serves all three rounds and the bar keeps its last value, so it is emptied before
    // the next.
    slider->SetValue(0.f);
  }
}

class SplashTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("scenes/Splash.yaml", "children: [{components: [{SplashScene: {m_BCFTUESO: tutorial/bc_ftue}}]}]");
    // The main screen's robot wears its skins, which load by address as in the game.
    Spawn("components: [{SceneManager: {m_KeepAlive: true}}, AddressableAssetManager]");
    // Writes down each scene name as its load starts, so a test sees the choice at once, before
    // the active scene has changed.
    GameEventHandler::AddActionEvent(SceneManagementEventCode::OnStartLoadScene, this,
                                     [this](const EventParams& params) { trace += params.Get<std::string>(0) + " "; });
  }
  // Must run before the splash makes its choice, as the flag selects between the main screen and
  // the tutorial fight.
  static void FinishFight() { Content::Load<BCFTUESO>("tutorial/bc_ftue")->FTUEFightPPref->SetValue(true); }
};

TEST_F(SplashTest, AReturningPlayerGoesToTheMainScreenOnceTheSkinsHaveLoaded) {
  FinishFight();
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  Scenes::LoadNow("Splash");
  // The configuration is ready but the skins are not; one signal alone must not start a load.
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "") << "the worn skins are still loading";
  QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().Raise();
  // No frames run in between: the load is started inside Raise.
  EXPECT_EQ(TakeTrace(), "MainScene ");
  EXPECT_TRUE(RunUntil([] { return Scenes::Active()->name() == "MainScene"; }, 1.f));
  EXPECT_TRUE(FindObjectNamed("MainScreenUI"));
  EXPECT_TRUE(SceneManager::LoadSceneRequestStack().empty());
}

TEST_F(SplashTest, ANewPlayerStartsInTheTutorialFightWhenTheGameHasIt) {
  // Both signals come before the splash exists, so it must notice that they have already been
  // raised and not wait for new ones.
  QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().Raise();
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  Scenes::LoadNow("Splash");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "FTUE_Brindlecove ");
}

TEST_F(SplashTest, InDeveloperModeTheSplashWaitsForTheCheatTools) {
  FinishFight();
  QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().Raise();
  // The reverse of the returning player's test: the skins are done and the configuration is
  // missing, and thirty frames pass without a load.
  Scenes::LoadNow("Splash");
  RunFrames(30);
  EXPECT_EQ(TakeTrace(), "");
  QZRemoteConfigManager::NotifyEventRemoteConfigReady();
  EXPECT_EQ(TakeTrace(), "MainScene ");
  // Once it has moved on, the splash leaves no handlers on either static signal, where they could
  // outlive the scene.
  EXPECT_FALSE(QZSkinAssetResourceManager::onLoadDefaultSkinsCompleted().HasHandlers());
  EXPECT_FALSE(QZRemoteConfigManager::onRemoteConfigReady().HasHandlers());
}

// A feature set names its feature "1" under "feature_featureName" unless its data says otherwise.
TEST_F(BootTest, AFeatureSetNamesItsFeatureAndKeyWithTheirDefaults) {
  const auto plain = Author<TestFeatureSet>("feature_plain", "is: TestFeatureSet");
  EXPECT_EQ(plain->FeatureNumberId(), "1");
  EXPECT_EQ(plain->FeatureParameterKey(), "feature_featureName");
  const auto named = Author<TestFeatureSet>(
      "feature_named", "{is: TestFeatureSet, featureNumberId: '7', featureParamaterKey: feature_skins}");
  EXPECT_EQ(named->FeatureNumberId(), "7");
  EXPECT_EQ(named->FeatureParameterKey(), "feature_skins");
  named->InjectData(true);
  EXPECT_EQ(named->injected, true);
}

}  // namespace
}  // namespace qz
