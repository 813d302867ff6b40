/*
 * Measures a recording's peak, loudness, loudest second and silences. One pass over the samples
 * finds the peak and the power of each frame; the other figures come from those powers. Running
 * sums of them give the mean of any stretch with one subtraction, which both the sliding second
 * and the silence windows use. An empty recording returns the defaults.
 */
#include "engine/audio/mix_meter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kFullScale = 0.999f;
constexpr float kWindow = 0.01f;  ///< Seconds in which silence is judged.

// Takes power, not amplitude, hence the factor 10 and the squared peak below. The floor of -120
// also avoids the logarithm of zero.
float Decibels(double power) { return power <= 1e-12 ? -120.f : static_cast<float>(10.0 * std::log10(power)); }

}  // namespace

MixMeasures MeasureMix(const Samples& samples) {
  MixMeasures measures;
  const size_t frames = samples.Frames();
  if (frames == 0) return measures;
  const auto channels = static_cast<size_t>(samples.channels);
  measures.seconds = samples.Seconds();

  // The power of each frame, summed over its channels and then averaged, so that a full-scale sine reads -3 dB.
  std::vector<double> power(frames);
  float peak = 0.f;
  for (size_t frame = 0; frame < frames; ++frame) {
    double sum = 0.0;
    for (size_t channel = 0; channel < channels; ++channel) {
      const float value = samples.values[frame * channels + channel];
      peak = std::max(peak, std::abs(value));
      if (std::abs(value) >= kFullScale) ++measures.clippedSamples;
      sum += static_cast<double>(value) * value;
    }
    power[frame] = sum / static_cast<double>(channels);
  }
  measures.peak = Decibels(static_cast<double>(peak) * peak);

  double total = 0.0;
  for (const double value : power) total += value;
  measures.loudness = Decibels(total / static_cast<double>(frames));

  // The loudest second, slid a tenth of a second at a time.
  const auto second = std::min(frames, static_cast<size_t>(samples.rate));
  // At 44100 frames a second the window moves 4410 frames at a time. A shorter recording is
  // measured once, as a whole. The minimum of 1 keeps the loop moving when there are fewer than
  // ten frames.
  const size_t step = std::max<size_t>(1, second / 10);
  // Entry n holds the power of the first n frames, so the frames from a up to b sum to prefix[b] -
  // prefix[a].
  std::vector<double> prefix(frames + 1, 0.0);
  for (size_t frame = 0; frame < frames; ++frame) prefix[frame + 1] = prefix[frame] + power[frame];
  double loudest = 0.0;
  for (size_t start = 0; start + second <= frames; start += step) {
    loudest = std::max(loudest, (prefix[start + second] - prefix[start]) / static_cast<double>(second));
  }
  measures.loudestSecond = Decibels(loudest);

  const auto window = std::max<size_t>(1, static_cast<size_t>(kWindow * static_cast<float>(samples.rate)));
  float quiet = 0.f;
  // Closes a quiet stretch. One of 1.2 seconds counts as a silence; one of 0.8 does not, but can
  // still be the longest.
  const auto endQuiet = [&] {
    if (quiet > 1.f) ++measures.silences;
    measures.longestSilence = std::max(measures.longestSilence, quiet);
    quiet = 0.f;
  };
  for (size_t start = 0; start < frames; start += window) {
    const size_t end = std::min(frames, start + window);
    // The last window may be cut short, so it is averaged over its own length.
    const double mean = (prefix[end] - prefix[start]) / static_cast<double>(end - start);
    if (Decibels(mean) < MixMeasures::kSilence) {
      quiet += static_cast<float>(end - start) / static_cast<float>(samples.rate);
    } else {
      endQuiet();
    }
  }
  // A silence that lasts to the end has no louder window after it to close it.
  endQuiet();
  return measures;
}

}  // namespace engine
