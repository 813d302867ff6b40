/*
 * Drives the sound pieces through the running engine rather than by calling them alone. One test
 * listens to the recorded output for a button click, the other watches which clip a SoundSource
 * holds as time passes. SetUp writes the three tones that the second test names as test/low,
 * test/mid and test/high.
 */
#include "engine/audio/sound_device.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/sound/referential_audio_source.h"
#include "game/framework/sound/sound_manager.h"

namespace qz {
namespace {

class SoundPiecesTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("sounds/test.yaml", R"(
assets:
  low: {layers: [{pitch: 200, length: 2}]}
  mid: {layers: [{pitch: 400, length: 2}]}
  high: {layers: [{pitch: 800, length: 2}]})");
  }
};

TEST_F(SoundPiecesTest, AButtonClickIsHeard) {
  SoundDevice::OpenRecorder();
  Spawn("use: framework/sound_manager");
  const auto button = Spawn("rect: {size: 200}\ncomponents: [Button, ButtonClickSound]")->Get<Button>();
  RunFrames();
  SoundDevice::Current()->Record(0.1f);
  button->onClick.Raise();
  RunFrames(2);
  float peak = 0.f;
  // Samples swing to both sides of zero, so the peak is taken over absolute values.
  for (float value : SoundDevice::Current()->Record(0.1f).values) peak = std::max(peak, std::abs(value));
  EXPECT_GT(peak, 0.01f);
}

TEST_F(SoundPiecesTest, AClipAssetPlaysItsRowOfClipsHalfASecondApart) {
  WriteContent("data/test/row.yaml",
               "is: ReferentialSoundClip\nclip: test/low\nclips: [test/low, test/mid, test/high]");
  WriteContent("data/test/single.yaml", "is: ReferentialSoundClip\nclip: test/mid");
  const auto object =
      Spawn("components: [{SoundSource: {autoPlay: true}}, {ReferentialAudioSource: {clip: test/row}}]");
  const auto source = object->Get<SoundSource>();
  const auto clip = [](const char* name) { return Content::Load<SoundClip>(std::string("test/") + name); };
  EXPECT_EQ(source->clip, clip("low"));
  // Steps fall at 0.5 and 1.0 seconds; looking at 0.55 and 1.05 leaves a margin of 0.05 after
  // each.
  RunSeconds(0.55f);
  EXPECT_EQ(source->clip, clip("mid"));
  RunSeconds(0.5f);
  EXPECT_EQ(source->clip, clip("high"));
  EXPECT_TRUE(source->IsPlaying());

  // No frame runs after SetClip, so the new clip must be on the source and playing when the call
  // returns.
  object->Get<ReferentialAudioSource>()->SetClip(Content::Load<ReferentialSoundClip>("test/single"));
  EXPECT_EQ(source->clip, clip("mid"));
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace qz
