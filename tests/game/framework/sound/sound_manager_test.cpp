/*
 * Checks the sound service: which library answers a key, the one looping source kept for each
 * owner, the sound switches, and the music that follows the loaded scene. The tests spawn the
 * service first and the scene libraries after it, play sounds by enum key, and then read the
 * source's state or record the output and measure its peak. Switches and the mixer are content
 * assets, which the tests and the service reach under the same names. The last test covers the
 * volume control asset alone, without the service.
 */
#include "game/framework/sound/sound_manager.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_listener.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/framework_events.h"
#include "game/framework/sound/scene_sound_library.h"

namespace qz {
namespace {

ENGINE_ENUM(TestSounds, Hum, Chime);

// Peaks below this count as silence, so a faint remainder in the recording does not fail a test.
constexpr float kSilent = 1e-4f;

class SoundManagerTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("sounds/test.yaml", R"(
assets:
  hum: {loop: 1, layers: [{pitch: 400}]}
  buzz: {loop: 1, layers: [{wave: Square, pitch: 200}]}
  chime: {layers: [{pitch: 900, length: 0.5}]})");
    // The keys overlap on purpose. Hum has a different clip in each effect library, and first also
    // maps UITapButton, which the general library has too, so the clip that plays tells which
    // library won.
    WriteContent("data/test/libraries.yaml", R"(
is: SoundLibrarySO
assets:
  first: {Library: {TestSounds.Hum: test/hum, GeneralSFX.UITapButton: test/buzz}}
  second: {Library: {TestSounds.Hum: test/buzz, TestSounds.Chime: test/chime}}
  music: {Library: {TestSounds.Chime: test/chime}})");
  }

  Ref<SoundManager> SpawnService() {
    service = Spawn("use: framework/sound_manager")->Get<SoundManager>();
    RunFrames();
    return service;
  }
  Ref<SceneSoundLibrary> SpawnSceneLibraries(std::string_view effects, std::string_view music = "[]") {
    const auto libraries =
        Spawn(fmt::format("components: [SceneSoundLibrary: {{m_SceneSFXLibrarySO: {}, m_SceneBGMLibrarySO: {}}}]",
                          effects, music))
            ->Get<SceneSoundLibrary>();
    RunFrames();  // They register when they start.
    return libraries;
  }
  static void Switch(const char* name, bool on) {
    Content::Load<PPrefBoolVariable>(std::string("sound/switches/") + name)->SetValue(on);
  }
  static float Decibels(const char* parameter) { return Content::Load<Mixer>("main")->Decibels(parameter); }

  /// Lets a change settle, then answers the loudest moment heard.
  float Listen() {
    RunFrames();
    // This first recording is thrown away, so that whatever the change leaves ringing is not part
    // of the measured one.
    SoundDevice::Current()->Record(0.05f);
    float peak = 0.f;
    for (float value : SoundDevice::Current()->Record(0.05f).values) peak = std::max(peak, std::abs(value));
    return peak;
  }

  Ref<SoundManager> service;
};

TEST_F(SoundManagerTest, GeneralLibrariesComeFirstThenScenesInTheirOrder) {
  SpawnService();
  const auto owner = Spawn("name: Saw");
  const auto first = SpawnSceneLibraries("[test/libraries/first]");
  const auto second = SpawnSceneLibraries("[test/libraries/second]", "[test/libraries/music]");
  RunFrames();

  service->PlayLoopSFX(GeneralSFX::UITapButton, 1.f, true, false, owner);
  // The first scene library maps this key to test/buzz, yet the general library is asked before
  // it.
  EXPECT_EQ(service->LoopSourceOf(owner)->clip, Content::Load<SoundClip>("general/UITapButton"));
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, owner);
  EXPECT_EQ(service->LoopSourceOf(owner)->clip, Content::Load<SoundClip>("test/hum"));
  EXPECT_EQ(service->LoopSourceOf(owner)->object()->name(), "Saw_AudioSource");
  service->PlayBGM(TestSounds::Chime);
  EXPECT_EQ(service->CurrentPlayingBGM().second, Content::Load<SoundClip>("test/chime"));

  // With first gone, the same key falls through to second, where Hum is test/buzz.
  DestroyNow(first->object());
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, owner);
  EXPECT_EQ(service->LoopSourceOf(owner)->clip, Content::Load<SoundClip>("test/buzz"));
  EXPECT_FALSE(service->BGMAudioSource()->IsPlaying());  // Removing a scene's libraries stops the shared sources.
  DestroyNow(second->object());
  service->PlayLoopSFX(TestSounds::Chime);
  EXPECT_TRUE(WasLogged("TestSounds.Chime not found"));
  // Effect and music libraries are kept apart: Hum would be no more use in an effect library here.
  // The music message also gives the bare member name, where the effect message gives the whole
  // key.
  service->PlayBGM(TestSounds::Hum);
  EXPECT_TRUE(WasLogged("Hum not found"));
  EXPECT_FALSE(WasLogged("TestSounds.Hum not found"));
  // A failed request leaves the last music entry as it was.
  EXPECT_EQ(service->CurrentPlayingBGM().first, EnumValue(TestSounds::Chime));
}

