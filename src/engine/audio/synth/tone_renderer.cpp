/*
 * Renders one note in blocks of 16 frames. In each block the oscillators add up their waves, the
 * envelope shapes the sum, overdrive bends it and the filters colour it; at the end the whole note
 * is scaled to a common strength. Oscillators and filters carry their phase and memory from block
 * to block, so the blocks have to run in order. Pitch and filter settings stay fixed within a
 * block, while the envelope ramps from frame to frame.
 */
#include "engine/audio/synth/tone_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/recipe.h"

namespace engine {
namespace {

/// Pitch, envelope and filters are worked out once for this many frames.
constexpr size_t kBlock = 16;

// Moves by equal ratios, as the ear hears pitch: {200, 800} is at 400 halfway. With {100, 200,
// 400} a progress of 0.75 is place 1.5, so 200 * 2^0.5, about 283. Progress past 1 keeps the last
// value. The glide may not be empty, and its values have to be above 0.
float At(const Glide& glide, float progress) {
  const float place = std::min(progress, 1.f) * static_cast<float>(glide.size() - 1);
  const size_t index = static_cast<size_t>(place);
  if (index + 1 >= glide.size()) return glide.back();
  return glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<float>(index));
}

float At(const Swing& swing, float time) {
  return swing.depth == 0.f ? 0.f : swing.depth * std::sin(dsp::kTurn * swing.rate * time);
}

float At(const Settle& settle, float time) {
  return settle.seconds > 0.f ? settle.offset * std::exp(-time / settle.seconds) : 0.f;
}

float Envelope(const Tone& tone, float time, float held) {
  constexpr float kDecaySteepness = 5.f;  // Leaves -43 dB for the release to fade.
  // Time stops counting at the let-go, so a note released during its attack or decay fades from
  // the level it had reached.
  const float heldFor = std::min(time, held);
  float level = 1.f;
  if (heldFor < tone.attack) {
    level = heldFor / tone.attack;
    // Bends the straight rise into a soft start: halfway through the attack the level is 0.375. It
    // still reaches 1 at the end, where the decay takes over.
    level *= level * (2.f - level);
  } else if (tone.decay > 0.f) {
    level = std::lerp(tone.sustain, 1.f, std::exp(-kDecaySteepness * (heldFor - tone.attack) / tone.decay));
  }
  if (time > held) {
    // The fade is squared, so halfway through the release a quarter of the level is left.
    const float left = std::max(0.f, 1.f - (time - held) / tone.release);
    level *= left * left;
  }
  // The factor swings between 1 - depth and 1, so tremolo just takes away: a depth of 0.4 moves
  // between 0.6 and 1.
  return level * (1.f - 0.5f * (tone.tremolo.depth - At(tone.tremolo, time)));
}

float Wrap(float phase) { return phase - std::floor(phase); }

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step) {
  // `step` is the phase covered in one frame, so about one frame on either side of the jump is
  // bent. The saw subtracts this, which brings both sides to 0 at the jump: -1 + 1 just after it
  // and 1 - 1 just before.
  if (phase < step) return -(1.f - phase / step) * (1.f - phase / step);
  if (phase > 1.f - step) return (1.f - (1.f - phase) / step) * (1.f - (1.f - phase) / step);
  return 0.f;
}

/// One partial, or one detuned twin of it.
class Oscillator {
 public:
  // Further partials get weaker, 1, 0.625, 0.45 and so on, and a twin has 0.6 of its partial's
  // strength. Twins start at a random phase, so that they don't set off in step with the middle
  // one.
  Oscillator(const Tone& tone, size_t partial, float cents, uint32_t seed)
      : tone_(tone),
        ratio_(tone.partials[partial] * std::exp2(cents / 1200.f)),
        strength_((cents == 0.f ? 1.f : 0.6f) / (1.f + 0.6f * static_cast<float>(partial))),
        damping_(tone.damping * static_cast<float>(partial)),
        noise_(seed),
        phase_(cents == 0.f ? 0.f : Wrap(noise_.Next())) {}

  void AddTo(std::span<float> block, float hertz, float time, float envelope) {
    const float step = hertz * ratio_ / kSampleRate;
    // Drops a partial above 0.4 of the sample rate, close to the limit where it would alias. It
    // also means that one subtraction is enough to wrap the phase below.
    if (step > 0.4f) return;
    // Without the cap a long, strongly damped note would sink into denormal numbers, which are
    // slow to compute; at 30 the factor is about 1e-13.
    const float gain = strength_ * std::exp(-std::min(damping_ * time, 30.f));
    // Radians become turns, the unit of the phase.
    const float fmDepth = tone_.fmDepth * envelope / dsp::kTurn;
    for (float& value : block) {
      float phase = phase_;
      if (fmDepth != 0.f) {
        // The shifted phase is used for this sample alone. `phase_` advances evenly, so modulation
        // changes the timbre and leaves the pitch.
        phase = Wrap(phase + fmDepth * std::sin(dsp::kTurn * fmPhase_));
        fmPhase_ = Wrap(fmPhase_ + step * tone_.fmRatio);
      }
      value += gain * Sample(phase, step);
      phase_ += step;
      if (phase_ >= 1.f) phase_ -= 1.f;
    }
  }

