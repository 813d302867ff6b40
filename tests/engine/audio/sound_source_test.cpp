/*
 * Plays sources and listens to the result: most tests open a recorder in place of speakers, record
 * short stretches and compare the peaks of each ear. The fixture supplies a looping hum and a
 * half-second beep. One test runs with no device at all and follows playback by frames alone, and
 * the last drives the clip workshop directly, using promises to fix the order of events.
 */
#include "engine/audio/sound_source.h"

#include <future>

#include "engine/audio/clip_workshop.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_listener.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SoundSourceTest : public EngineTest {
 protected:
  struct Heard {
    float left = 0.f, right = 0.f;
  };

  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("sounds/test.yaml", R"(
assets:
  hum: {loop: 1, layers: [{pitch: 400}]}
  beep: {layers: [{pitch: 800, length: 0.5}]})");
  }

  Ref<SoundSource> SpawnHum() {
    return Spawn("components: [SoundSource: {clip: test/hum, loop: true, autoPlay: true, group: groups/effects}]")
        ->Get<SoundSource>();
  }

  /// Lets a change settle, then answers each ear's peak.
  Heard Listen() {
    // The frame hands changed settings on to the device, and the first recording is thrown away so
    // that fades are over before the second is measured.
    RunFrames();
    SoundDevice::Current()->Record(0.05f);
    const Samples samples = SoundDevice::Current()->Record(0.05f);
    Heard heard;
    // Left and right alternate, so each step of two entries is one frame.
    for (size_t i = 0; i < samples.values.size(); i += 2) {
      heard = {std::max(heard.left, samples.values[i]), std::max(heard.right, samples.values[i + 1])};
    }
    return heard;
  }
};

// 1e-4 is -80 dB, the level to which the mixer test turns a group down.
constexpr float kSilent = 1e-4f;

TEST_F(SoundSourceTest, KeepsRealTimeWithoutADevice) {
  const auto source = Spawn("components: [SoundSource: {clip: test/beep, pitch: 2}]")->Get<SoundSource>();
  Time::SetScale(0.f);
  source->Play();
  // At pitch 2 the beep of 0.5 seconds lasts 0.25, or 15 frames. After 12 it still plays, the 60
  // paused frames do not count, and 8 more make 20. The time scale of 0 must not hold it up.
  RunFrames(12);
  EXPECT_TRUE(source->IsPlaying());
  SoundListener::SetPaused(true);
  RunFrames(60);
  EXPECT_TRUE(source->IsPlaying());
  SoundListener::SetPaused(false);
  RunFrames(8);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  RunFrames(120);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  // A disabled source does not start anything new either.
  source->PlayOnce(source->clip);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, TheMixerTurnsDownOnlyItsOwnGroup) {
  SoundDevice::OpenRecorder();
  SpawnHum();
  const auto mixer = Content::Load<Mixer>("main");
  const float full = Listen().left;
  EXPECT_GT(full, 0.05f);
  mixer->SetDecibels("BGM_Volume", -80.f);
  mixer->SetDecibels("FX_Volume", -20.f);
  // The hum belongs to the effects group, so silencing the music changes nothing and -20 dB leaves
  // a tenth.
  EXPECT_NEAR(Listen().left, 0.1f * full, 0.01f * full);
  mixer->SetDecibels("FX_Volume", -80.f);
  EXPECT_LT(Listen().left, kSilent);
  EXPECT_THROW(mixer->SetDecibels("Nothing", 0.f), std::runtime_error);
}