TEST_F(SoundManagerTest, AnOwnerKeepsOneLoopingSourceThatChangesOnlyWhatDiffers) {
  SoundDevice::OpenRecorder();
  SpawnService();
  SpawnSceneLibraries("[test/libraries/first]");
  const auto owner = Spawn("name: Drone");
  RunFrames();
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true);  // No owner: nothing.
  EXPECT_LT(Listen(), kSilent);

  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, true, owner);
  const Ref<SoundSource> source = service->LoopSourceOf(owner);
  const float loud = Listen();
  EXPECT_GT(loud, 0.05f);
  EXPECT_EQ(source->rollOff, RollOff::Linear);
  service->PlayLoopSFX(TestSounds::Hum, 0.5f, true, false, owner);
  // The same key with another volume must keep the running source and only change its level, so
  // half the volume gives half the peak.
  EXPECT_EQ(service->LoopSourceOf(owner), source);
  EXPECT_NEAR(Listen(), 0.5f * loud, 0.05f * loud);

  service->PauseLoopSFX(owner);
  RunSeconds(0.3f);
  EXPECT_LT(Listen(), kSilent);
  // Pausing silences the loop but keeps its source playing, so that the same request can bring it
  // back. Stopping, further down, gives the source up.
  EXPECT_TRUE(source->IsPlaying());
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, owner);
  EXPECT_GT(Listen(), 0.05f);

  service->PlayLoopSFX(GeneralSFX::UITapButton, 1.f, true, false, owner);
  // A new key swaps the clip on the owner's existing source, which is why the reference taken
  // earlier still serves.
  EXPECT_EQ(source->clip, Content::Load<SoundClip>("general/UITapButton"));
  service->StopLoopSFX(owner);
  EXPECT_FALSE(service->LoopSourceOf(owner));
  EXPECT_LT(Listen(), kSilent);
}

TEST_F(SoundManagerTest, TheSourcesOfDestroyedOwnersAreForgotten) {
  SpawnService();
  SpawnSceneLibraries("[test/libraries/first]");
  const auto gone = Spawn("name: Gone");
  const auto kept = Spawn("name: Kept");
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, gone);
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, kept);
  Destroy(gone);
  // The frames let the destruction take effect, so the calls below run with one owner already
  // gone.
  RunFrames(2);
  // Both of these walk every looping source, and used to reach the dead one.
  service->SetSpecificLoopSFXVolume(TestSounds::Hum, 0.25f);
  Switch("sound_on", false);
  EXPECT_FLOAT_EQ(service->LoopSourceOf(kept)->volume, 0.25f);
  EXPECT_FALSE(service->LoopSourceOf(kept)->IsPlaying());
  EXPECT_FALSE(service->LoopSourceOf(gone));
}

TEST_F(SoundManagerTest, AllSoundSilencesEverythingAndRestartsNoLoop) {
  SoundDevice::OpenRecorder();
  SpawnService();
  SpawnSceneLibraries("[test/libraries/first]");
  const auto owner = Spawn("name: Saw");
  service->PlayLoopSFX(TestSounds::Hum, 1.f, true, false, owner);
  service->PlaySFX(TestSounds::Hum);
  ASSERT_GT(Listen(), 0.05f);

  Switch("sound_on", false);
  EXPECT_LT(Listen(), kSilent);
  EXPECT_FALSE(service->SFXAudioSource()->IsEnabled());
  // A sound asked for while all sound is off is dropped, not kept for later: it stays silent after
  // the switch goes back on, and so does the old loop. Only a new request is heard.
  service->PlaySFX(TestSounds::Hum);
  EXPECT_LT(Listen(), kSilent);
  Switch("sound_on", true);
  EXPECT_LT(Listen(), kSilent);
  service->PlaySFX(GeneralSFX::UITapButton);
  EXPECT_GT(Listen(), 0.01f);
}

TEST_F(SoundManagerTest, EachMixerSwitchNeedsAllSoundAndItsOwnSwitch) {
  // The music switch is turned off before the service exists, so the service has to take over the
  // stored state when it starts.
  Switch("bgm_on", false);
  SpawnService();
  EXPECT_LE(Decibels("BGM_Volume"), MixerGroup::kSilence);
  EXPECT_FLOAT_EQ(Decibels("FX_Volume"), 0.f);

  Switch("sound_on", false);
  EXPECT_LE(Decibels("FX_Volume"), MixerGroup::kSilence);
  EXPECT_LE(Decibels("IMP_Volume"), MixerGroup::kSilence);
  Switch("sound_on", true);
  EXPECT_FLOAT_EQ(Decibels("FX_Volume"), 0.f);
  EXPECT_LE(Decibels("BGM_Volume"), MixerGroup::kSilence);  // The stored music-off is kept.
  Switch("bgm_on", true);
  EXPECT_FLOAT_EQ(Decibels("BGM_Volume"), 0.f);
}

