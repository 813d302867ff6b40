#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/samples.h"

/// Small signal-processing blocks, all at `kSampleRate`.
namespace engine::dsp {

using Signal = std::vector<float>;

inline constexpr float kTurn = 2.f * std::numbers::pi_v<float>;

inline size_t FramesIn(float seconds) { return static_cast<size_t>(seconds * double{kSampleRate} + 0.5); }

/// White noise from -1 to 1. It has its own seed: a sound is the same in every run and draws on no shared source.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}

  float Next() {
    state_ = state_ * 747796405u + 2891336453u;
    const uint32_t mixed = ((state_ >> ((state_ >> 28) + 4)) ^ state_) * 277803737u;
    return static_cast<float>(static_cast<int32_t>(mixed ^ (mixed >> 22))) * 0x1p-31f;
  }

 private:
  uint32_t state_;
};

/// A two-pole state-variable filter, stable while its cutoff moves.
class Filter {
 public:
  struct Output {
    float low, band, high;
  };

  void Tune(float hertz, float q);

  Output Step(float in) {
    const float high = (in - (damping_ + gain_) * band_ - low_) * scale_;
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return {low, band * damping_, high};
  }

 private:
  float gain_ = 0.f, damping_ = 1.f, scale_ = 1.f;
  float band_ = 0.f, low_ = 0.f;
};

void HighPass(std::span<float> signal, float hertz);

/// Adds `source` to `target` from frame `at` on; what does not fit is dropped.
void Mix(std::span<float> target, std::span<const float> source, float gain, size_t at = 0);

void FadeOut(std::span<float> signal, size_t frames);

void AddEcho(std::span<float> signal, float delay, float feedback);

/// The reverberation of `dry` alone, ringing for `room` seconds. Each `channel` gets a different pattern.
Signal Reverberate(std::span<const float> dry, float room, int channel);

/// Adds everything past `frames` back onto the start, as it would sound when repeated.
void WrapAround(Signal& signal, size_t frames);

/// Blends everything past `frames` into the start at a steady loudness, so that the end runs into the start.
void CrossfadeAround(Signal& signal, size_t frames);

/// The root mean square of the loudest moment, with the deep bass that ears and phones miss left out.
float Loudness(std::span<const float> signal);

}  // namespace engine::dsp