 private:
  float Sample(float phase, float step) {
    switch (tone_.wave) {
      case Wave::Sine:
        return std::sin(dsp::kTurn * phase);
      case Wave::Triangle:
        // The quarter turn makes it start at 0 and rise, like the sine.
        return 1.f - 4.f * std::abs(Wrap(phase + 0.25f) - 0.5f);
      case Wave::Saw:
        return 2.f * phase - 1.f - SmoothJump(phase, step);
      case Wave::Square:
        // The upward jump at 0 is smoothed by adding, the downward one at half a turn by
        // subtracting.
        return (phase < 0.5f ? 1.f : -1.f) + SmoothJump(phase, step) - SmoothJump(Wrap(phase + 0.5f), step);
      case Wave::Noise:
        return noise_.Next();
      case Wave::Rumble:
        return memory_ = 0.98f * memory_ + 0.15f * noise_.Next();
      case Wave::Crackle:
        // The chance of a new tick in a frame grows with the pitch. A tick sets the loudness anew,
        // between 0.3 and 1 for noise within -1 to 1.
        if (std::abs(noise_.Next()) < step) memory_ = 0.3f + 0.7f * std::abs(noise_.Next());
        // The tick halves in about 46 frames. The tiny addend keeps the silence between ticks out
        // of denormal numbers.
        memory_ = 0.985f * memory_ + 1e-9f;
        return memory_ * noise_.Next();
    }
    return 0.f;
  }

  // Borrowed: the tone has to outlive the oscillator.
  const Tone& tone_;
  float ratio_, strength_, damping_;
  // Has to stay declared before `phase_`, whose initialiser draws from it.
  dsp::Noise noise_;
  float phase_;
  float fmPhase_ = 0.f;
  float memory_ = 0.f;
};

/// A tone's three filters in a row.
class FilterChain {
 public:
  void Apply(const Tone& tone, std::span<float> block, float time, float progress) {
    // Octaves as a factor: a pluck that starts near 2 opens a low-pass of 500 Hz to almost 2000.
    // The high-pass is left out of it.
    const float shift = std::exp2(At(tone.pluck, time) + At(tone.wobble, time));
    if (!tone.lowpass.empty()) {
      low_.Tune(At(tone.lowpass, progress) * shift, tone.resonance);
      for (float& value : block) value = low_.Step(value).low;
    }
    if (!tone.bandpass.empty()) {
      band_.Tune(At(tone.bandpass, progress) * shift, tone.resonance);
      for (float& value : block) value = band_.Step(value).band;
    }
    if (!tone.highpass.empty()) {
      high_.Tune(At(tone.highpass, progress), 0.7f);
      for (float& value : block) value = high_.Step(value).high;
    }
  }

 private:
  dsp::Filter low_, band_, high_;
};

std::vector<Oscillator> MakeOscillators(const Tone& tone, uint32_t seed) {
  std::vector<Oscillator> oscillators;
  for (size_t partial = 0; partial < tone.partials.size(); ++partial) {
    // A seed for each oscillator gives noisy partials and twins separate noise. `RenderLayer`
    // spaces its seeds to fit the three used here.
    oscillators.emplace_back(tone, partial, 0.f, seed++);
    if (tone.detune == 0.f) continue;
    oscillators.emplace_back(tone, partial, tone.detune, seed++);
    oscillators.emplace_back(tone, partial, -0.87f * tone.detune, seed++);  // Uneven, or the three would throb.
  }
  return oscillators;
}

}  // namespace

dsp::Signal RenderTone(const Tone& tone, float pitch, float held, uint32_t seed) {
  dsp::Signal signal(dsp::FramesIn(held + tone.release));
  std::vector<Oscillator> oscillators = MakeOscillators(tone, seed);
  FilterChain filters;
  // In double precision, since a float sum would lose small squares over a long note.
  double wantedEnergy = 0., energy = 0.;
  float envelope = 0.f;

  for (size_t first = 0; first < signal.size(); first += kBlock) {
    const std::span block(&signal[first], std::min(kBlock, signal.size() - first));
    const float time = static_cast<float>(first + kBlock) / kSampleRate;
    // With `held` at 0 this is infinite, which `At` takes as the end of the glide.
    const float progress = time / held;
    const float hertz =
        pitch * At(tone.pitch, progress) * std::exp2((At(tone.bend, time) + At(tone.vibrato, time)) / 12.f);
    for (Oscillator& oscillator : oscillators) oscillator.AddTo(block, hertz, time, envelope);

    // The envelope is worked out for the block's end and approached in a straight line, so its
    // level has no steps between blocks.
    const float slope = (Envelope(tone, time, held) - envelope) / kBlock;
    for (float& value : block) {
      value *= envelope;
      // Overdrive comes after the envelope, so a note's loud part distorts more than its tail.
      if (tone.drive > 0.f) value = std::tanh(tone.drive * value);
      wantedEnergy += envelope * envelope;
      envelope += slope;
    }
    filters.Apply(tone, block, time, progress);
    for (const float value : block) energy += value * value;
  }

  // Scales the note to the energy of a wave with a mean square of 1 under the same envelope. A
  // plain sine has half of that and gets about 1.41. A note of next to no energy is silenced
  // rather than blown up.
  const float gain = energy > 1e-12 ? static_cast<float>(std::sqrt(wantedEnergy / energy)) : 0.f;
  for (float& value : signal) value *= gain;
  dsp::FadeOut(signal, dsp::FramesIn(0.003f));  // A resonant filter rings on after the envelope.
  return signal;
}

}  // namespace engine