TEST_F(SoundManagerTest, MissingSourcesAreReportedAndFadesReachTheirEnd) {
  service = Spawn("use: framework/sound_manager\nset: {SoundManager.m_BGMAudioSource: ~}")->Get<SoundManager>();
  // Without a music source the setter throws, while the getter quietly returns nothing.
  EXPECT_THROW(service->SetBGMMixerGroup(nullptr), std::runtime_error);
  EXPECT_FALSE(service->GetBGMMixerGroup());
  EXPECT_EQ(service->GetSFXMixerGroup(), Content::Load<MixerGroup>("groups/effects"));
  service->DOFadeAudioVolume(AudioType::SFX, 0.2f, 0.5f);
  // The music fade has no source to work on and must not disturb the effects fade started just
  // before it. That one lasts 0.5 seconds, so 0.6 are run.
  service->DOFadeAudioVolume(AudioType::BGM, 0.2f, 0.5f);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(service->SFXAudioSource()->volume, 0.2f);
}

TEST_F(SoundManagerTest, TheMusicFollowsTheSceneThatLoaded) {
  SoundDevice::OpenRecorder();
  SpawnService();
  const auto music = service->object()->FindChild("Music");
  // Raises the completed event with its scene name by hand, so no scene has to be loaded.
  const auto load = [](const char* scene) {
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, std::string(scene), std::string("X"),
                             nullptr);
  };
  load("MainScene");
  const Ref<SoundSource> source = service->LoopSourceOf(music);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip, Content::Load<SoundClip>("music/BGM_MainScene"));
  EXPECT_FLOAT_EQ(source->volume, 0.75f);
  EXPECT_GT(Listen(), 0.01f);
  // A scene without music of its own leaves the current piece playing. The name has to match as a
  // whole, since "PvP" alone does change the music.
  load("PvP_BossFight");
  EXPECT_EQ(source->clip, Content::Load<SoundClip>("music/BGM_MainScene"));
  load("PvP");
  EXPECT_EQ(source->clip, Content::Load<SoundClip>("music/BGM_BattleScene"));
  // The first parameter is a number where a scene name is expected. The handler has to pass over
  // it and keep the music.
  GameEventHandler::Invoke(EnumValue(SceneManagementEventCode::OnLoadSceneCompleted), 7, nullptr, nullptr);
  EXPECT_EQ(source->clip, Content::Load<SoundClip>("music/BGM_BattleScene"));
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

using MixerVolumeControlTest = FoundationTest;

TEST_F(MixerVolumeControlTest, AVolumeSetWhileItsSwitchIsOffIsDropped) {
  // The scale is 20 * log10(volume), so 0.5 gives about -6.02 and 0.1 gives -20. Zero has no
  // logarithm and is held at -80.
  for (const auto& [linear, decibels] : {std::pair{1.f, 0.f}, {0.5f, -6.0206f}, {0.1f, -20.f}, {0.f, -80.f}}) {
    EXPECT_NEAR(MixerVolumeControl::LinearToLogVolume(linear), decibels, 1e-3f) << linear;
  }
  const auto control = Content::Load<MixerVolumeControl>("sound/mixer_volume_control");
  const auto mixer = Content::Load<Mixer>("main");
  for (const char* parameter : {"BGM_Volume", "FX_Volume", "IMP_Volume"})
    EXPECT_FLOAT_EQ(mixer->Decibels(parameter), 0.f);

  control->SetBGMVol(0.5f);
  control->SetIsBGMEnabled(false);
  // While the switch is off the volume reads as 0, but the stored 0.5 is kept underneath.
  EXPECT_FLOAT_EQ(control->BGMVol(), 0.f);
  EXPECT_FLOAT_EQ(mixer->Decibels("BGM_Volume"), -80.f);
  // This 0.3 is dropped because the switch is off, so turning it on brings back 0.5, both in the
  // control and in the stored preference.
  control->SetBGMVol(0.3f);
  control->SetIsBGMEnabled(true);
  EXPECT_FLOAT_EQ(control->BGMVol(), 0.5f);
  EXPECT_EQ(Preferences::GetInt("AudioPreference__BGM_ON"), 1);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("AudioPreference__BGM_VOL"), 0.5f);
}

}  // namespace
}  // namespace qz
