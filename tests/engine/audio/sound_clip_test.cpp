/*
 * Loads sound recipes and WAV files through the content system, renders them to samples and judges
 * the wave itself: pitch, loudness, offset and clicks. The fixture writes a text as a content file
 * and loads it, or returns the complaint if that fails. HertzBetween and KinkAt turn samples into
 * numbers that the tests can compare.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/synth/dsp.h"
#include "engine/audio/synth/pattern.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SoundClipTest : public EngineTest {
 protected:
  Ref<SoundClip> Load(const std::string& file, std::string_view text) {
    WriteContent("sounds/" + file, text);
    // The content name is the file name up to its first dot, so a name with a second dot would be
    // cut short.
    return Content::Load<SoundClip>(file.substr(0, file.find('.')));
  }

  std::string ErrorOf(const std::string& file, std::string_view text) {
    try {
      Load(file, text);
    } catch (const DataError& error) {
      return error.what();
    }
    // Contains neither a path nor a complaint, so a recipe that loads by mistake fails the
    // searches made in the result.
    return "no error";
  }
};

// Counts the upward crossings of zero and divides by the time. Over 0.4 seconds one crossing more
// or less is 2.5 Hz, hence the tolerance of 3 in the callers. Entries are taken as frames, so the
// samples must be mono, and the window must end before the last one.
float HertzBetween(const Samples& samples, float from, float to) {
  int rises = 0;
  for (size_t i = dsp::FramesIn(from); i < dsp::FramesIn(to); ++i) {
    rises += samples.values[i] <= 0.f && samples.values[i + 1] > 0.f;
  }
  return static_cast<float>(rises) / (to - from);
}

/// How sharply the wave turns at a frame. A click is a turn far sharper than those around it.
float KinkAt(const Samples& samples, int frame) {
  const int frames = static_cast<int>(samples.Frames());
  // Indices wrap round, so frame -1 is the last one and the seam of a loop is measured like any
  // other place. Only the first channel is read.
  const auto at = [&](int index) { return samples.values[(index + frames) % frames * samples.channels]; };
  return std::abs(at(frame - 1) - 2.f * at(frame) + at(frame + 1));
}

TEST_F(SoundClipTest, EveryShippedSoundIsAudibleAndClean) {
  const auto clips = Content::LoadAll<SoundClip>();
  ASSERT_FALSE(clips.empty());
  std::set<std::vector<float>> seen;
  for (const Ref<SoundClip>& clip : clips) {
    SCOPED_TRACE(clip->path());
    const Samples samples = clip->maker()();
    const std::vector<float>& values = samples.values;
    EXPECT_NEAR(samples.Seconds(), clip->length(), 0.001f);
    EXPECT_TRUE(std::ranges::all_of(values, [](float value) { return std::abs(value) < kSynthesisCeiling; }));
    EXPECT_GT(dsp::Loudness(values), 0.02f);
    // A mean away from zero would be a constant offset, which is not heard but uses up headroom.
    EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0.) / values.size(), 0., 0.002);
    // The first 2000 values stand for the whole sound, so each sound must have at least that many.
    EXPECT_TRUE(seen.emplace(values.begin(), values.begin() + 2000).second) << "it is a copy of another sound";
    if (clip->IsSeamless()) {
      float around = 0.f;
      // Starts at 2 to keep the seam out of its own yardstick: the turns at frames -1 and 0 are
      // the ones that reach across it.
      for (int frame = 2; frame < 200; ++frame)
        around = std::max({around, KinkAt(samples, frame), KinkAt(samples, -frame)});
      EXPECT_LT(std::max(KinkAt(samples, -1), KinkAt(samples, 0)), 1.5f * around);
    } else {
      // A sound that does not loop has to start and end near zero, or the step to silence would
      // click.
      EXPECT_NEAR(values.front(), 0.f, 0.002f);
      EXPECT_NEAR(values.back(), 0.f, 0.002f);
    }
  }
}

TEST_F(SoundClipTest, NotesSoundInTuneAndInTime) {
  const Samples samples = Load("tune.yaml", R"(
step: 0.5
level: -20
patterns: {low: A3 .}
layers: [{notes: low low^19}])")
                              ->maker()();
  EXPECT_NEAR(HertzBetween(samples, 0.05f, 0.45f), 220.f, 3.f);
  // The pattern takes two steps of 0.5 seconds, so its second round starts at 1 second. Raised by
  // 19 semitones, 220 Hz becomes 220 * 2^(19/12) = 659 Hz.
  EXPECT_NEAR(HertzBetween(samples, 1.05f, 1.45f), 659.f, 3.f);
  EXPECT_LT(dsp::Loudness(std::span(samples.values).subspan(dsp::FramesIn(0.6f), dsp::FramesIn(0.3f))), 0.001f);
  // A level of -20 dB is 10^(-20/20) = 0.1.
  EXPECT_NEAR(dsp::Loudness(samples.values), 0.1f, 0.005f);
}

TEST_F(SoundClipTest, AnEndlessToneKeepsItsLevelAcrossTheSeam) {
  // In a loop of 1 second 400 Hz fits whole cycles, while 400.25 Hz leaves a quarter cycle over at
  // the seam.
  for (const char* pitch : {"400", "400.25"}) {
    const Samples samples =
        Load(fmt::format("hum{}.yaml", strlen(pitch)), fmt::format("{{loop: 1, layers: [{{pitch: {}}}]}}", pitch))
            ->maker()();
    const auto peakAt = [&](float time) {
      return std::ranges::max(std::span(samples.values).subspan(dsp::FramesIn(time), 200));
    };
    for (const float time : {0.f, 0.12f, 0.99f})
      EXPECT_NEAR(peakAt(time), peakAt(0.6f), 0.01f) << pitch << " at " << time;
    EXPECT_LT(KinkAt(samples, 0), 0.002f);
  }
}

TEST(PatternTest, TiesHoldWholeChordsAndHitsKeepTheirPitch) {
  // The chord holds steps 0 to 2 through its two ties, the tie after the rest prolongs nothing,
  // and the hit falls on step 5. The bar line takes no step.
  const Pattern pattern = ParsePattern("C4+Eb4 -*2 | . - o^5", {});
  EXPECT_EQ(pattern.steps, 6);
  ASSERT_EQ(pattern.hits.size(), 3u);
  EXPECT_NEAR(pattern.hits[1].hertz, 311.13f, 0.01f);
  EXPECT_EQ(pattern.hits[0].steps, 3);
  EXPECT_EQ(pattern.hits[1].steps, 3);
  EXPECT_EQ(pattern.hits[2].step, 5);
  EXPECT_EQ(pattern.hits[2].hertz, 0.f);
}

TEST_F(SoundClipTest, BrokenRecipesNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{decay: 1, lowpas: 300}", "did you mean 'lowpass'"},
      {"{decay: 1, pitch: [300, 0]}", "from 1 to 20000"},
      {"{decay: 1, wave: Sawtooth}", "Saw"},
      {"{decay: 1, echo: [0.1, 1]}", "from 0 to 0.9"},
      {"{decay: 1, fm: [2]}", "two numbers"},
      {"{instrument: bel}", "did you mean 'bell'"},
      {"{notes: C4 H4}", "'H4'"},
      {"{notes: C4*0}", "needs a number"},
      {"{notes: . .}", "no note"},
      {"{pitch: 300}", "needs 'decay'"},
  };
  for (const auto& [layer, complaint] : cases) {
    const std::string error = ErrorOf("bad.yaml", fmt::format("layers:\n  - {{decay: 1}}\n  - {}", layer));
    EXPECT_NE(error.find("sounds/bad.yaml:3"), std::string::npos) << error;
    EXPECT_NE(error.find(complaint), std::string::npos) << error;
  }
  EXPECT_NE(ErrorOf("empty.yaml", "level: -3").find("sounds/empty.yaml:1"), std::string::npos);
}

TEST_F(SoundClipTest, ReadsWavFilesAndRefusesBrokenOnes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes; a plain C string would end at the first of them.
  constexpr auto kWav =
      "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\x7D\0\0\4\0\x10\0"
      "data\x08\0\0\0\0\x40\0\xC0\0\0\0\x20"sv;
  const Samples samples = Load("two_frames.wav", kWav)->maker()();
  EXPECT_EQ(samples.rate, 8000);
  EXPECT_EQ(samples.channels, 2);
  EXPECT_EQ(samples.values, (std::vector{0.5f, -0.5f, 0.f, 0.25f}));
  EXPECT_NE(ErrorOf("cut.wav", kWav.substr(0, 30)).find("sounds/cut.wav"), std::string::npos);
}

}  // namespace
}  // namespace engine