TEST_F(SoundSourceTest, APositionalSourceIsQuieterFarAwayAndHeardFromItsSide) {
  SoundDevice::OpenRecorder();
  const auto ears = Spawn("components: [SoundListener: {}]");
  const auto source = SpawnHum();
  source->rollOff = RollOff::Linear;
  source->minDistance = 10.f;
  source->maxDistance = 50.f;
  // Taken before any spatial blend is set; the move to 60 units must then change nothing.
  const float flat = Listen().left;
  source->object()->SetPosition({0.f, 0.f, 60.f});
  EXPECT_NEAR(Listen().left, flat, 0.02f * flat);

  source->spatialBlend = 1.f;
  EXPECT_LT(Listen().left, kSilent);
  source->object()->SetPosition({0.f, 0.f, 30.f});
  // Between 10 and 50 units the level falls in a straight line: at 30 it is (50 - 30) / (50 - 10)
  // = 0.5.
  EXPECT_NEAR(Listen().left, 0.5f * flat, 0.02f * flat);
  // Turned by 90 degrees the listener faces +x, which puts the source at +z on its left.
  ears->SetEuler({0.f, 90.f, 0.f});
  const Heard fromTheLeft = Listen();
  EXPECT_GT(fromTheLeft.left, 3.f * fromTheLeft.right);
}

TEST_F(SoundSourceTest, PausingBadValuesAndDestructionAreSilent) {
  SoundDevice::OpenRecorder();
  const auto source = SpawnHum();
  ASSERT_GT(Listen().left, 0.05f);
  SoundListener::SetPaused(true);
  EXPECT_LT(Listen().left, kSilent);
  SoundListener::SetPaused(false);
  EXPECT_GT(Listen().left, 0.05f);

  // The bad numbers must silence the source without spoiling the mix for good; it is heard again
  // once they are mended.
  source->volume = source->pitch = std::nanf("");
  EXPECT_LT(Listen().left, kSilent);
  source->volume = source->pitch = 1.f;
  EXPECT_GT(Listen().left, 0.05f);
  Destroy(source->object());
  EXPECT_LT(Listen().left, kSilent);
}

TEST_F(SoundSourceTest, AFloodOfOneShotsNeitherClipsNorStealsALoop) {
  SoundDevice::OpenRecorder();
  SpawnHum();
  const float hum = Listen().left;
  const auto gun = Spawn("components: [SoundSource: {}]")->Get<SoundSource>();
  // All 200 shots start within one frame, far more than could be summed without passing full
  // scale.
  for (int shot = 1; shot <= 200; ++shot) gun->PlayOnce(Content::Load<SoundClip>("test/beep"), 1.f + shot / 200.f);
  const float flood = Listen().left;
  EXPECT_GT(flood, 2.f * hum);
  EXPECT_LE(flood, 1.f);
  gun->Stop();
  SoundDevice::Current()->Record(2.f);  // The limiter lets go slowly.
  EXPECT_NEAR(Listen().left, hum, 0.1f * hum);
}

TEST(ClipWorkshopTest, MakesEachClipOnceAndHurriedOnesFirst) {
  // The jobs hold references to these promises, so they are declared before the workshop and
  // outlive it.
  std::promise<void> started, gate, finished;
  const auto plain = [] { return 0u; };
  ClipWorkshop workshop;
  // Job 1 reports that it has begun and then blocks, which holds up the work while the orders
  // below queue behind it.
  workshop.Order(1, [&] { return started.set_value(), gate.get_future().wait(), 0u; });
  started.get_future().wait();
  for (const int id : {2, 3, 2}) workshop.Order(id, plain);
  workshop.Order(4, [&] { return finished.set_value(), 0u; });
  // Clip 3 overtakes 2, while hurrying 1 adds nothing because it is already being made. The second
  // order for 2 is dropped too, which leaves 1, 3, 2.
  workshop.Hurry(3, plain);
  workshop.Hurry(1, plain);
  gate.set_value();
  finished.get_future().wait();

  std::vector<int> ids;
  for (const auto& product : workshop.TakeFinished()) ids.push_back(product.id);
  std::erase(ids, 4);  // It may still be on its way.
  EXPECT_EQ(ids, (std::vector{1, 3, 2}));
}

}  // namespace
}  // namespace engine
