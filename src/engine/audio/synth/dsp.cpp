/*
 * Filters, mixes, echoes and loops whole buffers of samples, and measures how loud they are. Only
 * Filter carries state from one sample to the next across calls; the functions start from silence
 * each time, so a signal has to be passed whole, not in blocks. HighPass also prepares the input
 * of Reverberate and Loudness.
 */
#include "engine/audio/synth/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::dsp {

void Filter::Tune(float hertz, float q) {
  // The upper clamp keeps the tangent off its pole at half the sample rate; at 0.45 of the rate it
  // is about 6.3.
  gain_ = std::tan(0.5f * kTurn * std::clamp(hertz, 10.f, 0.45f * kSampleRate) / kSampleRate);
  damping_ = 1.f / q;
  scale_ = 1.f / (1.f + gain_ * (gain_ + damping_));
}

void HighPass(std::span<float> signal, float hertz) {
  Filter filter;
  filter.Tune(hertz, 0.6f);
  // The constant keeps the filter out of denormal numbers, which are slow, and is itself filtered out.
  for (float& value : signal) value = filter.Step(value + 1e-12f).high;
}

void Mix(std::span<float> target, std::span<const float> source, float gain, size_t at) {
  // Also keeps the unsigned subtraction below from wrapping around.
  if (at >= target.size()) return;
  const size_t count = std::min(source.size(), target.size() - at);
  for (size_t i = 0; i < count; ++i) target[at + i] += gain * source[i];
}

void FadeOut(std::span<float> signal, size_t frames) {
  frames = std::min(frames, signal.size());
  // Counts back from the end: over 4 frames the last samples are scaled by 0.75, 0.5, 0.25 and 0.
  for (size_t i = 0; i < frames; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / frames;
}

void AddEcho(std::span<float> signal, float delay, float feedback) {
  const size_t frames = FramesIn(delay);
  float dulled = 0.f;
  for (size_t i = frames; i < signal.size(); ++i) {
    // Reads samples that already hold earlier echoes, so each echo feeds the next, quieter and
    // duller every time.
    dulled += 0.45f * (signal[i - frames] + 1e-12f - dulled);
    signal[i] += feedback * dulled;
  }
}

Signal Reverberate(std::span<const float> dry, float room, int channel) {
  // Delays in frames: primes, so that no two lines ring at the same pitches.
  constexpr std::array<size_t, 8> kCombs = {1049, 1171, 1279, 1381, 1493, 1597, 1721, 1873};
  constexpr std::array<size_t, 4> kDiffusers = {563, 419, 307, 173};
  const size_t spread = 29 * static_cast<size_t>(channel);

  Signal input(dry.begin(), dry.end());
  HighPass(input, 180.f);
  Signal wet(dry.size());
  for (const size_t comb : kCombs) {
    Signal line(comb + spread);
    // Chosen so that a line falls to a thousandth, or -60 dB, after `room` seconds: if 40 passes
    // fit into that time, each keeps about 0.84. `room` must be above 0.
    const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (room * kSampleRate));
    // A line's ringing adds up to 1 / (1 - feedback²) in energy; this evens that out and shares
    // the power among the combs.
    const float gain = std::sqrt((1.f - feedback * feedback) / kCombs.size());
    float dulled = 0.f;
    for (size_t i = 0, at = 0; i < wet.size(); ++i) {
      dulled += 0.6f * (line[at] - dulled);
      wet[i] += gain * dulled;
      line[at] = input[i] + feedback * dulled + 1e-12f;
      if (++at == line.size()) at = 0;
    }
  }
  for (const size_t diffuser : kDiffusers) {
    Signal line(diffuser + spread);
    for (size_t i = 0, at = 0; i < wet.size(); ++i) {
      const float delayed = line[at];
      // An all-pass: it smears the combs' echoes in time but leaves the balance of frequencies
      // alone.
      line[at] = wet[i] + 0.6f * delayed;
      wet[i] = delayed - 0.6f * line[at];
      if (++at == line.size()) at = 0;
    }
  }
  return wet;
}

void WrapAround(Signal& signal, size_t frames) {
  // A tail longer than the loop wraps more than once: with 100 frames, sample 250 lands on 50.
  // `frames` must not be 0.
  for (size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
  signal.resize(frames);
}

void CrossfadeAround(Signal& signal, size_t frames) {
  // The signal must be at least `frames` long, or this wraps around.
  const size_t overlap = signal.size() - frames;
  // Equal tones add up in amplitude, unrelated noises in power: how alike the two stretches are decides the gain.
  double shared = 0., energy = 1e-9;
  for (size_t i = 0; i < overlap; ++i) {
    shared += 2. * signal[i] * signal[frames + i];
    energy += signal[i] * signal[i] + signal[frames + i] * signal[frames + i];
  }
  // Alike stretches give 1 and a divisor of 1 throughout; unrelated ones give 0 and about 0.71
  // halfway. Without the floor, opposite stretches would bring the divisor to 0 there.
  const float likeness = std::max(static_cast<float>(shared / energy), -0.5f);
  for (size_t i = 0; i < overlap; ++i) {
    const float in = static_cast<float>(i) / overlap, out = 1.f - in;
    // The first sample becomes signal[frames], which is what followed the last one kept, so the
    // seam is continuous.
    signal[i] =
        (in * signal[i] + out * signal[frames + i]) / std::sqrt(in * in + out * out + 2.f * in * out * likeness);
  }
  signal.resize(frames);
}

float Loudness(std::span<const float> signal) {
  Signal heard(signal.begin(), signal.end());
  HighPass(heard, 140.f);
  const size_t window = FramesIn(0.15f);
  double energy = 0., most = 0.;
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even if the signal is shorter, so a brief click counts as quieter
  // than a held tone of the same level.
  return static_cast<float>(std::sqrt(most / window));
}

}  // namespace engine::dsp
