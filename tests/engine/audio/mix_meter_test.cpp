/*
 * Measures synthetic mixes whose levels can be worked out by hand, and sends one through WAV
 * encoding and back. Sine makes the tones and, at amplitude 0, the silences; Joined strings them
 * together into longer mixes.
 */
#include "engine/audio/mix_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/wav.h"

namespace engine {
namespace {

/// Stereo: `seconds` of a 440 Hz sine at `amplitude`.
Samples Sine(float amplitude, float seconds) {
  Samples samples{.channels = 2};
  const auto frames = static_cast<size_t>(seconds * kSampleRate);
  for (size_t frame = 0; frame < frames; ++frame) {
    const float value = amplitude * std::sin(2.f * std::numbers::pi_v<float> * 440.f * frame / kSampleRate);
    // Both ears get the same value, stored side by side, so one frame takes two entries.
    samples.values.insert(samples.values.end(), {value, value});
  }
  return samples;
}

// Appends the raw values, so each part must be stereo as well.
Samples Joined(std::initializer_list<Samples> parts) {
  Samples whole{.channels = 2};
  for (const Samples& part : parts) whole.values.insert(whole.values.end(), part.values.begin(), part.values.end());
  return whole;
}

TEST(MixMeterTest, LevelsOfKnownSounds) {
  struct Case {
    const char* name;
    Samples samples;
    float peak, loudness, loudestSecond;
    // A negative count means that clipping is not checked for this case.
    int64_t clipped;
  };
  // A sine's mean square is half its squared peak, which is 3 dB down. At amplitude 0.5 the peak
  // is 20 * log10(0.5) = -6 dB and the loudness -9 dB.
  const Case cases[] = {
      {"a full sine reads -3 dB of power", Sine(0.999f, 2.f), 0.f, -3.f, -3.f, -1},
      {"half the amplitude is 6 dB down", Sine(0.5f, 2.f), -6.f, -9.f, -9.f, 0},
      // Two seconds of silence after a loud one: the whole is 4.8 dB quieter than its loudest second.
      {"silence lowers the mean, not the loudest second", Joined({Sine(0.5f, 1.f), Sine(0.f, 2.f)}), -6.f, -13.8f, -9.f,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MixMeasures measures = MeasureMix(c.samples);
    EXPECT_NEAR(measures.peak, c.peak, 0.1f);
    EXPECT_NEAR(measures.loudness, c.loudness, 0.1f);
    EXPECT_NEAR(measures.loudestSecond, c.loudestSecond, 0.1f);
    if (c.clipped >= 0) EXPECT_EQ(measures.clippedSamples, c.clipped);
  }
}

TEST(MixMeterTest, CountsClippingAndSilencesOverASecond) {
  Samples mix = Joined({Sine(0.3f, 0.5f), Sine(0.f, 1.5f), Sine(0.3f, 0.5f), Sine(0.f, 0.5f), Sine(0.3f, 0.5f)});
  // Entries 100 and 101 are the two ears of frame 50, so clipping is counted per value and not per
  // frame.
  mix.values[100] = 1.f;
  mix.values[101] = -1.f;
  const MixMeasures measures = MeasureMix(mix);
  EXPECT_EQ(measures.clippedSamples, 2);
  EXPECT_EQ(measures.silences, 1) << "half a second of quiet is a pause, not a silence";
  EXPECT_NEAR(measures.longestSilence, 1.5f, 0.02f);
  EXPECT_NEAR(measures.seconds, 3.5f, 0.01f);

  // An empty mix has no level to take a logarithm of; its peak reads as the floor of -120 dB.
  const MixMeasures nothing = MeasureMix(Samples{.channels = 2});
  EXPECT_EQ(nothing.silences, 0);
  EXPECT_EQ(nothing.peak, -120.f);
}

TEST(MixMeterTest, AWrittenMixReadsBackAsItWas) {
  Samples mix = Sine(0.5f, 0.1f);
  mix.values[7] = 3.f;  // Clipped on the way out.
  // Not a number has no place in a wave, so it has to come back as silence.
  mix.values[9] = std::nanf("");
  const Samples back = DecodeWav(EncodeWav(mix));
  ASSERT_EQ(back.channels, 2);
  ASSERT_EQ(back.values.size(), mix.values.size());
  EXPECT_NEAR(back.values[7], 1.f, 1e-4f);
  EXPECT_EQ(back.values[9], 0.f);
  // Starts after the entries that were overwritten above, which do not come back as they went in.
  for (size_t i = 10; i < mix.values.size(); ++i) ASSERT_NEAR(back.values[i], mix.values[i], 1e-4f) << i;
}

}  // namespace
}  // namespace engine
